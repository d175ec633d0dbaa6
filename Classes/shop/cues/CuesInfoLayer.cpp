/*
 * Runs a modal window about one cue: its grade, name and battery, level stars, upgrade materials,
 * attributes, radar and action buttons. Init builds the fixed nodes once, then updateFace and
 * ShowFigures refill them from the catalogue and the player's data, so the Build methods must run
 * first. Button presses check what the player has and send a request; the answer comes back
 * through OnNotification, which refreshes the face and starts the star or rise animation. cueId_
 * names the cue on show and changes after a rise, while teach_ holds a guided tour that locks the
 * other buttons.
 */
#include "shop/cues/CuesInfoLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawNode.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/BatteryLayer.h"
#include "shop/cues/CueDialogs.h"
#include "shop/cues/CuePicture.h"
#include "shop/cues/ShopNeighbours.h"
#include "shop/effects/CueEffect.h"

using namespace engine;

namespace {

constexpr Size kWindowSize{820, 580};
constexpr Size kInnerSize{780, 460};
constexpr float kHeaderY = 465;
constexpr Vec2 kCueAt{30, 360};
constexpr float kCueWidth = 600;
constexpr Vec2 kRadarCentre{655, 194};
constexpr float kRadarReach = 95;
// The window draws five stars. Below this level the materials are those of the next level; at it
// they are those of the rise, if the cue has a rise target.
constexpr int kTopLevel = 5;
constexpr char kStarSheet[] = "NormalTex.bundle/OtherEffect/CueStar.plist";
constexpr char kUpStarSheet[] = "NormalTex.bundle/OtherEffect/CueUpStar.plist";
constexpr char kRiseSheet[] = "NormalTex.bundle/OtherEffect/CueRiseEffects.plist";
// Filled with the user id, so each account on a device keeps its own flag. The %lld is why callers
// cast the id to std::int64_t.
constexpr char kSkinTechKey[] = "CHANGE_SKIN_TECH_%lld";
constexpr Color kGrey{150, 160, 180};
// The order is force, spin, aim line. kAttributeKeys, Column, values_ and the attribute numbers in
// drawCueAttribute use the same order, so a change to one needs a change to all.
constexpr std::array<Color, 3> kAttributeColours = {Color(103, 102, 255), Color(149, 246, 0), Color(0, 213, 255)};
constexpr std::array<const char*, 3> kAttributeKeys = {"KEY_GAMESTORE_FORCE", "KEY_GAMESTORE_SPIN",
                                                       "KEY_GAMESTORE_GUIDELINE"};

// The picture of the language: Chinese in two scripts, else English.
const char* ByLanguage(const char* simplified, const char* traditional, const char* english) {
  switch (GameConfig::getInstance()->getappLanguage()) {
    case Language::SimplifiedChinese:
      return simplified;
    case Language::TraditionalChinese:
      return traditional;
    default:
      return english;
  }
}

// Any index other than 0 or 1 gives the aim line, so callers must stay within 0 to 2.
std::uint16_t Column(const CueAttributes& attributes, int column) {
  return column == 0 ? attributes.force : column == 1 ? attributes.spin : attributes.aimLine;
}

// A stored item with a count of zero counts as not owned. Callers therefore need only test the
// result for null.
const MPMSG::UserItemInfo* Owned(int cue) {
  const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cue);
  return item && item->count > 0 ? item : nullptr;
}

// Null gives level 0, and the clamp keeps the result within 0 to 5, so it can be compared with
// star indexes whatever the stored level is.
int LevelOf(const MPMSG::UserItemInfo* item) { return item ? std::clamp(item->level, 0, kTopLevel) : 0; }

bool Broken(int cue) { return UserDoc().GetUserCueStatus(cue) == CueStatus::Worn; }

void Toast(std::string_view tag, std::string_view key, Tips_Type type = Tips_Type::Info) {
  TipDlg::showTipDlg(tag, key, type);
}

// Does nothing when no recharge port is registered.
void OpenRecharge(RechargeType type) {
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, true);
}

// Both centred on the middle of `width`, 3 points apart.
void CentreTogether(Node& icon, Node& label, float width, float y) {
  // Both widths are measured here, so the caller must set picture, scale and text beforehand. With
  // width 200, an icon of 40 and a label of 57, the pair takes 100 with its gap: the icon starts
  // at 50 and the label at 93.
  const float iconWidth = icon.GetBoundingBox().width;
  const float left = width / 2 - (iconWidth + label.GetBoundingBox().width + 3) / 2;
  icon.SetAnchor(anchor::kLeft);
  icon.SetPosition({left, y});
  label.SetAnchor(anchor::kLeft);
  label.SetPosition({left + iconWidth + 3, y});
}

// The cycle begins with the growth, from whatever scale the node has at that moment; a node that
// should start at `from` must be given that scale by the caller.
Ref<Action> Pulse(float from, float to, float grow, float shrink) {
  return act::Forever(act::ScaleTo(grow, to), act::ScaleTo(shrink, from));
}

}  // namespace

Ref<CuesInfoLayer> CuesInfoLayer::create(int cue, TECHTYPE teach) { return Create<CuesInfoLayer>(cue, teach); }

bool CuesInfoLayer::Init(int cue, TECHTYPE teach) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  teach_ = teach;
  addListFile(kUpStarSheet);
  addListFile(kStarSheet);
  // Decided before any rise can happen. Once the player's list holds a cue of grade 6,
  // IsHaveSkinTech answers false, so asking after the rise could lose the tour that OnRiseResult
  // starts.
  skinTechPending_ = IsHaveSkinTech();
  setModelSize(kWindowSize);
  setSecBgSize(kInnerSize);
  SetTitle("KEY_GAMESTORE_CUETITIEL");

  BuildHeader();
  BuildLevelBox();
  BuildAttributeBox();
  BuildButtons();
  BuildRadar();
  // Comes after all the Build calls, because it writes to the labels, stars and buttons they
  // create without checking that those exist.
  updateFace(cueId_);
  if (teach_ == TECHTYPE::Upgrade) {
    ShowTeachPointer({270, 65}, "KEY_GAMESTORE_TEACHTIP2", {270, 170});
    begainTeach();
  }
  // Registered once the nodes exist, since the handlers write to them directly.
  for (const char* name :
       {"Notification_GemResult", "Notification_CoinResult", "Notification_CueLvUpResult", "Notification_CueRiseResult",
        "Notification_ChangeSkinResult", "Notification_CueRepairResult"})
    AddObNotification(name);
  // The catalogue's level rows and unlock levels come after its cues: a window opened in between shows them when they
  // arrive. The player's cue and materials may change beneath it too.
  AddObNotification("Notification_StoreListUpdata");
  AddObNotification("Notification_UserInfoUpdata");
  return true;
}

