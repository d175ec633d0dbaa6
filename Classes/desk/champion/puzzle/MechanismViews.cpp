/*
 * Draws a puzzle's mechanisms from their current state and plays their effects. Each update builds
 * the pictures that are lacking and sets them afresh from GetMechViewInfo, so no mechanism state
 * is stored here. The pictures in views_ are matched to mechanisms by index and keep the kind they
 * were built with, so CleanPuzzleMechanisms has to run before a different set of mechanisms is
 * shown. The marks for hidden balls belong to the desk's screen and are only moved, repainted,
 * shown or hidden from here.
 */
#include "desk/champion/puzzle/MechanismViews.h"

#include <fmt/format.h>

#include "Tool/AnimatePacker.h"
#include "desk/view/DeskLayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "framework/ui/UiKit.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"

using namespace engine;

namespace {

// The widths of the pictures' shapes.
constexpr float kStarWidth = 55;
constexpr float kPadWidth = 200;
constexpr float kCushionGlowWidth = 35;
constexpr std::string_view kPadRing = "PushAction";
constexpr int kCushionGlowTag = 1;

ActionRef Play(std::string_view name) { return AnimatePacker::getInstance()->getAnimate(name); }

// The same picture serves both states: a pad that is off is faint with its ring turning, one that
// is on is opaque without the ring. A view 100 wide gives a scale of 100 / 200 = 0.5.
void ShowPushSwitch(PictureNode& pad, const MechViewInfo& view) {
  pad.SetPicture(fmt::format("Cp_Push_{}_On.png", view.colour));
  pad.Place({.scale = view.size.width / kPadWidth, .opacity = view.on ? kOpaque : 60});
  pad.FindChild(kPadRing)->SetVisible(!view.on);
}

void ShowCushionSwitch(PictureNode& strip, const MechViewInfo& view) {
  strip.Place({.size = view.size, .rotation = view.rotation, .visible = true});
  Node& glow = *strip.FindChildByTag(kCushionGlowTag);
  // As a child the glow turns with the strip, but it must be stretched separately: a strip 70 wide
  // scales the glow by 70 / 35 = 2.
  glow.SetScaleX(view.size.width / kCushionGlowWidth);
  glow.SetPosition(view.size.Center() + Vec2(0, glow.GetHeight() / 2));
}

// Being on reads the other way round from the push pad: it takes the picture named Off, dimmed to
// 120.
void ShowDoubleSwitch(PictureNode& pad, const MechViewInfo& view) {
  pad.SetPicture(fmt::format("Cp_Double_{}_{}.png", view.colour, view.on ? "Off" : "On"));
  pad.Place({.scale = view.size.width / kPadWidth, .opacity = view.on ? 120 : kOpaque});
}

void Show(PictureNode& node, HeroMechanismType type, const MechViewInfo& view) {
  node.Place({.at = view.position, .visible = view.valid && !view.hidden});
  switch (type) {
    case HeroMechanismType::Star:
      return node.SetScale(view.size.width / kStarWidth);
    case HeroMechanismType::Push:
      return ShowPushSwitch(node, view);
    case HeroMechanismType::Boundary:
      return ShowCushionSwitch(node, view);
    case HeroMechanismType::Hole:
      return node.SetScale(view.scale);
    case HeroMechanismType::Double:
      return ShowDoubleSwitch(node, view);
  }
}

}  // namespace

void MechanismViews::UpDataPuzzleMechanisms() {
  const CHeroMechanisms* mechanisms = desk_.Rules().GetHeroMechanisms();
  if (!mechanisms) return;
  // Must stay after the null check, as MarkHiddenBalls uses the mechanisms without testing them.
  MarkHiddenBalls();
  for (unsigned i = 0; i < mechanisms->GetMechanismCount(); ++i) {
    const CHeroMechanismBase& mechanism = *mechanisms->GetMechanismByIndex(i);
    // Views are added in index order, so i equals the size only when this mechanism has no picture
    // yet.
    if (i == views_.size()) views_.push_back(AddView(mechanism.GetType()));
    Show(*views_[i], mechanism.GetType(), GetMechViewInfo(desk_.Rules(), mechanism));
  }
}

void MechanismViews::MarkHiddenBalls() {
  const PoolBaseEx& rules = desk_.Rules();
  for (const auto& [ball, role] : desk_.Puzzle().roles) {
    Sprite& mark = *desk_.Screen().roleMarks[ball];
    // Hidden means off the real table while the mechanisms still hold the ball as virtually on it.
    // Even then notDrawn can withhold the mark.
    const bool hidden = !rules.GetKqGameBase()->IsBallOnPool(ball) && rules.GetHeroMechanisms()->IsVirtualOnPool(ball);
    mark.Place({.at = rules.GetBallViewPos(ball), .visible = hidden && !desk_.Puzzle().notDrawn.contains(ball)});
    if (hidden) mark.SetPicture(fmt::format("Desk_Aim_{}Ball_Big.png", static_cast<int>(role)));
  }
}

