/*
 * Builds the two repair windows, one for a broken cue and one for a cue still in use, and carries
 * a repair from the button to its result. A cue with a gem price is offered three periods; other
 * cues get one coin price and an auto-repair box. Both windows send the request through
 * RequestRepair, which puts up a wait dialog. The answer arrives later as a notification, and
 * FinishRepair turns it into a closed window and a tip. The chosen period is kept in period_ as a
 * check box tag, so it is converted to an index before a price is read.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "shop/cues/CueDialogs.h"
#include "shop/cues/CuePicture.h"
#include "shop/cues/CueRules.h"
#include "shop/effects/CueEffect.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kWaitTag[] = "MODEAL_TAG_LOAD_REPAIRCUE";
constexpr char kTipTag[] = "MODEAL_TAG_TIP_REPAIRTIP";
// Indexed by period 0 to 2, in step with gemRepairPrices: index 1 means seven days at
// gemRepairPrices[1]. Changing the order here would show a price per day that belongs to another
// period.
constexpr std::array<int, 3> kDays = {1, 7, 30};
constexpr Size kButton{220, 100};
constexpr Color kGrey{150, 160, 180};
constexpr Color kBlue{136, 189, 239};
// The order must match Column() and kRepairedColours, because BuildComparison and ShowComparison
// use one row index for all three.
constexpr std::array<const char*, 3> kNames = {"KEY_GAMESTORE_FORCE", "KEY_GAMESTORE_SPIN", "KEY_GAMESTORE_GUIDELINE"};
constexpr std::array<Color, 3> kRepairedColours = {Color(102, 102, 255), Color(156, 255, 12), Color(3, 214, 255)};

// Decides which form a window takes. The test is on the purchase price in gems, not on the repair
// prices.
bool IsGemCue(const PropTypeInfoEX& cue) { return cue.gemPrice >= 1; }

// Column 0 is force, 1 is spin, and every other value falls through to the aim line, so callers
// keep to 0 to 2.
std::uint16_t Column(const CueAttributes& attributes, std::size_t column) {
  return column == 0 ? attributes.force : column == 1 ? attributes.spin : attributes.aimLine;
}

void OpenRecharge(RechargeType type) {
  // Does nothing when no recharge port is registered, so the player then stays in the repair
  // window.
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, true);
}

void ShowFailure() { TipDlg::showTipDlg(kTipTag, "KEY_GAMSESTORE_REPIARFAIL", Tips_Type::Info); }

// The same for both dialogs.
void RequestRepair(int cue, bool byCoins, int period) {
  // Prices are read again at the press instead of being taken from the labels. Paying by coins
  // ignores `period`, so the coin forms may pass whatever period_ holds; paying by gems needs an
  // index from 0 to 2.
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return;
  if (byCoins) {
    // Coins must still cover the server's minimum after paying: with a price of 500 and a minimum
    // of 1000, 1500 coins pass and 1499 open the recharge window. Gems have no such reserve, and
    // an exact amount is enough.
    if (UserDoc().getuserInfo().coins - record->coinRepairPrice < GameData().ServerGetMinCoin())
      return OpenRecharge(RechargeType::Coins);
  } else if (UserDoc().GetUserPropCount(prop::kGems) < record->gemRepairPrices[static_cast<std::size_t>(period)]) {
    return OpenRecharge(RechargeType::Gems);
  }
  // The second argument counts periods from 1, so the 30-day box, index 2, is sent as 3, while a
  // coin repair sends 1. A request that cannot be sent shows the failure tip at once and no wait
  // dialog.
  if (!GameData().ServerRepairProp(cue, byCoins ? 1 : period + 1, byCoins)) return ShowFailure();
  // The failure tip is a free function, so the wait dialog can call it even after the repair
  // window has been closed.
  LoadDlg::ShowLoadDlg(kWaitTag, "KEY_LOAD_CUEREAPIR", 10, &ShowFailure, 5);
}

// Closes the dialog on a result and tells how it went. A result that is not JSON leaves it open.
void FinishRepair(ModalLayerEx& dialog, const std::string& name, const Value& value) {
  const Json::Value result = json::Parse(value.AsString());
  if (result.isNull()) return;
  // An answer without a code counts as a failure, since -1 is not 0.
  const int code = json::IntMember(result, "code").value_or(-1);
  // Only the repair's own result reports a repair; the store's results are of other purchases.
  if (name != "Notification_CueRepairResult" && code == 0) return;
  // Reached by either outcome of the repair and by a failed store result. For example,
  // Notification_GemResult with code 3 ends the wait, closes the window and shows the failure tip,
  // while the same notification with code 0 has already returned above.
  ModalManager::getInstance()->RemoveModalLayer(kWaitTag);
  dialog.CloseWindow();
  TipDlg::showTipDlg(
      kTipTag,
      name == "Notification_CueRepairResult" && code == 0 ? "KEY_GAMESTOR_REPAIRSUCESS" : "KEY_GAMSESTORE_REPIARFAIL",
      Tips_Type::Info);
}

// FinishRepair tells these notifications apart by name, so a name added here must be considered
// there too.
void ObserveResults(Notification& observer) {
  for (const char* name : {"Notification_CueRepairResult", "Notification_CoinResult", "Notification_GemResult"})
    observer.AddObNotification(name);
}

// An icon and a price on a yellow button, centred together.
MenuItemSpriteEx* AddPriceButton(Menu& menu, Vec2 at, int tag, std::string_view icon, std::int64_t price,
                                 std::string_view separator, float fontSize, bool disabledPicture,
                                 MenuItemSpriteEx::Callback callback, Label** label, Node** iconNode) {
  // The icon and the price are children of the button's face and go out through `label` and
  // `iconNode`, which are written unconditionally and must not be null. They have no position yet:
  // the caller has to run CentrePrice, directly or through ShowPeriod.
  const auto face = Create<Node>();
  face->SetContentSize(kButton);
  auto* picture = face->Add<Sprite>({.name = "REPAIR_PRICE_ICON"}, icon);
  auto* text =
      face->Add<Label>({.name = "REPAIR_PRICE"}, JxTool::MoneyToString(static_cast<std::uint64_t>(price), separator),
                       TextStyle{.font = kNumberFont, .size = fontSize, .shadow = {Color(0, 0, 0, 150)}});
  auto button =
      MenuItemSpriteEx::create("Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png",
                               disabledPicture ? "Common_Bt_Enable.png" : "", std::move(callback), kButton, face);
  // The tag is how the windows' shared menu handler knows which button was pressed; the name is
  // derived from the same tag.
  button->SetTag(tag);
  button->SetName(fmt::format("REPAIR_BUTTON_{}", tag));
  button->SetPosition(at);
  *label = text;
  *iconNode = picture;
  return menu.AddChild(button);
}

// Centres icon, gap of 3 and price about x = 110, half the width of kButton. With an icon 40 wide
// and a price 77 wide the row takes 120, so the icon starts at 50 and the price at 93, ending at
// 170. It must run again whenever the price text changes, because the width changes with it.
void CentrePrice(Node& icon, Node& label) {
  const float iconWidth = icon.GetBoundingBox().width;
  const float left = 110 - (iconWidth + label.GetBoundingBox().width + 3) / 2;
  icon.SetAnchor(anchor::kLeft);
  icon.SetPosition({left, 50});
  label.SetAnchor(anchor::kLeft);
  label.SetPosition({left + iconWidth + 3, 50});
}

// The tag is also part of the name, because one window finds its boxes by tag and the other by
// name.
CheckBox* AddPeriodBox(Node& parent, Vec2 at, int tag, int days, Handler<CheckBox> onChanged) {
  auto* box = parent.Add<CheckBox>(
      {.at = at, .z = 3, .anchor = anchor::kLeft, .name = fmt::format("REPAIR_PERIOD_{}", tag), .tag = tag},
      "gs_singlebt_pr.png", "gs_singlebt_Nm.png", std::move(onChanged));
  box->Add<Label>({.at = {box->GetWidth() + 5, box->GetHeight() / 2}, .anchor = anchor::kLeft},
                  Loc("KEY_GAMESTORE_DAYTITLE", days), TextStyle{.font = LocFont(), .size = 22, .color = kBlue});
  // The extra 100 stretches the touch area over the day label, so a tap on the text works as well
  // as one on the box.
  box->SetTouchArea({0, 0, box->GetWidth() + 100, box->GetHeight()});
  return box;
}

CheckBox* AddAutoRepair(Node& parent, Vec2 at, Size strip, int tag, int cue, Handler<CheckBox> onChanged) {
  auto* well = parent.Add<NineSlice>({.at = at, .z = 2}, "Common_Gray_Bg.png", strip);
  auto* box = well->Add<CheckBox>({.at = {20, strip.height / 2}, .anchor = anchor::kLeft, .name = "REPAIR_AUTO"},
                                  "tp_single_bg.png", "Common_Select.png", std::move(onChanged));
  // A tag of 0 leaves the box's tag alone, for a window whose handler serves this box only.
  if (tag != 0) box->SetTag(tag);
  box->SetChecked(UserDoc().GetUserCueConfig(cue).autoRepair);
  well->Add<Label>({.at = {box->GetWidth() + 30, strip.height / 2}, .anchor = anchor::kLeft},
                   Loc("KEY_REPAIRDAMAGED_AUTOREPAIR"), TextStyle{.font = LocFont(), .size = 20, .maxWidth = 380});
  // Nearly the whole strip reacts to a tap, the label included.
  box->SetTouchArea({0, 0, strip.width - 20, box->GetHeight()});
  return box;
}

// The setting is stored as soon as the box is toggled and does not depend on a repair being
// bought.
void SaveAutoRepair(int cue, const CheckBox& box) {
  PlayButtonSound();
  UserDoc().SetCueConfig(cue, CueConfigType::AutoRepair, box.IsChecked() ? 1 : 0);
}

// The per-day label and the button's price for a period.
void ShowPeriod(const PropTypeInfoEX& record, int period, Label& perDay, Label& price, Node& icon) {
  // `period` is an index from 0 to 2, not a box tag; callers subtract kFirstPeriod first.
  const std::int64_t total = record.gemRepairPrices[static_cast<std::size_t>(period)];
  perDay.SetText(
      Loc("KEY_GAMESTOR_BTDAYTITLE", cue_rules::PricePerDay(total, kDays[static_cast<std::size_t>(period)])));
  // A negative price is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number. CentrePrice follows because the new text may be wider or narrower than the
  // last.
  price.SetText(JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(0, total)), " "));
  CentrePrice(icon, price);
}

}  // namespace

// ---- A broken cue

Ref<RepirDamaged> RepirDamaged::create(int cue) { return Create<RepirDamaged>(cue); }

// An unknown cue still gives a valid but empty window: Init returns true before any button or
// observer exists, so no handler can reach the labels that were never made.
bool RepirDamaged::Init(int cue) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return true;
  SetTitle("KEY_REPAIRDAMAGED_TITLE");
  const bool gems = IsGemCue(*record);
  // The size has to be set before the background is measured, since `width` and `top` place
  // everything that follows.
  setModelSize(gems ? Size(520, 590) : Size(520, 520));
  InnerBackground().SetVisible(false);
  NineSlice& bg = Background();
  const float width = bg.GetWidth();
  const float top = bg.GetHeight() - 95;
  BuildComparison();

  auto* line = bg.Add<Node>({.at = {width / 2, top - 150}, .z = 2});
  const TextStyle lineStyle{.font = LocFont(), .size = 20};
  auto* head = line->Add<Label>({.anchor = anchor::kLeft}, Loc("KEY_REPAIRDAMAGED_DURABILITY"), lineStyle);
  head->SetColor(kGrey);
  auto* broken = line->Add<Label>({.anchor = anchor::kLeft}, Loc("KEY_REPAIRDAMAGED_TITLE"), lineStyle);
  broken->SetColor(Color(255, 70, 60));
  auto* arrow = line->Add<Sprite>({.anchor = anchor::kLeft}, "gs_arraw_Icon.png");
  auto* repaired = line->Add<Label>({.anchor = anchor::kLeft}, Loc("KEY_REPAIRDAMAGED_REPAIR"), lineStyle);
  repaired->SetColor(Color(255, 215, 60));
  float x = 0;
  // Lays the parts out from 0 with a gap of 8, then shifts them left by half the total. Widths of
  // 60, 50, 20 and 70 give starts of 0, 68, 126 and 154 and a total of 232, so they end up at
  // -116, -48, 10 and 38 around the node's origin. The shift needs a second loop because the total
  // is known only after the first.
  for (Node* part : std::initializer_list<Node*>{head, broken, arrow, repaired}) {
    part->SetX(x);
    x += part->GetBoundingBox().width + 8;
  }
  for (Node* part : std::initializer_list<Node*>{head, broken, arrow, repaired}) part->SetX(part->GetX() - x / 2);

  auto* menu = bg.Add<Menu>({.z = 4});
  const auto press = [this](MenuItem& button) { menuCallBack(button); };
  if (!gems) {
    AddPriceButton(*menu, {width / 2, 70}, kCoinRepair, "Common_Coin_Icon.png", record->coinRepairPrice, " ", 26, false,
                   press, &price_, &priceIcon_);
    CentrePrice(*priceIcon_, *price_);
    bg.Add<Label>({.at = {width / 2, 135}, .z = 2}, Loc("KEY_GAMESTORE_ADDETC"),
                  TextStyle{.font = LocFont(), .size = 20, .color = Color(156, 255, 12)});
    AddAutoRepair(bg, {width / 2, top - 205}, {470, 50}, 0, cueId_, [this](CheckBox& box) { checkBoxCallBack(box); });
  } else {
    periods_ = bg.Add<NineSlice>({.at = {width / 2, top - 255}, .z = 2}, "Common_Gray_Bg.png", Size(470, 130));
    // The boxes stand at x = 25, 180 and 335, and their tags run on from kFirstPeriod so that a
    // tag minus kFirstPeriod is the price index.
    for (int i = 0; i < 3; ++i)
      AddPeriodBox(*periods_, {25 + 155.0F * static_cast<float>(i), 90}, kFirstPeriod + i,
                   kDays[static_cast<std::size_t>(i)], [this](CheckBox& box) { repairBoxCallBack(box); });
    auto* gem = periods_->Add<Sprite>({.at = {150, 35}, .anchor = anchor::kLeft}, "Common_Gem_Icon.png");
    perDay_ = periods_->Add<Label>(
        {.at = {gem->GetBoundingBox().MaxX() + 3, 35}, .anchor = anchor::kLeft, .name = "REPAIR_PER_DAY"}, "",
        TextStyle{.font = LocFont(), .size = 20});
    AddPriceButton(*menu, {width / 2, 70}, kGemRepair, "Common_Gem_Icon.png", record->gemRepairPrices[0], " ", 26,
                   false, press, &price_, &priceIcon_);
    // Must come after the boxes, the per-day label and the price button, because it writes to all
    // of them. It selects the one-day period and centres the price.
    updateCheckBox(kFirstPeriod);
  }
  ObserveResults(*this);
  // The catalogue's level rows come after its cues: a dialog opened in between shows them when they arrive.
  AddObNotification("Notification_StoreListUpdata");
  return true;
}

// Creates the value labels empty and leaves the numbers to ShowComparison, which can then run
// again without rebuilding the panel. The rows lie at y = 70, 45 and 20.
void RepirDamaged::BuildComparison() {
  NineSlice& bg = Background();
  auto* panel = bg.Add<NineSlice>({.at = {bg.GetWidth() / 2, bg.GetHeight() - 160}, .z = 2}, "Common_Gray_Bg.png",
                                  Size(470, 115));
  const TextStyle head{.font = LocFont(), .size = 16, .color = kGrey};
  panel->Add<Label>({.at = {255, 98}}, Loc("KEY_REPAIRDAMAGED_DAMAGED"), head);
  panel->Add<Label>({.at = {395, 98}}, Loc("KEY_REPAIRDAMAGED_REPAIR"), head);
  for (std::size_t i = 0; i < 3; ++i) {
    const float y = 70 - 25 * static_cast<float>(i);
    panel->Add<Label>({.at = {25, y}, .anchor = anchor::kLeft}, Loc(kNames[i]),
                      TextStyle{.font = LocFont(), .size = 16, .color = kGrey, .maxWidth = 160});
    broken_[i] = panel->Add<Label>({.at = {255, y}, .name = fmt::format("REPAIR_BROKEN_{}", i)}, "",
                                   TextStyle{.font = kNumberFont, .size = 18, .color = Color(255, 70, 60)});
    panel->Add<Sprite>({.at = {325, y}, .scale = 0.7F}, "gs_arraw_Icon.png");
    repaired_[i] = panel->Add<Label>({.at = {395, y}, .name = fmt::format("REPAIR_REPAIRED_{}", i)}, "",
                                     TextStyle{.font = kNumberFont, .size = 18, .color = kRepairedColours[i]});
  }
  ShowComparison();
}

void RepirDamaged::ShowComparison() {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  if (!record) return;
  const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cueId_);
  // An item entry with a count of 0 does not count as owned.
  const bool owned = item && item->count > 0;
  const CueAttributes& brokenRow = cue_rules::RowOf(*record, 0);
  // The repaired column uses the row one above the item's level, capped at 9: level 3 reads row 4,
  // and levels 8 and 9 both read row 9. A cue that is not owned reads row 0, the same row as the
  // broken column.
  const CueAttributes& repairedRow = cue_rules::RowOf(*record, owned ? std::min(item->level + 1, 9) : 0);
  for (std::size_t i = 0; i < 3; ++i) {
    broken_[i]->SetText(fmt::format("{}", Column(brokenRow, i)));
    repaired_[i]->SetText(fmt::format("{}", Column(repairedRow, i)));
  }
}

// Makes the three boxes act as a radio group. Each one is set explicitly, so tapping the chosen
// box again leaves it checked. Only the gem form may call this, since periods_ and perDay_ are not
// created for a coin cue.
void RepirDamaged::updateCheckBox(int tag) {
  for (int i = 0; i < 3; ++i)
    if (auto* box = periods_->FindChildByTag<CheckBox>(kFirstPeriod + i)) box->SetChecked(kFirstPeriod + i == tag);
  period_ = tag;
  if (const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_))
    ShowPeriod(*record, tag - kFirstPeriod, *perDay_, *price_, *priceIcon_);
}

void RepirDamaged::repairBoxCallBack(CheckBox& box) {
  PlayButtonSound();
  updateCheckBox(box.GetTag());
}

void RepirDamaged::checkBoxCallBack(CheckBox& box) { SaveAutoRepair(cueId_, box); }

void RepirDamaged::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  // Any tag other than kCoinRepair means paying by gems.
  RequestRepair(cueId_, button.GetTag() == kCoinRepair, period_ - kFirstPeriod);
}

void RepirDamaged::timeOut() { ShowFailure(); }

// A new store list only refreshes the numbers. It must return here, or FinishRepair would try to
// read it as a repair result.
void RepirDamaged::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_StoreListUpdata") return ShowComparison();
  FinishRepair(*this, name, value);
}

// ---- A usable cue

Ref<RepirCueLayer> RepirCueLayer::create(int cue) { return Create<RepirCueLayer>(cue); }

// Follows the same plan as the broken cue's window, without the comparison: the coin form adds a
// note, and the gem form shows the cue's picture, grade and name and a help button.
bool RepirCueLayer::Init(int cue) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return true;
  SetTitle("KEY_REAPIRCUE_TITLE");
  InnerBackground().SetVisible(false);
  const bool gems = IsGemCue(*record);
  setModelSize(gems ? Size(520, 490) : Size(520, 380));
  NineSlice& bg = Background();
  const float width = bg.GetWidth();
  auto* menu = bg.Add<Menu>({.z = 4});
  const auto press = [this](MenuItem& button) { menuCallBack(button); };
  if (!gems) {
    AddPriceButton(*menu, {width / 2, 65}, kCoinRepair, "Common_Coin_Icon.png", record->coinRepairPrice, ",", 26, true,
                   press, &price_, &priceIcon_);
    CentrePrice(*priceIcon_, *price_);
    bg.Add<Label>({.at = {width / 2, 130}, .z = 2}, Loc("KEY_GAMESTORE_ADDETC"),
                  TextStyle{.font = LocFont(), .size = 20, .color = Color(156, 255, 12)});
    // This box needs a real tag because checkBoxCallBack also serves the period boxes in this
    // class.
    AddAutoRepair(bg, {width / 2, 195}, {470, 70}, kAutoRepair, cueId_,
                  [this](CheckBox& box) { checkBoxCallBack(box); });
    auto* note = bg.Add<NineSlice>({.at = {width / 2, 265}, .z = 2}, "Common_Gray_Bg.png", Size(470, 50));
    note->Add<Label>({.at = {235, 25}}, Loc("KEY_REAPIRCUE_TIPS"),
                     TextStyle{.font = LocFont(), .size = 20, .color = kGrey, .maxWidth = 450});
  } else {
    auto* panel = bg.Add<NineSlice>({.at = {width / 2, 215}, .z = 2}, "Common_Gray_Bg.png", Size(470, 130));
    // The one-day and seven-day boxes share the upper row and the 30-day box sits below.
    const std::array<Vec2, 3> places = {Vec2(25, 95), Vec2(255, 95), Vec2(25, 35)};
    for (int i = 0; i < 3; ++i)
      AddPeriodBox(*panel, places[static_cast<std::size_t>(i)], kFirstPeriod + i, kDays[static_cast<std::size_t>(i)],
                   [this](CheckBox& box) { checkBoxCallBack(box); });
    auto* icon =
        bg.Add<Sprite>({.at = {85, 355}, .z = 3, .name = "REPAIR_CUE_ICON"}, JxTool::GetPropResFileName(cueId_));
    // Fits the picture to a width of 100, so one 250 wide is scaled by 0.4. The test avoids
    // dividing by zero when the picture has no width.
    if (icon->GetWidth() > 0) icon->SetScale(100 / icon->GetWidth());
    bg.Add<Sprite>({.at = {145, 380}, .z = 3, .anchor = anchor::kLeft},
                   FormatText("AttributeCues_%d.png", record->displayGrade));
    bg.Add<Label>({.at = {195, 380}, .z = 3, .anchor = anchor::kLeft}, JxTool::GetPropShowName(cueId_),
                  TextStyle{.font = LocFont(),
                            .size = 22,
                            .color = CueEffect::GetCueEffectColor(static_cast<CueLvShowType>(record->displayGrade)),
                            .outline = CueEffect::kCueNameRim,
                            .maxWidth = 260});
    auto* gem = bg.Add<Sprite>({.at = {145, 330}, .z = 3, .anchor = anchor::kLeft}, "Common_Gem_Icon.png");
    perDay_ = bg.Add<Label>(
        {.at = {gem->GetBoundingBox().MaxX() + 3, 330}, .z = 3, .anchor = anchor::kLeft, .name = "REPAIR_PER_DAY"}, "",
        TextStyle{.font = LocFont(), .size = 20});
    menu->Add<MenuItem>({.at = {410, 442}, .name = "REPAIR_HELP", .tag = kHelp}, "Common_Help_A.png",
                        "Common_Help_B.png", press);
    AddPriceButton(*menu, {width / 2, 75}, kGemRepair, "Common_Gem_Icon.png", record->gemRepairPrices[0], " ", 28, true,
                   press, &price_, &priceIcon_);
    setCheckState(kFirstPeriod);
  }
  ObserveResults(*this);
  return true;
}

// The panel that holds the boxes is not kept as a member, so they are looked up by name under the
// background. The names must stay as AddPeriodBox builds them.
void RepirCueLayer::setCheckState(int tag) {
  for (int i = 0; i < 3; ++i)
    if (auto* box = Background().FindDescendant<CheckBox>(fmt::format("REPAIR_PERIOD_{}", kFirstPeriod + i)))
      box->SetChecked(kFirstPeriod + i == tag);
  period_ = tag;
  if (const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_))
    ShowPeriod(*record, tag - kFirstPeriod, *perDay_, *price_, *priceIcon_);
}

void RepirCueLayer::checkBoxCallBack(CheckBox& box) {
  // Has to be tested first, since this tag does not stand for a period. SaveAutoRepair plays the
  // click itself, so returning before the next line avoids a second one.
  if (box.GetTag() == kAutoRepair) return SaveAutoRepair(cueId_, box);
  PlayButtonSound();
  setCheckState(box.GetTag());
}

void RepirCueLayer::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  // Help must return before the request below, which would take its tag for a repair paid in gems.
  if (button.GetTag() == kHelp) {
    CommonHelpLayer::showHelpLayer("baoshiqiugangoumai", 520, 80);
    return;
  }
  RequestRepair(cueId_, button.GetTag() == kCoinRepair, period_ - kFirstPeriod);
}

void RepirCueLayer::timeOut() { ShowFailure(); }

void RepirCueLayer::OnNotification(const std::string& name, const Value& value) { FinishRepair(*this, name, value); }