// ---- Building

void CuesInfoLayer::BuildHeader() {
  NineSlice& bg = Background();
  bg.Add<NineSlice>({.at = {410, kHeaderY}, .z = 1}, "gs_cue_bg3.png", Size(770, 56));
  bg.Add<NineSlice>({.at = {410, kCueAt.y}, .z = 1, .opacity = 40}, "Common_CellBlue_L.png", Size(770, 96));
  grade_ = bg.Add<Sprite>({.at = {45, kHeaderY}, .z = 2, .anchor = anchor::kLeft}, "AttributeCues_0.png");
  // Has no position yet: ShowFigures puts it 10 points to the right of the grade picture, once
  // that picture is known.
  name_ = bg.Add<Label>({.z = 2, .anchor = anchor::kLeft, .name = "CUEINFO_NAME"}, "",
                        TextStyle{.font = LocFont(), .size = 25, .maxWidth = 420});
  battery_ = bg.AddChild(BatteryLayer::create(cueId_), Placement{.at = {580, kHeaderY - 10}, .z = 2, .scale = 0.85F});
  auto* menu = bg.Add<Menu>({.z = 3});
  // Sits in a menu of its own rather than in menu_, but still joins buttonList_, so that Button
  // and the locking in begainTeach can find it by tag.
  repair_ =
      menu->Add<MenuItem>({.at = {735, kHeaderY}, .name = "CUEINFO_REPAIR", .tag = kRepair}, "gs_repair_bt_nm.png",
                          "gs_repair_bt_pr.png", [this](MenuItem& button) { menuCallBack(button); });
  buttonList_.push_back(repair_);
  updateRepiar();
}

void CuesInfoLayer::BuildLevelBox() {
  NineSlice& bg = Background();
  // The tall form gives the tip a line of its own. At height 70 the middle is 35, so caption and
  // stars go up to 47 and the tip sits at 14; at height 50 all share the line at 25. This is asked
  // only while building, so the layout stays as it was at opening.
  const bool tall = IsChangeLayout();
  const Size starSize(480, tall ? 70 : 50);
  starBox_ = bg.Add<NineSlice>({.at = {260, 278}, .z = 2, .name = "NAME_STAR_BG"}, "gs_cue_bg1.png", starSize);
  const float middle = starSize.height / 2;
  starBox_->Add<Label>({.at = {15, tall ? middle + 12 : middle}, .z = 1, .anchor = anchor::kLeft},
                       Loc("KEY_CUEINFOLAYER_UPDATE"), TextStyle{.font = LocFont(), .size = 18, .maxWidth = 95});
  for (int i = 0; i < 5; ++i)
    stars_[static_cast<std::size_t>(i)] = starBox_->Add<Sprite>(
        {.at = {130 + 35.0F * static_cast<float>(i), tall ? middle + 12 : middle}, .z = 1}, "gs_cue_star_g.png");
  levelUpTip_ = starBox_->Add<Label>(
      {.at = tall ? Vec2(15, 14) : Vec2(470, middle), .z = 1, .anchor = tall ? anchor::kLeft : anchor::kRight},
      Loc("KEY_CUEINFO_LEVEUPTIP"),
      TextStyle{.font = LocFont(), .size = 16, .color = kGrey, .maxWidth = tall ? 450.0F : 150.0F});
  // Stays hidden until ShowFigures meets an owned cue at the top level with no rise target.
  fullBanner_ =
      starBox_->Add<Sprite>({.at = {395, middle}, .z = 2, .name = "CUEINFO_FULL", .visible = false},
                            ByLanguage("shop_titlefull_zh.png", "shop_titlefull_tw.png", "shop_titlefull_en.png"));
  fullBanner_->SetScale(0.6F);
  // ShowMaterials centres its row on 155, half of this box's width of 310; the two must change
  // together.
  materialsBox_ =
      bg.Add<NineSlice>({.at = {175, 212}, .z = 2, .name = "CUEINFO_MATERIALS"}, "gs_cue_bg2.png", Size(310, 52));
}

void CuesInfoLayer::BuildAttributeBox() {
  auto* box = Background().Add<NineSlice>({.at = {260, 143}, .z = 2}, "gs_cue_bg1.png", Size(480, 70));
  for (std::size_t i = 0; i < 3; ++i) {
    // The three columns stand at x 85, 240 and 395 in a box 480 wide.
    const float x = 85 + 155 * static_cast<float>(i);
    box->Add<Label>({.at = {x, 50}, .z = 1}, Loc(kAttributeKeys[i]),
                    TextStyle{.font = LocFont(), .size = 16, .color = kGrey, .maxWidth = 150});
    values_[i] = box->Add<Label>({.at = {x, 22}, .z = 1, .name = fmt::format("CUEINFO_VALUE_{}", i)}, "",
                                 TextStyle{.font = kNumberFont, .size = 20, .color = kAttributeColours[i]});
  }
}

// Needs menu_ to exist, since the button becomes its child; buttonList_ holds plain pointers for
// lookup. textKey serves as both the caption and the node's name.
MenuItem* CuesInfoLayer::AddButton(int tag, std::string_view colour, std::string_view textKey, Size size, Vec2 at) {
  auto button = MenuItemSpriteEx::create(
      fmt::format("gs_cue_bt_{}_nm.png", colour), fmt::format("gs_cue_bt_{}_pr.png", colour), "gs_cue_bt_off.png",
      [this](MenuItem& item) { menuCallBack(item); }, size, Loc(textKey), 24);
  button->SetTag(tag);
  button->SetName(textKey);
  button->SetPosition(at);
  buttonList_.push_back(menu_->AddChild(button));
  return buttonList_.back();
}