PictureNode* MechanismViews::AddView(HeroMechanismType type) {
  if (type == HeroMechanismType::Hole) return Add<Sprite>({}, "Cp_Hole_On.png");
  if (type == HeroMechanismType::Double) return Add<Sprite>({}, "Cp_Double_0_Off.png");
  if (type == HeroMechanismType::Star) {
    auto* star = Add<Sprite>({.z = 1}, "CpStarRotation (1).png");
    star->RunAction(act::Forever(Play("CpStarRotation")));
    return star;
  }
  if (type == HeroMechanismType::Push) {
    auto* pad = Add<Sprite>({}, "Cp_Push_0_On.png");
    // ShowPushSwitch finds the ring by this name. {100, 100} is the middle of the 200-wide pad,
    // and 30 degrees every 0.1 seconds makes a full turn in 1.2 seconds.
    pad->Add<Sprite>({.at = {100, 100}, .name = kPadRing, .scale = 1.2F}, "Cp_Push_Action.png")
        ->RunAction(act::Forever(act::RotateBy(0.1F, 30)));
    return pad;
  }
  // Whatever type was not handled above ends up as a cushion strip, so a new type needs its own
  // branch.
  auto* strip = Add<NineSlice>({}, "Cp_Boundry_On.png");
  strip->Add<Sprite>({.tag = kCushionGlowTag}, "CpBoundry (1).png")->RunAction(act::Forever(Play("CpBoundry")));
  return strip;
}

void MechanismViews::CleanPuzzleMechanisms() {
  for (Sprite* mark : desk_.Screen().roleMarks) mark->SetVisible(false);
  RemoveAllChildren();
  // These are bare pointers to the children just removed; if they stayed, the next update would
  // draw through dangling pointers.
  views_.clear();
}

void MechanismViews::ShowTriggered(const CHeroMechanismBase& mechanism) {
  const MechViewInfo view = GetMechViewInfo(desk_.Rules(), mechanism);
  if (mechanism.GetType() == HeroMechanismType::Star) {
    Burst(view.position,
          {"OtherImage.bundle/Particle/Cp_Star_Quad.plist", "OtherImage.bundle/Particle/Cp_Star_Round.plist"});
    PlaySound("Sound.bundle/CpStar.mp3");
  } else if (mechanism.GetType() == HeroMechanismType::Hole) {
    Burst(view.position,
          {"OtherImage.bundle/Particle/Cp_Hole_Star.plist", "OtherImage.bundle/Particle/Cp_Hole_Round.plist"});
  } else if (mechanism.GetType() == HeroMechanismType::Boundary) {
    // A separate node blinks over the strip, because the strip itself is set visible again by
    // every update.
    Add<NineSlice>({.at = view.position, .rotation = view.rotation}, "Cp_Boundry_Off.png", view.size)
        ->RunAction(act::Sequence(act::Blink(0.3F, 3), act::RemoveSelf()));
    Burst(view.position,
          {"OtherImage.bundle/Particle/Cp_Boundry_Star1.plist", "OtherImage.bundle/Particle/Cp_Boundry_Star2.plist",
           "OtherImage.bundle/Particle/Cp_Boundry_Round.plist"});
  }
}

void MechanismViews::Burst(Vec2 place, std::initializer_list<const char*> particleFiles) {
  for (const char* file : particleFiles) {
    // The emitters hang on the desk, not on this node, so CleanPuzzleMechanisms does not cut a
    // burst short. Each removes itself after a second.
    desk_.Add<ParticleEmitter>({.at = place, .z = 100, .scale = 0.6F}, file)
        ->RunAction(act::Sequence(act::Delay(1), act::RemoveSelf()));
  }
}

void MechanismViews::ShowTeleport(VectorF2 from, VectorF2 to) {
  Add<Sprite>({.at = desk_.Rules().PhyPointToViewPoint(from)}, "CpEventHide (1).png")
      ->RunAction(act::Sequence(Play("CpEventHide"), act::RemoveSelf()));
  Add<Sprite>({.at = desk_.Rules().PhyPointToViewPoint(to)}, "CpEventShow (1).png")
      ->RunAction(act::Sequence(Play("CpEventShow"), act::RemoveSelf()));
}
