/*
 * Runs the dialog that sets a cue's three attributes and leads to its skins. The sliders hold the
 * current values, and built_ remembers what each showed when it was last set from the saved
 * configuration; a difference between the two is what counts as a move by the player. Buttons and
 * sliders both end in setBtState, which redraws the row. Closing stores just the moved values, and
 * notifications refresh either the ranges or the picture.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "shop/cues/CueDialogs.h"
#include "shop/cues/CuePicture.h"
#include "shop/cues/CueRules.h"

using namespace engine;

namespace {

constexpr Size kSize{830, 530};
constexpr float kPanelY = 345;
// These three tables are indexed by attribute in the same order that Column, getMinValue and
// SaveAttribute use: force, spin, aim line. Reordering one alone would label or store the wrong
// value.
constexpr std::array<const char*, 3> kNames = {"KEY_GAMESTORE_FORCE", "KEY_GAMESTORE_SPIN", "KEY_GAMESTORE_GUIDELINE"};
constexpr std::array<const char*, 3> kBars = {"gs_gre_pro_bar.png", "gs_red_pro_bar.png", "gs_blu_pro_bar.png"};
constexpr std::array<Color, 3> kColours = {Color(110, 220, 70), Color(255, 90, 80), Color(4, 209, 255)};
constexpr Color kGrey{150, 160, 180};

// Returns a reference into `attributes`, so the argument must outlive its use. Any attribute other
// than 0 or 1 means the aim line.
std::uint16_t& Column(CueAttributes& attributes, int attribute) {
  return attribute == 0 ? attributes.force : attribute == 1 ? attributes.spin : attributes.aimLine;
}

// Four corner marks around a box of `size`, centred on the node's origin.
Ref<Node> CornerMarks(Size size) {
  // One image is turned to serve all four corners, 17 points in from each edge: a box of 760 by
  // 170 puts the marks at 363 and 68 from the centre.
  auto marks = Create<Node>();
  const float x = size.width / 2 - 17;
  const float y = size.height / 2 - 17;
  const std::array<std::pair<Vec2, float>, 4> corners = {{{{-x, y}, 0}, {{-x, -y}, -90}, {{x, y}, 90}, {{x, -y}, 180}}};
  for (const auto& [at, turn] : corners) marks->Add<Sprite>({.at = at, .rotation = turn}, "gs_cue_blinframe.png");
  return marks;
}

Ref<Node> PanelFace(Size size) { return Create<NineSlice>("gs_cue_bg1.png", size); }

}  // namespace

Ref<ADJustLayer> ADJustLayer::create(int cue, bool tutorial) { return Create<ADJustLayer>(cue, tutorial); }

// The order matters: cueId_ is set before anything looks the cue up, and the rows are built before
// InitAttribute, which finds their sliders and icons by tag.
bool ADJustLayer::Init(int cue, bool tutorial) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  tutorial_ = tutorial;
  setModelSize(kSize);
  setSecBgSize({780, 415});
  SetTitle("KEY_CUEINFOLAYER_ADJUSTCUE");
  NineSlice& bg = Background();

  panelMenu_ = bg.Add<Menu>({.z = 2});
  const Size panel(760, 170);
  panelMenu_->Add<MenuItem>({.at = {bg.GetWidth() / 2, kPanelY}, .name = "ADJUST_SKIN_PANEL", .tag = kSkinPanel},
                            PanelFace(panel), PanelFace(panel), Ref<Node>(), [this](MenuItem&) { menuCallBack(); });
  auto* marks = bg.AddChild(CornerMarks(panel), Placement{.at = {bg.GetWidth() / 2, kPanelY}, .z = 12});
  marks->RunAction(act::Forever(act::ScaleTo(0.5F, 1.02F, 1.1F), act::ScaleTo(0.5F, 1, 1)));

  rowMenu_ = bg.Add<Menu>({.z = 3, .tag = kMenuTag});
  // Each part's tag is its kind's base plus the row, so row 1 has 2001 for minus, 4001 for the
  // slider and 6001 for plus. The buttons live in rowMenu_ and the other tagged parts in the
  // background, and setBtState searches each in its own parent. The rows stand at 215, 145 and 75.
  for (int i = 0; i < 3; ++i) {
    const float y = 215 - 70 * static_cast<float>(i);
    auto* box = bg.Add<NineSlice>({.at = {175, y}, .z = 2}, "Common_Gray.png", Size(270, 60));
    box->Add<Label>({.at = {15, 30}, .anchor = anchor::kLeft}, Loc(kNames[static_cast<std::size_t>(i)]),
                    TextStyle{.font = LocFont(), .size = 21, .color = kGrey, .maxWidth = 140});
    ranges_[static_cast<std::size_t>(i)] =
        box->Add<Label>({.at = {255, 30}, .anchor = anchor::kRight, .name = fmt::format("ADJUST_RANGE_{}", i)}, "",
                        TextStyle{.font = kNumberFont, .size = 20});
    rowMenu_->Add<MenuItem>({.at = {345, y}, .name = fmt::format("ADJUST_MINUS_{}", i), .tag = kMinus + i},
                            "gs_atbbt_subnm.png", "gs_atbbt_subpr.png",
                            [this](MenuItem& button) { setCallBack(button); });
    bg.Add<Sprite>({.at = {345, y}, .z = 3, .tag = kLeast + i}, "gs_min_icon.png");
    auto* slider = bg.Add<Slider>(
        {.at = {540, y - 6}, .z = 3, .name = fmt::format("ADJUST_SLIDER_{}", i), .tag = kSlider + i},
        "gs_progress_bg.png", kBars[static_cast<std::size_t>(i)], "gs_pro_bt_nm.png", "gs_pro_bt_pr.png");
    slider->SetOnChanged([this](Slider& moved) { slideCallback(moved); });
    bg.Add<Label>({.at = {540, y + 19}, .z = 3, .name = fmt::format("ADJUST_VALUE_{}", i), .tag = kValue + i}, "",
                  TextStyle{.font = kNumberFont, .size = 20, .color = kColours[static_cast<std::size_t>(i)]});
    rowMenu_->Add<MenuItem>({.at = {735, y}, .name = fmt::format("ADJUST_PLUS_{}", i), .tag = kPlus + i},
                            "gs_atbbt_addnm.png", "gs_atbbt_addpr.png",
                            [this](MenuItem& button) { setCallBack(button); });
    bg.Add<Sprite>({.at = {735, y}, .z = 3, .tag = kMost + i}, "gs_max_icon.png");
  }
  UpdateFace();
  InitAttribute();

  if (tutorial_) {
    const std::string tip = Loc("KEY_TECHCHANGESKIN_TIP3");
    // A throwaway label measures the text. The bubble is 20 wider than it but never above 620,
    // because the text's width is capped at 600.
    const float width = std::min(Create<Label>(tip, LocFont(), 22)->GetWidth(), 600.0F) + 20;
    auto* bubble = bg.Add<NineSlice>({.at = {bg.GetWidth() / 2, 490}, .z = 40, .name = "teach_tip_bg"},
                                     "Teach_TipBg.png", Size(width, 100));
    bubble->Add<Label>({.at = {width / 2, 55}, .name = "teacher_tip_title"}, tip,
                       TextStyle{.font = LocFont(), .size = 22, .color = Color(60, 40, 10), .maxWidth = 600});
    auto* round = bg.Add<Sprite>({.at = {bg.GetWidth() / 2, 350}, .z = 41, .name = "teach_round_spr", .scale = 0.6F},
                                 "Teach_Round.png");
    round->RunAction(act::Forever(act::ScaleTo(0.6F, 1), act::ScaleTo(0.6F, 0.6F)));
    auto* finger = bg.Add<Sprite>(
        {.at = Vec2(bg.GetWidth() / 2 + 30, 320), .z = 42, .anchor = {0.2F, 0.8F}, .name = "teach_head_spr"},
        addImgFile("OtherImage.bundle/OtherImg/TeachGame_Fingle.png"));
    finger->RunAction(act::Forever(act::ScaleTo(0.6F, 2), act::ScaleTo(0.3F, 1)));
    // Locks the sliders, the row buttons and the close button but not panelMenu_, so the player
    // can still touch the picture panel, whose callback ends the lesson.
    setMenuEnabed(false);
  }
  AddObNotification("Notification_ChangeSkinResult");
  // The catalogue's level rows come after its cues: a dialog opened in between widens when they arrive.
  AddObNotification("Notification_StoreListUpdata");
  return true;
}

int ADJustLayer::getMinValue(int attribute) {
  return attribute == 0 ? CueSaveConfig::kLeastForce : attribute == 1 ? CueSaveConfig::kLeastSpin : 0;
}

// The top of the range comes from the catalogue row that fits the cue's state: a usable cue of
// level 3 reads row 4, a worn one row 0. Without a record or an owned item the result is 0.
int ADJustLayer::getMaxValue(int attribute) const {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cueId_);
  const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cueId_);
  if (!record || !item || item->count <= 0) return 0;
  const bool broken = UserDoc().GetUserCueStatus(cueId_) == CueStatus::Worn;
  // Copied because RowOf returns a const reference, while Column takes one it could write through.
  CueAttributes row = cue_rules::RowOf(*record, cue_rules::AttributeRow(true, broken, item->level));
  return Column(row, attribute);
}

Slider* ADJustLayer::SliderOf(int attribute) const { return Background().FindChildByTag<Slider>(kSlider + attribute); }

// Drops any fraction, so a slider at 12.7 counts as 12 when it is shown, compared or stored.
int ADJustLayer::ValueOf(int attribute) const { return static_cast<int>(SliderOf(attribute)->GetValue()); }

void ADJustLayer::InitAttribute() { SetRanges(false); }

// Sets each row's range, value and baseline. Suppose 60 is saved and the range ends at 40: the
// slider and built_ both become 40, so nothing counts as moved and the saved 60 survives closing.
// If a wider range arrives later, an untouched row returns to 60, while one moved to 30 stays at
// 30.
void ADJustLayer::SetRanges(bool keepMoves) {
  CueAttributes saved = UserDoc().GetUserCueConfig(cueId_).attributes;
  for (int i = 0; i < 3; ++i) {
    Slider* slider = SliderOf(i);
    auto& built = built_[static_cast<std::size_t>(i)];
    // Decided before SetRange and SetValue touch the slider, since afterwards its value may no
    // longer be the one the player left.
    const bool moved = keepMoves && ValueOf(i) != built;
    const int value = moved ? ValueOf(i) : Column(saved, i);
    slider->SetRange(static_cast<float>(getMinValue(i)), static_cast<float>(getMaxValue(i)));
    slider->SetValue(static_cast<float>(value));
    // A worn cue's narrower range clamps what the slider shows; only a move of the player's is stored.
    if (!moved) built = static_cast<std::uint16_t>(ValueOf(i));
    ranges_[static_cast<std::size_t>(i)]->SetText(fmt::format("{}-{}", getMinValue(i), getMaxValue(i)));
    setBtState(i);
  }
}

// At an end of the range the button gives way to the icon in the same place. If both ends are
// equal, both icons show and neither button does.
void ADJustLayer::setBtState(int attribute) {
  const Slider* slider = SliderOf(attribute);
  const int value = ValueOf(attribute);
  const bool least = value == static_cast<int>(slider->GetMinimum());
  const bool most = value == static_cast<int>(slider->GetMaximum());
  rowMenu_->FindChildByTag(kMinus + attribute)->SetVisible(!least);
  Background().FindChildByTag(kLeast + attribute)->SetVisible(least);
  rowMenu_->FindChildByTag(kPlus + attribute)->SetVisible(!most);
  Background().FindChildByTag(kMost + attribute)->SetVisible(most);
  Background().FindChildByTag<Label>(kValue + attribute)->SetText(fmt::format("{}", value));
}

// The tag tells both direction and row: 2001 is minus for attribute 1, and 6002 is plus for
// attribute 2. A step is 1 and is skipped at the end of the range.
void ADJustLayer::setCallBack(MenuItem& button) {
  PlayButtonSound();
  const int tag = button.GetTag();
  const bool minus = tag >= kMinus && tag <= kMinus + 2;
  const int attribute = minus ? tag - kMinus : tag - kPlus;
  Slider* slider = SliderOf(attribute);
  if (minus && slider->GetValue() > slider->GetMinimum()) slider->SetValue(slider->GetValue() - 1);
  if (!minus && slider->GetValue() < slider->GetMaximum()) slider->SetValue(slider->GetValue() + 1);
  setBtState(attribute);
}

void ADJustLayer::slideCallback(Slider& slider) { setBtState(slider.GetTag() - kSlider); }

void ADJustLayer::menuCallBack() {
  PlayButtonSound();
  if (tutorial_) {
    // Cleared first, so that later touches on the panel open the skins without ending the lesson
    // again.
    tutorial_ = false;
    finshTeach();
  }
  ModalManager::getInstance()->AddModalLayer(ChangeCueSkin::create(cueId_), ChangeCueSkin::kTag);
}

void ADJustLayer::setMenuEnabed(bool enabled) {
  for (int i = 0; i < 3; ++i) SliderOf(i)->SetEnabled(enabled);
  rowMenu_->SetEnabled(enabled);
  CloseButton().SetEnabled(enabled);
}

// Undoes what Init did for the lesson: it unlocks the controls and removes the three nodes by the
// names given there, which must stay the same in both places.
void ADJustLayer::finshTeach() {
  setMenuEnabed(true);
  for (const char* name : {"teach_round_spr", "teach_head_spr", "teach_tip_bg"}) Background().RemoveChildByName(name);
}

bool ADJustLayer::bChangeAttribute() const {
  for (int i = 0; i < 3; ++i)
    if (ValueOf(i) != built_[static_cast<std::size_t>(i)]) return true;
  return false;
}

// Writes just the moved attributes, so a value that was merely cut to a narrower range does not
// replace the saved one. The type is counted up from Force, which needs the types of spin and aim
// line to follow it in that order.
void ADJustLayer::SaveAttribute() {
  for (int i = 0; i < 3; ++i)
    if (ValueOf(i) != built_[static_cast<std::size_t>(i)])
      UserDoc().SetCueConfig(cueId_, static_cast<CueConfigType>(static_cast<int>(CueConfigType::Force) + i),
                             static_cast<std::uint16_t>(ValueOf(i)));
}

void ADJustLayer::closeModelLayer() {
  GSModalLayer::closeModelLayer();
  SaveAttribute();
  // SaveAttribute leaves built_ alone, so the comparison still tells whether something was stored.
  // Sending the notification after the save lets a receiver read the new values.
  if (bChangeAttribute()) PushNotification("Notification_ChangeSkinResult", std::string());
}

void ADJustLayer::UpdateFace() {
  if (!GameData().GetPropInfo(cueId_)) return;
  // The picture sits in a holder node of its own because its effect's sprites join the picture's
  // parent; removing the holder clears both. A cue without a record returned above, keeping the
  // old picture.
  if (picture_) picture_->RemoveFromParent();
  NineSlice& bg = Background();
  picture_ = bg.Add<Node>({.z = 10, .name = "ADJUST_PICTURE"});
  AddCuePicture(*picture_, *this, cueId_, UserDoc().GetUserCueConfig(cueId_).skin, 700,
                {.at = {bg.GetWidth() / 2, kPanelY}, .name = "NAME_CUE_ICON"});
}

// A catalogue update changes ranges only, and keeps the player's moves. Any other notification
// received here redraws the picture with the skin now saved.
void ADJustLayer::OnNotification(const std::string& name, const Value& /*value*/) {
  if (name == "Notification_StoreListUpdata") return SetRanges(true);
  UpdateFace();
}