void CuesInfoLayer::BuildButtons() {
  menu_ = Background().Add<Menu>({.z = 5, .name = "CUEINFO_TAG_MENULAYER"});
  AddButton(kSell, "red", "KEY_PACKAGELAYER_SALE", {179, 75}, {190, 63.5F});
  // The cast holds because AddButton creates a MenuItemSpriteEx. The pointer is kept because
  // updaMenuState switches this button's tag between kLevelUp and kRise, so a lookup by either tag
  // can come back empty.
  levelUp_ =
      static_cast<MenuItemSpriteEx*>(AddButton(kLevelUp, "gold", "KEY_CUEINFOLAYER_UPGRADE", {179, 75}, {349, 63.5F}));
  // The preview grows with a long caption.
  auto* preview = AddButton(kPreview, "green", "KEY_PREVIEWCUE_TITLE", {179, 75}, {655, 57});
  // A throwaway label with the button's font and size measures the caption. The normal width of
  // 179 leaves 10 points on each side of a 159 point caption; a caption of 180 makes the button
  // 230 wide.
  const float caption = Create<Label>(Loc("KEY_PREVIEWCUE_TITLE"), LocFont(), 24)->GetWidth();
  if (caption > 159) preview->SetContentSize({caption + 50, 75});
  // Takes the same place as the preview button; updaMenuState applies a separate state to each.
  AddButton(kAdjust, "blue", "KEY_CUEINFOLAYER_ADJUSTCUE", {190, 75}, {655, 57});

  // A bare node with icon and label serves as the button's face. ShowBuyPrice finds the two by
  // name and centres them in the width of 200, so names and width must match there.
  const auto face = Create<Node>();
  face->SetContentSize({200, 75});
  face->Add<Sprite>({.name = "NAME_MONEY_ICON"}, "Common_Coin_Icon.png");
  face->Add<Label>({.name = "NAME_MONEY_LABEL"}, "",
                   TextStyle{.font = kNumberFont, .size = 23, .shadow = {Color(0, 0, 0, 150)}});
  // Calls buyCallBack directly, not menuCallBack; its tag is there for lookup through Button.
  auto buy = MenuItemSpriteEx::create(
      "gs_cue_bt_gold_nm.png", "gs_cue_bt_gold_pr.png", "gs_cue_bt_off.png", [this](MenuItem&) { buyCallBack(); },
      {200, 75}, face);
  buy->SetTag(kBuy);
  buy->SetName("CUEINFO_BUY");
  buy->SetPosition({269, 64});
  buy->SetVisible(false);
  buttonList_.push_back(menu_->AddChild(buy));
}

// Draws only the fixed background and axis names. The triangle is made anew by ShowFigures, and
// its corners point to these names: aim line up, force lower left, spin lower right.
void CuesInfoLayer::BuildRadar() {
  NineSlice& bg = Background();
  bg.Add<Sprite>({.at = {655, 219}, .z = 2}, "gs_cue_infobg.png");
  const TextStyle axis{.font = LocFont(), .size = 16, .outline = {Color(9, 42, 149), 2}};
  bg.Add<Label>({.at = {655, 308}, .z = 3}, Loc("KEY_GAMESTORE_GUIDELINE"), axis);
  bg.Add<Label>({.at = {570, 118}, .z = 3}, Loc("KEY_GAMESTORE_FORCE"), axis);
  bg.Add<Label>({.at = {725, 118}, .z = 3}, Loc("KEY_GAMESTORE_SPIN"), axis);
}

// Returns null when no button carries the tag at this moment, which happens for kLevelUp while the
// button is in rise mode and for kRise otherwise.
MenuItem* CuesInfoLayer::Button(int tag) const {
  for (MenuItem* button : buttonList_)
    if (button->GetTag() == tag) return button;
  return nullptr;
}

// ---- The face

void CuesInfoLayer::updateFace(int cue) {
  // While a rise result is being handled the old picture must stay, because PlayRisAction fades it
  // out and ChangeCueEffect then puts the new one in.
  if (!risePending_) AddPictureNode(false);
  ShowFigures(cue);
}

// Refreshes everything but the cue's picture, so it can run on each data notification without
// disturbing a picture animation. The catalogue record and the owned item may each be missing, and
// the parts that need them are then skipped.
void CuesInfoLayer::ShowFigures(int cue) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  const MPMSG::UserItemInfo* item = Owned(cue);
  const int level = LevelOf(item);
  const bool rises = record && record->riseTarget != 0;

  levelUpTip_->SetVisible(rises);
  if (record) grade_->SetPicture(FormatText("AttributeCues_%d.png", record->displayGrade));
  name_->SetText(JxTool::GetPropShowName(cue));
  if (record)
    CueEffect::PaintCueName(*name_, static_cast<CueLvShowType>(record->displayGrade));
  else
    name_->SetColor(color::kWhite);
  // Follows the grade picture's change, since the name starts from that picture's right edge.
  name_->SetPosition({grade_->GetBoundingBox().MaxX() + 10, kHeaderY});

  if (record) ShowBuyPrice();

  if (!item) {
    // A cue the player lacks shows row 1 of the attributes, the same row an owned cue of level 0
    // starts from.
    materialsBox_->SetVisible(false);
    if (record)
      for (std::size_t i = 0; i < 3; ++i)
        values_[i]->SetText(fmt::format("{}", Column(cue_rules::RowOf(*record, 1), static_cast<int>(i))));
  } else {
    SetTitle("KEY_CUEINFOLAYER_MYCUE");
    // ShowMaterials appends to materialNodes_ and lays out the whole list, so nodes of the last
    // refresh must leave both the window and the list first.
    for (Node* node : materialNodes_) node->RemoveFromParent();
    materialNodes_.clear();
    fullBanner_->SetVisible(false);
    materialsBox_->SetVisible(false);
    if (!rises && level == kTopLevel) {
      levelUpTip_->SetVisible(false);
      fullBanner_->SetVisible(true);
    } else {
      // An owned cue of level 3 shows what level 4 costs. At level 5 only a cue with a rise target
      // gets here, and it shows the cost of the rise.
      ShowMaterials(level == kTopLevel ? GameData().GetCueRiseProp(cue) : GameData().GetCueLvUpProp(cue, level + 1));
    }
    for (int i = 0; i < 5; ++i)
      stars_[static_cast<std::size_t>(i)]->SetPicture(i < level ? "gs_cue_star_y.png" : "gs_cue_star_g.png");
    if (record) {
      // The row is the level plus one: level 2 shows row 3 > row 4, while level 5 shows row 6
      // alone because no level follows. The cap of 9 keeps row + 1 at 10 or less.
      const int row = std::min(level + 1, 9);
      for (std::size_t i = 0; i < 3; ++i) {
        const int column = static_cast<int>(i);
        const auto now = Column(cue_rules::RowOf(*record, row), column);
        values_[i]->SetText(level == kTopLevel
                                ? fmt::format("{}", now)
                                : fmt::format("{} > {}", now, Column(cue_rules::RowOf(*record, row + 1), column)));
      }
    }
  }
  updaMenuState(cue);
  // Without this removal each refresh would lay another half-transparent triangle over the last.
  Background().RemoveChildByName("TAG_ATTRIBUTE_TIANGLE");
  Background().AddChild(drawCueAttribute(), Placement{.z = 3, .name = "TAG_ATTRIBUTE_TIANGLE"});
}

