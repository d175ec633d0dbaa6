/*
 * Shows a window listing the cues that GetLvUnlockCue gives for the player's level, with a button
 * to buy or use them. Init fills cues_ and heights_, which share the row index, before the table
 * asks RowSize and MakeRow for its rows. Rows read ownership, equipment and prices while they are
 * built, so later changes are shown through ReloadInPlace. Equipping reloads at once, whereas a
 * coin purchase waits for OnNotification, which closes the loading dialog and reports the result.
 */
#include "shop/unlock/UnLockCueLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/BatteryLayer.h"
#include "shop/dialogs/GSBuyModel.h"
#include "shop/store/StoreLinks.h"
#include "shop/store/StoreRows.h"
#include "shop/store/StoreRules.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
constexpr Size kBackground{960, 580};
constexpr Size kList{930, 475};
// Used both to measure the rows and to scale their pictures, which keeps the two in step.
constexpr float kPictureWidth = 600;
// Added to a cue's id to make its button's tag; the buy and use callbacks subtract it again.
constexpr int kButtonOffset = 10000;
// The button (160 wide, 7 from the right) and the attribute box (146 from the right) overlap by this much: the button's
// face and touches begin where the box ends.
constexpr float kButtonOverBox = 160 + 7 - 146;
constexpr char kBuying[] = "MODEAL_TAG_LOAD_BUYPROP";
constexpr char kTip[] = "MODEAL_TAG_TIP_BUYPROP";

const PropTypeInfoEX* Record(int cue) { return GameData().GetPropInfo(cue); }

std::string CuePicture(int cue) { return JxTool::GetCueResFileName(cue, UserDoc().GetUserCueConfig(cue).skin); }

}  // namespace

void UnLockCueLayer::ShowUnLockCueLayer() {
  Scene* scene = Director::Get().GetRunningScene();
  // Init gives the window this name, so a second call while it is in the scene does nothing.
  if (!scene || scene->FindChild(kName)) return;
  auto window = create();
  if (!window) return;
  scene->AddChild(window, ModalManager::getInstance()->getModalCount() + 255);
  window->ShowLayer();
}

Ref<UnLockCueLayer> UnLockCueLayer::create() { return Create<UnLockCueLayer>(); }

// The dimming is painted before the base class draws, so the window lies on top of it.
void UnLockCueLayer::DrawTree(Renderer& renderer, const Affine& toWorld) {
  renderer.FillRect({{}, DesignSize()}, color::kBlack.WithAlpha(ModalManager::kDimOpacity), {});
  ModalLayerEx::DrawTree(renderer, toWorld);
}

void UnLockCueLayer::getUnLockList() {
  const int level = JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience);
  cues_ = store::OrderOwnCues(GameData().GetLvUnlockCue(static_cast<std::uint8_t>(level)), Record);
  heights_.clear();
  for (const int cue : cues_) {
    const std::string file = CuePicture(cue);
    Size size;
    // Without a picture the size stays empty, CuePictureHeight returns 0 and the row gets
    // kLeastCueHeight.
    if (HasPicture(file)) size = Create<Sprite>(addImgFile(file))->GetPictureSize();
    const int height = store::CuePictureHeight(size, kPictureWidth);
    heights_.push_back(height == 0 ? store::kLeastCueHeight : height);
  }
}

bool UnLockCueLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetName(kName);
  addListFile(kSheet);
  // The heights have to exist before the list loads, since RowSize reads them.
  getUnLockList();
  background_ =
      Add<NineSlice>({.at = DesignCenter() - Vec2(0, 25), .name = "TAG_MODELBG"}, "Common_Bg_Common.png", kBackground);
  list_ = background_->Add<TableView>({.at = {15, 20}, .z = 1, .anchor = anchor::kBottomLeft}, this, kList);
  AddTitle(*background_);
  auto* menu = background_->Add<Menu>({.z = 5});
  menu->Add<MenuItem>({.at = {kBackground.width - 50, kBackground.height - 48}, .name = "TAG_BT_CLOSE"},
                      "Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", [this](MenuItem&) { menuCallBack(); });
  // The callback uses background_ and lock_, which are both set by now.
  After(0.3f, [this] { ActionCallBack(); });
  AddObNotification("Notification_GemResult");
  AddObNotification("Notification_CoinResult");
  list_->Reload();
  return true;
}

void UnLockCueLayer::AddTitle(Node& background) {
  constexpr float kLockSide = 110, kLockScale = 2, kWordsGap = -50;
  auto* title = background.Add<Node>({.z = 2, .anchor = anchor::kCenter});
  lock_ = title->Add<Node>({.anchor = anchor::kCenter, .size = Size(kLockSide, kLockSide), .scale = kLockScale});
  auto* words = title->Add<Label>({.anchor = anchor::kLeft, .name = "UnlockCueTitle"}, Loc("KEY_UNLOCKCUE_TITLE"),
                                  TextStyle{.font = LocFont(), .size = 25, .color = {255, 220, 60}});
  // The lock's box is mostly empty: the words start inside it, beside the drawn lock.
  const float lockWidth = kLockSide * kLockScale;
  // With words 200 wide, the title is 220 - 50 + 200 = 370 points: the lock is centred at 110 and
  // the words start at 170, inside the lock's box.
  title->SetContentSize({lockWidth + kWordsGap + words->GetWidth(), kLockSide});
  lock_->SetPosition({lockWidth / 2, kLockSide / 2});
  words->SetPosition({lockWidth + kWordsGap, kLockSide / 2});
  title->SetPosition({kBackground.width / 2, kBackground.height - 25});
}

