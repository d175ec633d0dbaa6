/*
 * Plays the snooker celebrations as chains of timed actions on nodes that remove themselves.
 * ShowBreak compares the old and new break to pick a sound or the century show, then pops up the
 * number. The century and maximum shows each hang their whole timetable on their banner, whose
 * later steps start and end the other effects. The fireworks are the exception: each launcher sets
 * its own timer again after a shot, so they go on until StopFireworks cancels the timers and
 * clears the shared list.
 */
#include "desk/feats/SnookerShow.h"

#include "engine/particles/ParticleEmitter.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kHalfCentury = 50;
constexpr int kCentury = 100;
// From back to front: petals and fireworks pass over the number but stay behind the banners, and
// the lights lie over everything.
enum Depth { kNumberZ, kParticleZ, kBannerZ, kLightZ };

struct BreakLook {
  const char* digits;
  Size cell;
  const char* badge;
};

// The limits themselves belong to the higher look: 49 gets the first, 50 the second and 100 the
// third.
BreakLook LookOf(int points) {
  if (points >= kCentury) {
    return {"OtherImage.bundle/Num/Desk_Snooker_Score_Num_3.png", {57, 80}, "Desk_Snooker_ScoreAc_3.png"};
  }
  if (points >= kHalfCentury) {
    return {"OtherImage.bundle/Num/Desk_Snooker_Score_Num_2.png", {52, 72}, "Desk_Snooker_ScoreAc_2.png"};
  }
  return {"OtherImage.bundle/Num/Desk_Snooker_Score_Num_1.png", {47, 64}, "Desk_Snooker_ScoreAc_1.png"};
}

// Each fires into its own part of the sky, given from the screen's centre.
constexpr struct {
  const char* timer;
  Rect sky;
} kLaunchers[] = {
    {"PrefectFireEffect1", {-480, -80, 350, 300}},
    {"PrefectFireEffect2", {-130, 50, 300, 170}},
    {"PrefectFireEffect3", {170, -80, 310, 300}},
};

int RandomBelow(int limit) { return static_cast<int>(lrand48() % limit); }
// Whole tenths below limit / 10: a limit of 10 gives 0 to 0.9, and 30 gives 0 to 2.9.
float RandomTenths(int limit) { return static_cast<float>(RandomBelow(limit)) / 10; }

}  // namespace

void SnookerShow::ShowBreak(int before, int points, Vec2 place) {
  // Each celebration comes once, on the shot that crosses its limit: 48 to 55 plays the sound for
  // 50, and 55 to 62 plays nothing. The century is tested first, so a step across both limits
  // shows just the higher one.
  if (before < kCentury && points >= kCentury) {
    ShowCentury();
  } else if (before < kHalfCentury && points >= kHalfCentury) {
    PlaySound("Sound.bundle/SnSocre50.mp3");
  }
  // A break that is back at zero shows no number.
  if (points > 0) ShowNumber(points, place);
}

void SnookerShow::ShowNumber(int points, Vec2 place) {
  const BreakLook look = LookOf(points);
  auto* number = Add<DigitLabel>({.at = place, .z = kNumberZ, .anchor = anchor::kCenter, .scale = 0.1F},
                                 std::to_string(points), addImgFile(look.digits), look.cell);
  // As a child of the number, the badge grows with it and goes when it is removed.
  number->Add<Sprite>({.at = {number->GetWidth() / 2, number->GetHeight() + 4}, .anchor = anchor::kBottom}, look.badge);
  number->RunAction(
      act::Sequence(act::ScaleTo(0.3F, 1.2F), act::ScaleTo(0.1F, 1), act::Delay(0.4F), act::RemoveSelf()));
}

void SnookerShow::ShowCentury() {
  PlaySound("Sound.bundle/SnSocre100.mp3");
  // One parent for all the petals, so that a single removal ends every emitter, including those
  // DropFromAbove adds later.
  Node* petals = Add<Node>({.z = kParticleZ});
  auto* banner = Add<Sprite>({.at = DesignCenter() + Vec2(0, -200), .z = kBannerZ, .scale = 0.8F, .opacity = 0},
                             addImgFile("OtherImage.bundle/OtherImg/Snooker_Score_100.png"));
  ThrowFromSides(*petals);
  // The fades and the wait add up to 3 seconds (0.6 + 1.8 + 0.6), the same as the move, so the
  // banner is gone from sight just as it stops. Keep the two equal.
  const ActionRef rise = act::Spawn(act::MoveTo(3, DesignCenter() + Vec2(0, 140)),
                                    act::Sequence(act::FadeIn(0.6F), act::Delay(1.8F), act::FadeOut(0.6F)));
  // The banner stays for 3 more seconds, unseen, to time the removal of the petals. The petals
  // must outlive the call at 0.4 seconds, which still uses the pointer.
  banner->RunAction(act::Sequence(act::Delay(0.4F), act::Call([this, petals] { DropFromAbove(*petals); }), rise,
                                  act::Delay(3), act::Call([petals] { petals->RemoveFromParent(); }),
                                  act::RemoveSelf()));
}