// Replaces the picture node for cueId_ with the skin saved in the player's settings. If
// effectNode_ is null, as ChangeCueEffect leaves it, nothing is removed and the new node is simply
// added.
void CuesInfoLayer::AddPictureNode(bool transparent) {
  if (effectNode_) effectNode_->RemoveFromParent();
  effectNode_ = Background().Add<Node>({.z = 10, .name = "CUEINFO_EFFECT"});
  const int skin = UserDoc().GetUserCueConfig(cueId_).skin;
  AddCuePicture(*effectNode_, *this, cueId_, skin, kCueWidth,
                {.at = kCueAt, .anchor = anchor::kLeft, .name = "NAME_CUE_ICON"});
  // Opacity is set on each child because the fades of the rise also run on the children, not on
  // their parent. Starting from 0 lets the later fade-in show.
  if (transparent)
    for (const auto& child : std::vector(effectNode_->GetChildren())) child->SetOpacity(0);
}

// Needs a catalogue record for cueId_. Below the unlock level the button shows a lock and the
// level needed, such as Lv.07, in place of the price.
void CuesInfoLayer::ShowBuyPrice() {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  auto* buy = static_cast<MenuItemSpriteEx*>(Button(kBuy));
  auto* icon = buy->FindDescendant<Sprite>("NAME_MONEY_ICON");
  auto* label = buy->FindDescendant<Label>("NAME_MONEY_LABEL");
  // A gem price of 1 or more takes precedence over the coin price; buyCallBack makes the same
  // test, so picture and action agree.
  const bool gems = record->gemPrice >= 1;
  if (JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience) >= record->unlockLevel) {
    icon->SetPicture(gems ? "Common_Gem_Icon.png" : "Common_Coin_Icon.png");
    icon->SetScale(1);
    // The price is raised to at least 0 before the cast, since a negative number would turn into a
    // huge unsigned one.
    label->SetText(JxTool::MoneyToString(
        static_cast<std::uint64_t>(std::max(0, gems ? record->gemPrice : record->coinPrice)), " "));
  } else {
    icon->SetPicture("Shop_Lock_Icon.png");
    icon->SetScale(0.7F);
    label->SetText(fmt::format("Lv.{:02}", record->unlockLevel));
  }
  CentreTogether(*icon, *label, 200, 40);
}

// Reads the cost text into one node per material. Text that does not parse leaves the box as the
// caller set it, which is hidden.
void CuesInfoLayer::ShowMaterials(const std::string& text) {
  const auto materials = cue_rules::ParseMaterials(text);
  if (!materials) return;
  const float middle = materialsBox_->GetHeight() / 2;
  for (const cue_rules::Material& material : *materials) {
    auto* node = materialsBox_->Add<Node>({.z = 1, .name = fmt::format("CUEINFO_MATERIAL_{}", material.id)});
    float width = 0;
    // Coins show only the amount needed; other materials show what the player has against what is
    // needed.
    if (material.id == prop::kCoins) {
      auto* icon = node->Add<Sprite>({.anchor = anchor::kLeft}, "Common_Coin_Icon.png");
      auto* amount = node->Add<Label>({.at = {icon->GetWidth() + 2, 0}, .anchor = anchor::kLeft},
                                      JxTool::MoneyToString(static_cast<std::uint64_t>(material.count), " "),
                                      TextStyle{.font = kNumberFont, .size = 20});
      width = amount->GetBoundingBox().MaxX();
    } else {
      const std::string picture = JxTool::GetPropResFileName(material.id);
      // The node is already in the box at this point, so it has to be taken out before the
      // material is skipped.
      if (picture.empty()) {
        node->RemoveFromParent();
        continue;
      }
      auto* icon = node->Add<Sprite>({.anchor = anchor::kLeft, .scale = 0.25F}, picture);
      const int have = UserDoc().GetUserPropCount(material.id);
      // With 3 owned of 5 needed the text reads 3/5, and the 3 is red.
      auto* owned = node->Add<Label>(
          {.at = {icon->GetBoundingBox().width + 2, 0}, .anchor = anchor::kLeft}, fmt::format("{}", have),
          TextStyle{
              .font = kNumberFont, .size = 20, .color = have < material.count ? Color(255, 70, 60) : color::kWhite});
      auto* needed = node->Add<Label>({.at = {owned->GetBoundingBox().MaxX(), 0}, .anchor = anchor::kLeft},
                                      fmt::format("/{}", material.count), TextStyle{.font = kNumberFont, .size = 20});
      width = needed->GetBoundingBox().MaxX();
    }
    // The width is stored on the node because the layout below reads it back with GetWidth.
    node->SetContentSize({width, 0});
    materialNodes_.push_back(node);
  }
  materialsBox_->SetVisible(!materialNodes_.empty());
  // Side by side around the middle of the box, each as wide as it needs.
  constexpr float kGap = 18;
  // Starts at minus one gap, since there is one gap fewer than there are nodes. Widths of 60 and
  // 80 give 158, so the first node starts at 76 and the second at 154, leaving 76 free on both
  // sides of the 310 point box.
  float total = -kGap;
  for (const Node* node : materialNodes_) total += node->GetWidth() + kGap;
  float x = 155 - total / 2;
  for (Node* node : materialNodes_) {
    node->SetPosition({x, middle});
    x += node->GetWidth() + kGap;
  }
}

