// The table view's words: the tips at the bottom right and in the middle, and the snooker referee's panel.
#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "desk/view/NodeMoves.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr float kBriefSeconds = 2;
// The corner tip's layer stands at the origin when raised and 48 points lower when away.
constexpr Vec2 kSunk{0, -48};
constexpr float kIconRowWidth = 260;
constexpr float kIconSize = 26;
constexpr float kIconGap = 2;
constexpr float kRefereeWidth = 480;
constexpr int kRefereeZ = 100;

ActionRef Sink() { return act::Sequence(act::MoveTo(kSlideSeconds, kSunk), act::Hide()); }

void FitTipText(Label* label, const std::string& text) {
  // The full size must be set before the lines are counted, since the label may still have the
  // smaller size of its last text. Two lines then take off 2 points, three or more take off 4.
  label->SetFont(LocFont());
  label->SetFontSize(DeskScreen::CornerTip::kFontSize);
  label->SetText(text);
  const int extraLines = std::clamp(label->GetLineCount() - 1, 0, 2);
  label->SetFontSize(DeskScreen::CornerTip::kFontSize - 2.0F * static_cast<float>(extraLines));
}

// Where a label's letters are, in its parent's points: a boxed text is narrower than its box.
Rect InkBox(const Label& label) {
  const Rect box = label.GetBoundingBox();
  // The edges start crossed over, left at the far right and right at the far left. If no letter
  // has any width, they stay crossed and the result is an empty box.
  float left = box.MaxX(), right = box.MinX();
  for (const PlacedLetter& letter : label.GetLayout().letters) {
    if (letter.advance <= 0 || letter.code == U' ') continue;
    left = std::min(left, box.MinX() + letter.pen.x);
    right = std::max(right, box.MinX() + letter.pen.x + letter.advance);
  }
  return right > left ? Rect(left, box.MinY(), right - left, box.height) : Rect();
}

// Narrows the corner tip's plate to what it shows, padded, never beyond its full width or its own place.
void FitRbTipPlate(const DeskScreen::CornerTip& tip) {
  const float padding = IsTallLayout() ? 36 : 18;
  const Size full = tip.plate->GetPictureSize();
  // Starts crossed over as in InkBox, so that the first visible part sets both edges.
  float left = tip.center.x + full.width / 2, right = tip.center.x - full.width / 2;
  for (const Ref<Node>& part : tip.layer->GetChildren()) {
    // The plate is a child of the same layer and would otherwise measure itself. Hidden parts
    // don't count either, so visibility must be settled before this is called.
    if (part.Get() == tip.plate || !part->IsVisible()) continue;
    const auto* label = dynamic_cast<const Label*>(part.Get());
    const Rect box = label ? InkBox(*label) : part->GetBoundingBox();
    if (box.width <= 0) continue;
    left = std::min(left, box.MinX());
    right = std::max(right, box.MaxX());
  }
  if (right <= left) {
    tip.plate->Place({.at = tip.center, .size = full});
    return;
  }
  // With padding 18 and content from 50 left to 30 right of the centre, the edges become -68 and
  // 48: a plate 116 wide, centred 10 to the left. The full width is the limit on both sides.
  left = std::max(left - padding, tip.center.x - full.width / 2);
  right = std::min(right + padding, tip.center.x + full.width / 2);
  tip.plate->Place({.at = {(left + right) / 2, tip.center.y}, .size = Size(right - left, full.height)});
}

// An empty head takes no room.
Ref<Node> MakeRefereePanel(const std::string& head, const std::string& body) {
  const auto title = Create<Label>(head, TextStyle{.size = 20, .color = color::kYellow, .maxWidth = kRefereeWidth});
  const auto text =
      Create<Label>(body, TextStyle{.font = LocFont(), .size = 18, .align = Align::Center, .maxWidth = kRefereeWidth});
  // The strip at the top kept for the head, with a gap of 6. The body is centred in what remains,
  // and the whole panel is at least 50 high.
  const float reserved = head.empty() ? 0 : title->GetHeight() + 6;
  const float height =
      std::max(static_cast<float>(text->GetLineCount()) * (text->GetLineHeight() + 3) + 3 + reserved, 50.0F);

  auto panel = Create<NineSlice>("Desk_Snooker_Tip.png", Size(kRefereeWidth, height));
  if (!head.empty()) panel->AddChild(title, {.at = {kRefereeWidth / 2, height - reserved / 2}});
  panel->AddChild(text, {.at = {kRefereeWidth / 2, (height - reserved) / 2}});
  panel->SetCascadeColor(false);
  return panel;
}

}  // namespace

void DeskLayer::ShowBriefTip(std::string_view key) { I_ShowRbRiseTip(false, Loc(key), kBriefSeconds); }