void UnLockCueLayer::ActionCallBack() {
  PlaySound("Sound.bundle/shopunlock.mp3");
  // The burst is a child of the background, so the lock's centre is converted through world
  // coordinates and the lock's own scale does not enlarge the particles.
  const Vec2 at = background_->ToLocal(lock_->ToWorld(lock_->GetContentCenter())) - Vec2(10, 10);
  auto* burst =
      background_->Add<ParticleEmitter>({.at = at, .z = 100, .scale = 1.3f}, "OtherImage.bundle/Particle/a1.plist");
  burst->RunAction(act::Sequence(act::Delay(0.5f), act::RemoveSelf()));
  auto* open =
      lock_->Add<Sprite>({.at = lock_->GetContentCenter(), .name = "UnlockCueLock", .scale = 2, .rotation = -15},
                         "Shop_OpenLock_Icon.png");
  // The sprite shrinks from 2 to 1 inside a node that is itself scaled by 2, so it seems to drop
  // from four times its size to twice.
  open->RunAction(act::Ease(ease::SineIn, act::ScaleTo(0.2f, 1)));
}

Size UnLockCueLayer::RowSize(TableView& /*table*/, int index) {
  // A picture height of 70 gives a row of 150, of which the background takes 145.
  return {kList.width, 80.0f + static_cast<float>(heights_.at(index))};
}

Ref<TableRow> UnLockCueLayer::MakeRow(TableView& table, int index) {
  table.DropSpareRows();
  // A row that the table still holds is returned as it is; the code below runs for new rows.
  if (TableRow* shown = table.GetRow(index)) return Ref<TableRow>(shown);
  const int cue = cues_.at(index);
  const Size size = RowSize(table, index);
  auto row = Create<TableRow>();
  auto* background =
      row->Add<NineSlice>({.at = size.Center()}, "RechargeLayer_Cell_Bg.png", Size(size.width - 10, size.height - 5));
  const float height = background->GetHeight();
  const CueSaveConfig config = UserDoc().GetUserCueConfig(cue);
  auto* picture = background->Add<Sprite>({.at = {5, height / 2 - 15}, .z = 10, .anchor = anchor::kLeft},
                                          addImgFile(CuePicture(cue)));
  // A picture 300 wide is scaled by 2. One without a width keeps its scale, which avoids a
  // division by zero.
  if (picture->GetPictureSize().width > 0) picture->SetScale(kPictureWidth / picture->GetPictureSize().width);
  store::StartCueEffect(cue, config.skin, *picture);

  // The bar is fetched by name on the next line, so it has to be added first.
  store::AddNameBar(*background);
  Node& bar = *background->FindChild("Cell_Bg_Bar");
  const PropTypeInfoEX* record = Record(cue);
  const int grade = record ? record->displayGrade : 0;
  auto* badge = bar.Add<Sprite>({.at = {10, bar.GetHeight() / 2}, .anchor = anchor::kLeft},
                                FormatText("AttributeCues_%d.png", grade));
  store::SetRowName(*background, JxTool::GetPropShowName(cue), 10 + badge->GetWidth() + 20, store::GradeColour(grade));
  AddRowButton(*background, cue);

  // The background is 920 wide, so the box spans 614 to 774. The button, centred at 833, spans 753
  // to 913; the shared 21 points are kButtonOverBox.
  const float boxX = background->GetWidth() - 160 - 146, boxY = height - 85;
  auto* box = background->Add<DrawNode>(
      {.at = {boxX, boxY}, .z = 3, .name = FormatText("UnlockCueAttributes_%d", cue), .size = Size(160, 80)});
  box->DrawRect(Rect(0, 0, 160, 80), {11, 11, 11}, 2, {45, 45, 45});
  // After the 20 subtracted below, the lines are centred 63, 38 and 13 points above the box's
  // bottom.
  const struct {
    const char* key;
    int value;
    float y;
  } lines[] = {{"KEY_GAMESTORE_FORCE", config.attributes.force, 83},
               {"KEY_GAMESTORE_SPIN", config.attributes.spin, 58},
               {"KEY_GAMESTORE_GUIDELINE", config.attributes.aimLine, 33}};
  for (const auto& line : lines) {
    background->Add<Label>({.at = {boxX + 10, boxY + line.y - 20}, .z = 4, .anchor = anchor::kLeft}, Loc(line.key),
                           TextStyle{.font = LocFont(), .size = 16, .color = {160, 168, 184}});
    background->Add<Label>({.at = {boxX + 120, boxY + line.y - 20}, .z = 4, .anchor = anchor::kLeft},
                           FormatText("%d", line.value),
                           TextStyle{.font = kNumberFont, .size = 16, .color = {96, 220, 80}});
  }
  return row;
}