// Gathers the facts about the cue, lets cue_rules::ButtonsFor decide, and applies the answer to
// the buttons. A cue without a record goes in as grade 0 and locked.
void CuesInfoLayer::updaMenuState(int cue) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  const MPMSG::UserItemInfo* item = Owned(cue);
  const cue_rules::CueFacts facts{
      .cue = cue,
      .inCatalogue = record != nullptr,
      .owned = item != nullptr,
      .level = LevelOf(item),
      .hasRiseTarget = record && record->riseTarget != 0,
      .grade = record ? record->displayGrade : 0,
      .online = IsOnLine(),
      .inGame = IsInGame(),
      .sellPrice = item ? GameData().GetCueSellPrice(cue) : 0,
      .unlocked = record && JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience) >= record->unlockLevel};
  // The last states go in together with the facts, so buttons_ has to keep its value between
  // calls.
  buttons_ = cue_rules::ButtonsFor(facts, buttons_);

  const auto apply = [this](MenuItem* button, const cue_rules::ButtonState& state) {
    button->SetVisible(state.visible);
    button->SetEnabled(state.enabled);
  };
  apply(Button(kSell), buttons_.sell);
  Button(kSell)->SetX(buttons_.sellX);
  MenuItemSpriteEx* levelUp = levelUp_;
  // The tag picks the branch of menuCallBack, so it must change along with the caption.
  levelUp->SetTag(buttons_.riseMode ? kRise : kLevelUp);
  levelUp->SetName(buttons_.riseMode ? "KEY_CUEINFOLAYER_LEVEUP" : "KEY_CUEINFOLAYER_UPGRADE");
  levelUp->setMenuLabelContent(Loc(buttons_.riseMode ? "KEY_CUEINFOLAYER_LEVEUP" : "KEY_CUEINFOLAYER_UPGRADE"));
  apply(levelUp, buttons_.levelUp);
  levelUp->SetX(buttons_.levelUpX);
  apply(Button(kPreview), buttons_.preview);
  apply(Button(kAdjust), buttons_.adjust);
  apply(repair_, buttons_.repair);
  apply(Button(kBuy), buttons_.buy);
  // The states just applied may have enabled buttons that a running tour had locked, so the lock
  // is put back.
  if (teach_ != TECHTYPE::None) begainTeach();
}

void CuesInfoLayer::updateRepiar() {
  // Ends a blink from an earlier call; otherwise a repaired cue's button would go on blinking and
  // a broken one would gain a second blink.
  repair_->StopAllActions();
  const bool broken = Broken(cueId_);
  repair_->SetImage(MenuItem::State::Normal, Create<Sprite>(broken ? "gs_repair_bt_dm.png" : "gs_repair_bt_nm.png"));
  repair_->SetImage(MenuItem::State::Selected, Create<Sprite>(broken ? "gs_repair_bt_dm.png" : "gs_repair_bt_pr.png"));
  // The blink may have been stopped halfway through a fade, so full opacity is restored.
  repair_->SetOpacity(255);
  repair_->SetCascadeOpacity(true);
  if (broken) repair_->RunAction(act::Forever(act::FadeOut(0.5F), act::FadeIn(0.5F)));
}

// Draws the attributes saved in the player's settings for cueId_, not the level rows that
// ShowFigures writes as numbers.
Ref<Node> CuesInfoLayer::drawCueAttribute() {
  const CueAttributes saved = UserDoc().GetUserCueConfig(cueId_).attributes;
  const auto reach = [](std::uint16_t value, int attribute) {
    const int most = GameData().GetCueMaxParam(attribute);
    // Scales a value to the radar's radius: 50 out of a maximum of 100 gives 47.5 points. A
    // maximum of 0 or less gives 0, which avoids a division by zero.
    return most > 0 ? static_cast<float>(value) * kRadarReach / static_cast<float>(most) : 0.0F;
  };
  const float f = reach(saved.force, 0);
  const float s = reach(saved.spin, 1);
  const float g = reach(saved.aimLine, 2);
  auto triangle = Create<DrawNode>();
  // The factors 0.866 and 0.5 are the cosine and sine of 30 degrees, which set the three corners
  // 120 degrees apart. A force reach of 95 puts its corner about 82 left of the centre and 47.5
  // below it.
  const std::array corners{kRadarCentre + Vec2(-0.866F * f, -0.5F * f), kRadarCentre + Vec2(0, g),
                           kRadarCentre + Vec2(0.866F * s, -0.5F * s)};
  triangle->DrawPolygon(corners, Color(98, 98, 218, 200));
  return triangle;
}

// ---- Questions

bool CuesInfoLayer::IsInGame() { return UserDoc().UserInGame(); }

bool CuesInfoLayer::IsOnLine() { return UserDoc().getbOnLineStatus(); }

// False when the player already has the cue this one would become, or when the catalogue has no
// record of this one.
bool CuesInfoLayer::IsCanRisCue() const {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  if (!record) return false;
  const std::vector<int> cues = UserDoc().GetUserCueList();
  return std::ranges::find(cues, static_cast<int>(record->riseTarget)) == cues.end();
}

// True while the skin tour is still due: this user has not been through it and has no cue of grade
// 6. An empty cue list counts as due, and a cue without a record does not count against it.
bool CuesInfoLayer::IsHaveSkinTech() {
  if (Settings::Get().GetBool(FormatText(kSkinTechKey, static_cast<std::int64_t>(UserDoc().GetUserId())))) return false;
  return std::ranges::none_of(UserDoc().GetUserCueList(), [](int cue) {
    const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
    return record && record->displayGrade == 6;
  });
}

bool CuesInfoLayer::IsChangeLayout() const {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  return record && GameConfig::getInstance()->getappLanguage() == Language::Portuguese && record->riseTarget != 0;
}

