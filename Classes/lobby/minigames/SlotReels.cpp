/*
 * Turns three tall strips of symbols behind a clipping window and brings them to rest on a chosen
 * pattern. A spin starts with machineStartRoll, which loops each strip until haveResut picks the
 * stop symbols and sets one timer per reel. Each timer replaces the loop with a slowing run to the
 * strip's end and on to the stop symbol. The right reel then reports the multiplier to the
 * machine, so haveResut must follow every start or the reels turn on.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "framework/ui/UiKit.h"
#include "lobby/minigames/SlotsMachine.h"

using namespace engine;
using namespace engine::act;

namespace slots {
namespace {

constexpr Vec2 kWindow{-238, -96};  // The reels' window, from the design centre.
constexpr Size kWindowSize{360, 120};
constexpr std::array<float, 3> kReelX{0, 117, 234};  // In the window.
constexpr float kSymbolX = 61;
constexpr float kRollSeconds = 0.1f;   // A symbol's time while rolling.
constexpr float kSlowSeconds = 0.11f;  // While slowing down to the wrap.
constexpr float kStopSeconds = 0.12f;  // While settling on the stop symbol.
constexpr float kEaseRate = 0.9f;

const Random kPlatformRandom = [] { return lrand48(); };

}  // namespace

// The reels stand in a clipping window, so their base is the window's bottom: a reel shows symbol k at -k pitches.
void ScrollBar::Init(SlotsMachine& machine) {
  machine_ = &machine;
  baseY_ = 0;
  auto* window = Add<Node>({.at = DesignCenter() + kWindow, .name = "Slots_Reels", .size = kWindowSize});
  window->SetClipsToBounds(true);
  for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
    Node* node = window->Add<Node>({.at = {kReelX[reel], baseY_},
                                    .name = fmt::format("Slots_Reel_{}", reel),
                                    .tag = kLeftReelTag + static_cast<int>(reel),
                                    .size = {122, kPitch * (kSymbols + 1)}});
    // Symbol 0 is drawn again as an eighth picture, so the strip looks the same at its end as at
    // its start and the jump back cannot be seen.
    for (int j = 0; j <= kSymbols; ++j)
      node->Add<Sprite>({.at = {kSymbolX, static_cast<float>(j) * kPitch + kPitch / 2}},
                        fmt::format("Slots_ball_{}.png", j % kSymbols));
    reels_[reel] = node;
  }
  setInitialBall();
}

void ScrollBar::setStopBall(int multiplier) { stops_ = PatternFor(multiplier, kPlatformRandom); }

void ScrollBar::setInitialBall() {
  setStopBall(0);
  for (int reel = 0; reel < 3; ++reel) Reel(reel).SetY(YShowing(stops_[static_cast<std::size_t>(reel)]));
}

void ScrollBar::machineStartRoll() {
  for (int reel = 0; reel < 3; ++reel) {
    Node& node = Reel(reel);
    const float x = node.GetX();
    // Whole pitches already passed: at y = -250 this is 2, so the first run to the wrap takes 5 ×
    // 0.1 = 0.5 s.
    const int shown = static_cast<int>((baseY_ - node.GetY()) / kPitch);
    const Vec2 top{x, baseY_};
    node.StopAllActions();
    node.RunAction(
        Sequence(MoveTo(static_cast<float>(kSymbols - shown) * kRollSeconds, {x, WrapY()}), Call([&node, top] {
                   // One lap is 7 pitches in 0.7 s. The lambda's node refers to the reel itself,
                   // so it stays valid after this loop has moved on.
                   node.RunAction(Forever(act::Place(top), MoveBy(kSymbols * kRollSeconds, {0, -kSymbols * kPitch})),
                                  kRollTag);
                 })),
        kRollTag);
  }
}

void ScrollBar::haveResut(int multiplier) {
  multiplier_ = multiplier;
  setStopBall(multiplier);
  stoppedReels_ = 0;
  for (int reel = 0; reel < 3; ++reel)
    After(fmt::format("stopReel{}", reel), 2 + static_cast<float>(reel), [this, reel] { startDecelerate(reel); });
}

void ScrollBar::startDecelerate(int reel) {
  ++stoppedReels_;
  Node& node = Reel(reel);
  node.StopAllActions();
  const float x = node.GetX();
  const int stop = stops_[static_cast<std::size_t>(reel)];
  // Pitches left before the wrap, with fractions: at y = -600 it is (-600 + 840) / 120 = 2, which
  // takes 0.22 s.
  const float remaining = (node.GetY() - WrapY()) / kPitch;
  std::vector<ActionRef> steps{Ease(ease::In(kEaseRate), MoveTo(remaining * kSlowSeconds, {x, WrapY()}))};
  // Symbol 0 already shows at the wrap, so it needs no second run.
  if (stop != 0) {
    steps.push_back(act::Place({x, baseY_}));
    steps.push_back(Ease(ease::In(kEaseRate),
                         MoveBy(static_cast<float>(stop) * kStopSeconds, {0, -static_cast<float>(stop) * kPitch})));
  }
  steps.push_back(Call([this, reel] { OnReelStopped(reel); }));
  node.RunAction(Sequence(std::move(steps)));
}

void ScrollBar::OnReelStopped(int reel) {
  PlaySound("Sound.bundle/Small_Stop.mp3");
  // Sets the exact place, free of rounding from the moves; for symbol 0 it also brings the strip
  // from the wrap back to its base.
  Reel(reel).SetY(YShowing(stops_[static_cast<std::size_t>(reel)]));
  if (Reel(reel).GetTag() == kLeftReelTag + 2) machine_->gotResult(multiplier_);
}

}  // namespace slots