void UnLockCueLayer::AddRowButton(Node& background, int cue) {
  const float height = background.GetHeight();
  const bool owned = UserDoc().GetUserHaveProp(cue);
  const bool equipped = owned && UserDoc().GetCurEquipProp(PropItemType::Cue) == cue;
  const store::RowButton kind = store::ChooseRowButton(owned, equipped);
  // The kind is fixed when the row is built, so a change of ownership or equipment needs a new
  // row. For Using the callback does nothing.
  auto button = store::MakeActionButton(kind, false, false,
                                        [this, kind](MenuItem& b) {
                                          if (kind == store::RowButton::Buy)
                                            buyCallBack(b);
                                          else if (kind == store::RowButton::Use)
                                            useCallBack(b);
                                        },
                                        {160, 100});
  // The attribute box ends where the button's left 21 points begin: its face and touches start beside the box.
  store::NarrowFace(*button, kButtonOverBox);
  auto* menu = background.Add<Menu>({.z = 30});
  menu->AddChild(button, {.at = {background.GetWidth() - 80 - 7, height - 42},
                          .name = FormatText("UnlockCueButton_%d", cue),
                          .tag = cue + kButtonOffset});
  if (kind == store::RowButton::Using) button->SetEnabled(false);
  if (!owned) {
    const PropTypeInfoEX* record = Record(cue);
    // The same gem price test as in buyCallBack, so the currency shown is the one the purchase
    // uses. Without a record no price appears.
    const bool gems = !record || record->gemPrice >= 1;
    if (record) {
      auto* tag =
          store::AddPriceTag(background, gems, gems ? record->gemPrice : record->coinPrice, 1, {480, height - 20}, 18);
      // Anchored again by its left edge, the tag starts at 480 however wide the amount is.
      tag->SetAnchor(anchor::kLeft);
      tag->SetPosition({480, height - 20});
    }
  } else {
    background.AddChild(BatteryLayer::create(cue), {.at = {445, height - 20}, .z = 12});
  }
}

void UnLockCueLayer::menuCallBack() {
  PlayButtonSound();
  HideLayerDown();
}

void UnLockCueLayer::buyCallBack(MenuItem& button) {
  PlayButtonSound();
  const int cue = button.GetTag() - kButtonOffset;
  const PropTypeInfoEX* record = Record(cue);
  if (!record) return;
  if (record->gemPrice >= 1) {
    ModalManager::getInstance()->AddModalLayer(GSBuyModel::create(cue, kStoreGemCues), GSBuyModel::kTag);
    return;
  }
  // Coins equal to the price are enough. With fewer, the recharge layer opens if its port is
  // present, and nothing is bought.
  if (UserDoc().getuserInfo().coins < record->coinPrice) {
    if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(RechargeType::Coins, true);
    return;
  }
  // The dialog carries kBuying so that OnNotification can remove it. If the call returns false,
  // the failure tip appears at once. The dialog's callback captures nothing, so it holds no
  // pointer to this window.
  if (GameData().ServerBuyProp(cue, 1, true)) {
    LoadDlg::ShowLoadDlg(
        kBuying, "KEY_TIP_BUY_ING", 10, [] { timeOut(); }, 5);
  } else {
    timeOut();
  }
}

void UnLockCueLayer::useCallBack(MenuItem& button) {
  PlayButtonSound();
  // The equipped cue has to change before the reload, as AddRowButton reads it to choose between
  // Use and Using.
  UserDoc().EquipProp(PropItemType::Cue, button.GetTag() - kButtonOffset);
  ReloadInPlace();
}

// Buying and equipping change neither cues_ nor heights_, so the rows are as high as before and
// the old offset still fits.
void UnLockCueLayer::ReloadInPlace() {
  const Vec2 kept = list_->GetOffset();
  list_->Reload();
  list_->SetOffset(kept);
}

void UnLockCueLayer::timeOut() { TipDlg::showTipDlg(kTip, "KEY_TIP_BUY_FAIL", Tips_Type::Info); }

void UnLockCueLayer::OnNotification(const std::string& /*name*/, const Value& value) {
  const Json::Value result = json::Parse(value.AsString());
  // A payload that is not a JSON object is dropped here, leaving the loading dialog as it is.
  if (!result.isObject()) return;
  // Removed before the code is checked, so the loading dialog goes away on failure as well as on
  // success.
  ModalManager::getInstance()->RemoveModalLayer(kBuying);
  if (json::IntMember(result, "code") != 0) {
    timeOut();
    return;
  }
  ReloadInPlace();
  TipDlg::showTipDlg(kTip, "KEY_TIP_BUY_SUCCESS", Tips_Type::Info);
}