void CuesInfoLayer::setEnabledByTag(int tag, bool enabled) {
  // A tag without a button is ignored. begainTeach needs this, since kLevelUp and kRise share one
  // button and one of the two tags finds nothing.
  if (MenuItem* button = Button(tag)) button->SetEnabled(enabled);
}

// ---- Buttons

void CuesInfoLayer::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  ModalManager& modals = *ModalManager::getInstance();
  switch (button.GetTag()) {
    case kSell:
      modals.AddModalLayer(SaleCueLayer::create(cueId_), SaleCueLayer::kTag);
      break;
    case kLevelUp:
      LevelUp();
      break;
    case kRise:
      Rise();
      break;
    case kPreview:
      // Previews the cue this one would become, not the cue itself.
      if (const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_))
        modals.AddModalLayer(PrivewCueSkin::create(record->riseTarget), PrivewCueSkin::kTag);
      break;
    case kAdjust: {
      bool teach = false;
      // The first press during the skin tour saves the user's flag, so the tour is not offered
      // again, and passes teach = true to the adjust dialog.
      if (skinTechPending_ && teach_ == TECHTYPE::ChangeSkin) {
        Settings::Get().Save(FormatText(kSkinTechKey, static_cast<std::int64_t>(UserDoc().GetUserId())), true);
        teach_ = TECHTYPE::None;
        skinTechPending_ = false;
        RemoveTeachPointer();
        finshTeach();
        teach = true;
      }
      modals.AddModalLayer(ADJustLayer::create(cueId_, teach), ADJustLayer::kTag);
      break;
    }
    case kRepair:
      if (!GameData().GetPropInfo(cueId_)) break;
      // A worn cue gets a different dialog from one that is still usable.
      if (Broken(cueId_))
        modals.AddModalLayer(RepirDamaged::create(cueId_), RepirDamaged::kTag);
      else
        modals.AddModalLayer(RepirCueLayer::create(cueId_), RepirCueLayer::kTag);
      break;
    default:
      break;
  }
}

// Cues with a gem price go to the rent dialog; only coin prices are bought from here. The checks
// run before the request, so a player short of coins sees the recharge window instead of a failed
// purchase.
void CuesInfoLayer::buyCallBack() {
  PlayButtonSound();
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  if (!record) return;
  if (record->gemPrice >= 1) return shop_neighbours::OpenRentDialog(cueId_);
  // The purchase must leave at least the server's minimum. With 1000 coins, a price of 800 and a
  // minimum of 300, only 200 would remain, so recharge opens.
  if (UserDoc().getuserInfo().coins - record->coinPrice < GameData().ServerGetMinCoin())
    return OpenRecharge(RechargeType::Coins);
  if (!GameData().ServerBuyProp(cueId_, 1, true)) return Toast("MODEAL_TAG_TIP_BUYPROP", "KEY_TIP_BUY_FAIL");
  // OnNotification closes this dialog by its tag, so the two strings must stay equal. The same
  // holds for the loading dialogs of LevelUp and Rise and their result handlers.
  LoadDlg::ShowLoadDlg("MODEAL_TAG_LOAD_BUYPROP", "KEY_TIP_BUY_ING", 10, &CuesInfoLayer::timeOut, 5);
}

// Handed to the loading dialog without an object, so it cannot use the window's state.
void CuesInfoLayer::timeOut() { Toast("MODEAL_TAG_TIP_BUYPROP", "KEY_TIP_BUY_FAIL"); }

// ---- Level-up and rise

bool CuesInfoLayer::IsFullFragment(bool rise, int cue) {
  const MPMSG::UserItemInfo* item = Owned(cueId_);
  if (!item) return false;
  const auto level = static_cast<std::uint8_t>(item->level);
  const auto materials =
      cue_rules::ParseMaterials(rise ? GameData().GetCueRiseProp(cue) : GameData().GetCueLvUpProp(cue, level + 1));
  if (!materials) return false;
  const cue_rules::Shortage shortage = cue_rules::FindShortage(*materials, UserDoc().getuserInfo().coins,
                                                               [](int id) { return UserDoc().GetUserPropCount(id); });
  // Missing items are dealt with before missing coins, so a player short of both is asked about
  // the items first. An item of 0 means no item is missing.
  if (shortage.item != 0) {
    shop_neighbours::OpenBuyMissing(shortage.item, static_cast<int>(shortage.missing));
    Toast("MODEAL_TAG_TIP_CUEUPGRADE", rise ? "KEY_CUESINFO_FRAGRISETIP" : "KEY_CUESINFO_FRAGLEVETIP",
          Tips_Type::Alert);
    return false;
  }
  if (shortage.coins) {
    OpenRecharge(RechargeType::Coins);
    return false;
  }
  return true;
}

void CuesInfoLayer::LevelUp() {
  if (IsInGame()) return Toast("MODEAL_TAG_TIP_STONETIPS", "KEY_CUEINFOLAYER_UPDATETIP");
  // A press that gets past the in-game check ends the tour, even if the materials then turn out to
  // be short.
  if (teach_ == TECHTYPE::Upgrade) {
    teach_ = TECHTYPE::None;
    RemoveChildByName("teach_round_spr");
    RemoveChildByName("teach_head_spr");
    Background().RemoveChildByName("teach_round_spr");
    Background().RemoveChildByName("teach_head_spr");
    finshTeach();
  }
  const MPMSG::UserItemInfo* item = Owned(cueId_);
  // The starter cue's first level skips the material check; from level 1 on it needs materials
  // like the others.
  const bool freeFirstLevel = cueId_ == prop::kStarterCue && item && item->level == 0;
  if (!freeFirstLevel && !IsFullFragment(false, cueId_)) return;
  if (!GameData().LmLvUpCue(cueId_)) return Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_CUELEVEFAIL");
  LoadDlg::ShowLoadDlg("MODEAL_TAG_LOAD_STONECUE", "KEY_LOADING_STONECUE", 10, &CuesInfoLayer::LeveUpTimeOut, 5);
}