void SnookerShow::ThrowFromSides(Node& petals) {
  const Vec2 left{0, 0}, right{DesignSize().width, 0};
  petals.Add<ParticleEmitter>({.at = left}, "OtherImage.bundle/Particle/Snooker_Cherry_Left.plist");
  petals.Add<ParticleEmitter>({.at = right}, "OtherImage.bundle/Particle/Snooker_Cherry_Right.plist");
  petals.Add<ParticleEmitter>({.at = right / 2, .z = 1}, "OtherImage.bundle/Particle/Snooker_Colored.plist");
  petals.Add<ParticleEmitter>({.at = left}, "OtherImage.bundle/Particle/Snooker_Flowers_Left.plist");
  petals.Add<ParticleEmitter>({.at = right}, "OtherImage.bundle/Particle/Snooker_Flowers_Right.plist");
}

void SnookerShow::DropFromAbove(Node& petals) {
  for (const char* file : {"OtherImage.bundle/Particle/Snooker_Cherry_Center.plist",
                           "OtherImage.bundle/Particle/Snooker_Flowers_Center.plist"}) {
    // Two files at two places each make four emitters along the top edge.
    for (const int x : {-120, 130}) petals.Add<ParticleEmitter>({.at = DesignRect::top() + Vec2(x, 0)}, file);
  }
}

void SnookerShow::ShowMaximumBreak() {
  // The sheets are loaded before the banner starts, since ShowSpotlights and ShowHalo later ask
  // for their frames by name.
  addListFile("NormalTex.bundle/AnimationRes/SnookerLight1.plist");
  addListFile("NormalTex.bundle/AnimationRes/SnookerLight2.plist");
  PlaySound("Sound.bundle/SnSocre147.mp3");
  auto* banner = Add<Sprite>({.at = DesignCenter(), .z = kBannerZ, .scale = 2},
                             addImgFile("OtherImage.bundle/OtherImg/Snooker_Score_147.png"));
  // The spotlights come at 0.5 seconds, the halo at 1.0 and the fireworks at 1.8, which then get
  // 10 seconds. StopFireworks is called from this sequence alone, so stopping the banner early
  // would leave the launchers firing.
  banner->RunAction(act::Sequence(act::ScaleTo(0.3F, 0.8F), act::ScaleTo(0.1F, 1.2F), act::ScaleTo(0.1F, 1),
                                  act::Call([this] { ShowSpotlights(); }), act::Delay(0.5F),
                                  act::Call([this] { ShowHalo(); }), act::Delay(0.8F),
                                  act::Call([this] { StartFireworks(); }), act::Delay(10),
                                  act::Call([this] { StopFireworks(); }), act::RemoveSelf()));
}

void SnookerShow::ShowSpotlights() {
  for (const int x : {-290, 290}) {
    auto* light = Add<Sprite>({.at = DesignCenter() + Vec2(x, -114), .z = kLightZ});
    // One picture serves both sides; the left light is the mirrored one.
    light->SetFlippedX(x < 0);
    light->RunAction(act::Sequence(act::Animate(FrameRun("SnookerLight1 (%d).png", 1, 8, 0.06F)), act::RemoveSelf()));
  }
}

void SnookerShow::ShowHalo() {
  const ActionRef flash =
      act::Sequence(act::Animate(FrameRun("SnookerLight2 (%d).png", 1, 29, 0.05F)), act::Delay(0.2F));
  // One flash takes 1.65 seconds (29 frames of 0.05 and a rest of 0.2), so five last 8.25 and end
  // before the fireworks do.
  Add<Sprite>({.at = DesignCenter(), .z = kLightZ, .scale = 2})
      ->RunAction(act::Sequence(act::Repeat(5, flash), act::RemoveSelf()));
}

void SnookerShow::StartFireworks() {
  for (std::size_t launcher = 0; launcher < std::size(kLaunchers); ++launcher) {
    // Each launcher has a timer name of its own, so the three run side by side. The random first
    // wait keeps them from firing in step.
    After(kLaunchers[launcher].timer, RandomTenths(10), [this, launcher] { PrefectFireEffect(launcher); });
  }
}

void SnookerShow::PrefectFireEffect(std::size_t launcher) {
  // Two random fractions pick a point within this launcher's part of the sky.
  const Vec2 place = DesignCenter() + kLaunchers[launcher].sky.At({drand48(), drand48()});
  fireworks_.push_back(
      Add<ParticleEmitter>({.at = place, .z = kParticleZ},
                           FormatText("OtherImage.bundle/Particle/Snooker_Fireworks_%d.plist", 1 + RandomBelow(9))));
  PlaySound(FormatText("Sound.bundle/sfx_firework_%d.mp3", RandomBelow(4)));
  // Sets its own timer again, 0 to 2.9 seconds ahead, so the launcher never ends by itself.
  After(kLaunchers[launcher].timer, RandomTenths(30), [this, launcher] { PrefectFireEffect(launcher); });
}

void SnookerShow::StopFireworks() {
  // The timers go first, so that no launcher can fire again and fill the list after it has been
  // emptied.
  for (const auto& launcher : kLaunchers) CancelTimer(launcher.timer);
  // The exchange empties the list, so no pointers to removed emitters are left for a later show.
  for (Node* firework : std::exchange(fireworks_, {})) firework->RemoveFromParent();
}