void DeskLayer::I_ShowRbRiseTip(bool icons, const std::string& text, float seconds) {
  // Callers pass finished text rather than a key, so the turn tip is recognised by comparing with
  // its translation.
  if (text == Loc("KEY_DESK_ISSELF_TURN")) PlaySound("Sound.bundle/music-uturn.mp3");
  // Order matters: clear the old content, show the new, then raise, because raising measures the
  // visible parts to size the plate.
  ResetRbTip();
  if (icons) {
    screen_.cornerTip.ballRow->SetVisible(true);
    // With `icons` set, the text is a list of ball numbers separated by commas.
    AddTipIcons(JxTool::explodeInt(",", text));
  } else {
    screen_.cornerTip.text->SetVisible(true);
    FitTipText(screen_.cornerTip.text, text);
  }
  RaiseRbTip(seconds);
}

void DeskLayer::ResetRbTip() {
  const DeskScreen::CornerTip& tip = screen_.cornerTip;
  for (Node* part : std::initializer_list<Node*>{tip.text, tip.ballRow, tip.speaker, tip.phrase, tip.emoticon}) {
    part->SetVisible(false);
  }
  // Icons are made afresh for each tip, while the other parts are kept and only hidden.
  for (Node* icon : std::exchange(effects_.tipIcons, {})) icon->RemoveFromParent();
}

void DeskLayer::AddTipIcons(const std::vector<int>& balls) {
  // Also keeps the division below from meeting a count of zero.
  if (balls.empty()) return;
  const DeskScreen::CornerTip& tip = screen_.cornerTip;
  const bool tall = IsTallLayout();
  const Vec2 origin = tall ? tip.center + Vec2(-tip.size.width / 2, -20)
                           : tip.ballRow->GetPosition() + Vec2(tip.ballRow->GetWidth(), 0);
  // Up to 9 balls keep the full size of 26; 13 balls get 260 / 13 - 2 = 18 each, so that the row
  // stays within 260.
  const float size = std::min(kIconRowWidth / static_cast<float>(balls.size()) - kIconGap, kIconSize);
  // Sprites are placed by their centre, hence the half step before the first.
  Vec2 place = origin + Vec2((size + kIconGap) / 2, 0);
  for (const int ball : balls) {
    effects_.tipIcons.push_back(tip.layer->Add<Sprite>({.at = place, .z = 1, .scale = size / kIconSize * 0.9F},
                                                       FormatText("BallDeskLayer_BallInHole_%d.png", ball)));
    place.x += size + kIconGap;
  }
}

void DeskLayer::RaiseRbTip(float seconds) {
  FitRbTipPlate(screen_.cornerTip);
  // Whole seconds only: a tip of half a second is stored as 0, and I_HideRbRiseTip doesn't spare
  // it.
  effects_.tipSeconds = static_cast<int>(seconds);
  Node* layer = screen_.cornerTip.layer;
  layer->StopAllActions();
  layer->Place({.at = kSunk, .visible = true});
  // With no time given there is no leaving part, and the tip stays until it is hidden or replaced.
  const ActionRef leave = seconds > 0 ? act::Sequence(act::Delay(seconds), Sink()) : nullptr;
  layer->RunAction(act::Sequence(act::MoveTo(kSlideSeconds, {}), leave));
}

void DeskLayer::I_HideRbRiseTip(bool sparesTimed) {
  // `tipSeconds` is the length given to the last tip raised, not the time it has left.
  if (sparesTimed && effects_.tipSeconds >= 1) return;
  screen_.cornerTip.layer->StopAllActions();
  screen_.cornerTip.layer->RunAction(Sink());
}

void DeskLayer::I_StopCenterRiseTip() {
  StopAndHide(screen_.centerTip.panel);
  // Parks the panel below the screen, where the next tip starts its rise.
  screen_.centerTip.panel->SetPosition({DesignCenter().x, -30});
}

void DeskLayer::I_ShowCenterRiseTip(const std::string& text, float seconds) {
  I_StopCenterRiseTip();
  screen_.centerTip.text->SetText(text);
  screen_.centerTip.panel->SetVisible(true);
  const ActionRef leave = seconds > 0 ? act::Sequence(act::Delay(seconds), act::Hide()) : nullptr;
  screen_.centerTip.panel->RunAction(act::Sequence(act::MoveTo(kSlideSeconds, TableCenter() + Vec2(0, 60)), leave));
}

void DeskLayer::I_ShowSnookerDeskTip(bool withPoints, const std::vector<std::string>& keys, const std::string& name) {
  std::string head = withPoints ? Loc("KEY_SN_FOUL_STR_1") : "";
  // The points are named only when there are some and the player's name is known; otherwise the
  // head is the plain foul line.
  if (withPoints && snooker_.foulPoints != 0 && !name.empty()) {
    head += Loc("KEY_SNOOKER_FOUL_ADD", name, static_cast<int>(snooker_.foulPoints));
  }
  std::string body;
  for (const std::string& key : keys) body += Loc(key);

  // The panel slides in from 1000 above the table's centre and removes itself after its fade, so
  // no pointer to it is kept. Each call adds another panel.
  Node* panel = AddChild(MakeRefereePanel(head, body), {.at = TableCenter() + Vec2(0, 1000), .z = kRefereeZ});
  panel->RunAction(act::Sequence(act::MoveTo(kSlideSeconds, TableCenter() + Vec2(0, metrics_.scale * 180)),
                                 act::Delay(3), act::FadeOut(0.6F), act::RemoveSelf()));
}