void CuesInfoLayer::Rise() {
  // Both refusals come before IsFullFragment, because that call can send the player off to buy
  // materials for a rise that would then be refused.
  if (IsInGame()) return Toast("MODEAL_TAG_TIP_CUERISETIPS", "KEY_CUEINFOLAYER_RISETIP");
  if (!IsCanRisCue()) return Toast("MODEAL_TAG_TIP_ISHAVERIS", "KEY_CUESINFO_ISCANRISE");
  if (!IsFullFragment(true, cueId_)) return;
  if (!GameData().LmRiseCue(cueId_)) return Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_CUERISEFAIL");
  LoadDlg::ShowLoadDlg("MODEAL_TAG_LOAD_RISECUE", "KEY_LOADING_RISECUE", 10, &CuesInfoLayer::RiseTimeOut, 5);
}

void CuesInfoLayer::LeveUpTimeOut() { Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_TIMEOUT"); }

void CuesInfoLayer::RiseTimeOut() { Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_TIMEOUT"); }

void CuesInfoLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_CueLvUpResult") return OnLevelUpResult(value);
  if (name == "Notification_CueRiseResult") return OnRiseResult(value);
  if (name == "Notification_ChangeSkinResult") return updateFace(cueId_);
  // New catalogue or user data changes only the figures, so the picture and any fade running on it
  // are left alone.
  if (name == "Notification_StoreListUpdata" || name == "Notification_UserInfoUpdata") return ShowFigures(cueId_);
  if (name == "Notification_CueRepairResult") {
    const Json::Value result = json::Parse(value.AsString());
    // An answer without a code also differs from 0, so it is treated as a failure. The level-up
    // and rise handlers compare in the same way.
    if (result.isNull() || json::IntMember(result, "code") != 0) return;
    // The battery is created again for cueId_ so that it starts from the repaired state, and it
    // takes over the old one's position.
    const Vec2 at = battery_->GetPosition();
    battery_->RemoveFromParent();
    battery_ = Background().AddChild(BatteryLayer::create(cueId_), Placement{.at = at, .z = 2, .scale = 0.85F});
    updateRepiar();
    return updateFace(cueId_);
  }
  // A purchase or a repair that the server refused.
  ModalManager::getInstance()->RemoveModalLayer("MODEAL_TAG_LOAD_BUYPROP");
  updateRepiar();
  updateFace(cueId_);
}

void CuesInfoLayer::OnLevelUpResult(const Value& value) {
  // The loading dialog closes before the answer is read, so an unreadable or failed answer does
  // not leave it open.
  ModalManager::getInstance()->RemoveModalLayer("MODEAL_TAG_LOAD_STONECUE");
  const Json::Value result = json::Parse(value.AsString());
  if (result.isNull()) return;
  if (json::IntMember(result, "code") != 0) return Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_CUELEVEFAIL");
  updateFace(json::IntMember(result, "itemType").value_or(cueId_));
  playUpStarAction();
}

void CuesInfoLayer::OnRiseResult(const Value& value) {
  ModalManager::getInstance()->RemoveModalLayer("MODEAL_TAG_LOAD_RISECUE");
  const Json::Value result = json::Parse(value.AsString());
  if (result.isNull()) return;
  if (json::IntMember(result, "code") != 0) return Toast("MODEAL_TAG_TIP_CUESTONEFAIR", "KEY_CUESINFO_CUERISEFAIL");
  // Must be set before updateFace, which would otherwise swap the picture at once and leave
  // nothing of the old one to fade.
  risePending_ = true;
  // The answer names the cue that was raised, and its rise target becomes the cue on show. If the
  // answer names no known cue, cueId_ stays as it was.
  if (const PropTypeInfoEX* risen = GameData().GetPropInfo(json::IntMember(result, "itemType").value_or(0)))
    cueId_ = risen->riseTarget;
  updateFace(cueId_);
  PlayRisAction();
  const PropTypeInfoEX* now = GameData().GetPropInfo(cueId_);
  // Reaching grade 6 starts the skin tour, if it was still due when the window opened.
  if (skinTechPending_ && now && now->displayGrade == 6) {
    teach_ = TECHTYPE::ChangeSkin;
    ShowTechSkinHead();
  }
}

void CuesInfoLayer::playUpStarAction() {
  PlaySound("Sound.bundle/AttributeCue_Upgride.mp3");
  NineSlice& bg = Background();
  auto* burst =
      bg.Add<Sprite>({.at = {310, 360}, .z = 20, .name = "CUEINFO_UPSTAR", .scale = 1.8F}, "CueUpStar_ (1).png");
  burst->RunAction(act::Sequence(act::Animate(FrameRun("CueUpStar_ (%d).png", 1, 19, 0.05F)), act::Delay(0.05F),
                                 act::CallWithNode([this](Node& node) { ActionCallBack(node); })));
  const int level = LevelOf(Owned(cueId_));
  // Level 0 has no star to animate, and level - 1 would be -1. From level 1 the newest star is
  // used, so level 3 animates stars_[2].
  if (level < 1 || level > 5) return;
  const Sprite* star = stars_[static_cast<std::size_t>(level - 1)];
  auto* big = starBox_->Add<Sprite>({.at = star->GetPosition(), .z = 21}, "Common_Yellow_Star.png");
  big->RunAction(act::Sequence(act::ScaleTo(0.2F, 1.8F), act::ScaleTo(0.2F, 0.8F), act::ScaleTo(0.1F, 1.3F),
                               act::ScaleTo(0.1F, 1), act::CallWithNode([this](Node& node) { ActionCallBack(node); })));
  // The name makes ActionCallBack repaint the stars when this animation ends; the other two nodes
  // are merely removed.
  auto* shine = starBox_->Add<Sprite>({.at = star->GetPosition(), .z = 20, .name = "NAME_STAR"}, "CueUpStar_ (1).png");
  shine->RunAction(act::Sequence(act::Animate(FrameRun("CueStar_ (%d).png", 1, 11, 0.05F)), act::Delay(0.05F),
                                 act::CallWithNode([this](Node& node) { ActionCallBack(node); })));
}

void CuesInfoLayer::ActionCallBack(Node& node) {
  if (node.GetName() == "NAME_STAR") {
    const int level = LevelOf(Owned(cueId_));
    for (int i = 0; i < 5; ++i)
      stars_[static_cast<std::size_t>(i)]->SetPicture(i < level ? "gs_cue_star_y.png" : "gs_cue_star_g.png");
  }
  // Removal comes last, since the node may not survive it and its name is read above.
  node.RemoveFromParent();
}

void CuesInfoLayer::PlayRisAction() {
  PlaySound("Sound.bundle/shoprisecue.mp3");
  // Cleared here so that later calls to updateFace replace the picture again.
  risePending_ = false;
  addListFile(kRiseSheet);
  NineSlice& bg = Background();
  auto* flash = bg.Add<Sprite>({.at = {310, 360}, .z = 20, .name = "CUEINFO_RISEFLASH"}, "CueRise_Effect (1).png");
  flash->RunAction(act::Animate(FrameRun("CueRise_Effect (%d).png", 1, 20, 0.05F)));

  bool first = true;
  // All children fade together, but only the first carries the call, so ChangeCueEffect runs once.
  // The children are copied so that the loop does not depend on the live list.
  for (const auto& child : std::vector(effectNode_->GetChildren())) {
    const bool ends = std::exchange(first, false);
    child->RunAction(ends ? act::Sequence(act::FadeOut(0.5F), act::Call([this] { ChangeCueEffect(); }))
                          : act::FadeOut(0.5F));
  }
  // With no children there is no fade to wait for, and without this call the new picture would not
  // appear.
  if (first) ChangeCueEffect();

  auto* banner =
      bg.Add<Sprite>({.at = {bg.GetWidth() / 2 - 70, 320}, .z = 30, .name = "CUEINFO_RISEBANNER"},
                     ByLanguage("sho_rise_success_zh.png", "sho_rise_success_tw.png", "sho_rise_success_en.png"));
  // The banner climbs from 320 to 370 in half a second, waits 0.3, then climbs to 420 while
  // fading, and removes itself after 1.3 seconds in all.
  banner->RunAction(act::Sequence(act::MoveTo(0.5F, {bg.GetWidth() / 2 - 70, 370}), act::Delay(0.3F),
                                  act::Spawn(act::MoveTo(0.5F, {bg.GetWidth() / 2 - 70, 420}), act::FadeOut(0.5F)),
                                  act::RemoveSelf()));
  bg.Add<ParticleEmitter>({.at = {310, 360}, .z = 20, .name = "RISE_PLIST"},
                          "OtherImage.bundle/Particle/yuandian.plist");
}

void CuesInfoLayer::ChangeCueEffect() {
  // The old node goes in the next frame: this runs inside one of its children's actions.
  Node* old = effectNode_;
  // Set to null so that AddPictureNode does not remove the old node on the spot, while an action
  // of its child is still running.
  effectNode_ = nullptr;
  old->SetVisible(false);
  old->RunAction(act::RemoveSelf());
  // The new children start transparent, which the fade-in on the next line needs.
  AddPictureNode(true);
  for (const auto& child : std::vector(effectNode_->GetChildren())) child->RunAction(act::FadeIn(0.5F));
  Background().RemoveChildByName("RISE_PLIST");
}

// ---- Guided tours

void CuesInfoLayer::ShowTeachPointer(Vec2 ring, std::string_view tipKey, Vec2 bubble, float lineWidth) {
  NineSlice& bg = Background();
  if (tipBubble_) tipBubble_->RemoveFromParent();
  const TextStyle style{.font = LocFont(), .size = 22, .color = Color(60, 40, 10), .maxWidth = lineWidth};
  const Ref<Label> text = Create<Label>(Loc(tipKey), style);
  const float width = text->GetWidth() + 20;
  // Two lines fit the bubble's body; more make it taller. Its tail takes 20 points at the bottom, its rim 9 at the top.
  const float height = std::max(100.0F, text->GetHeight() + 36);
  tipBubble_ =
      bg.Add<NineSlice>({.at = bubble, .z = 40, .name = "teach_tip_bg"}, "Teach_TipBg.png", Size(width, height));
  // The body runs from 20 above the bottom to 9 below the top, so its middle is (height + 11) / 2:
  // 55.5 for a height of 100.
  tipBubble_->AddChild(text, {.at = {width / 2, (height + 11) / 2}, .name = "teacher_tip_title"});
  bg.RemoveChildByName("teach_round_spr");
  bg.RemoveChildByName("teach_head_spr");
  auto* round = bg.Add<Sprite>({.at = ring, .z = 41, .name = "teach_round_spr"}, "Teach_Round.png");
  round->RunAction(Pulse(0.6F, 1, 0.6F, 0.6F));
  // Gives the ring the scale its pulse starts from; otherwise the first growth would begin at full
  // size.
  round->SetScale(0.6F);
  auto* finger = bg.Add<Sprite>({.at = ring + Vec2(30, -30), .z = 42, .anchor = {0.2F, 0.8F}, .name = "teach_head_spr"},
                                addImgFile("OtherImage.bundle/OtherImg/TeachGame_Fingle.png"));
  finger->RunAction(Pulse(1, 2, 0.6F, 0.3F));
}

void CuesInfoLayer::RemoveTeachPointer() {
  Background().RemoveChildByName("teach_round_spr");
  Background().RemoveChildByName("teach_head_spr");
}

// Locks the tagged buttons except the one the tour is about, and the close button too. The loop
// needs the tags from kSell to kRepair to be consecutive numbers.
void CuesInfoLayer::begainTeach() {
  const int keep = teach_ == TECHTYPE::Upgrade ? kLevelUp : teach_ == TECHTYPE::ChangeSkin ? kAdjust : 0;
  for (int tag = kSell; tag <= kRepair; ++tag)
    if (tag != keep) setEnabledByTag(tag, false);
  CloseButton().SetEnabled(false);
}

// Callers must set teach_ to None first; otherwise updaMenuState calls begainTeach and locks the
// buttons again.
void CuesInfoLayer::finshTeach() {
  updaMenuState(cueId_);
  CloseButton().SetEnabled(true);
}

void CuesInfoLayer::ShowTechSkinHead() {
  // Narrow, over the radar's triangle above the adjust button: the rest of the window is words and the cue's picture.
  ShowTeachPointer({650, 57}, "KEY_TECHCHANGESKIN_TIP2", {650, 200}, 250);
  // Needed here because the rise has already refreshed the buttons with teach_ still unset, so
  // none of them is locked yet.
  begainTeach();
}
