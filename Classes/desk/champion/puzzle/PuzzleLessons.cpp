#include "desk/champion/puzzle/PuzzleLessons.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/ui/UiKit.h"

using namespace engine;
using namespace puzzle_step;

PuzzleLessons ChoosePuzzleLessons(const MapData& stage, bool hasFixedBall, std::string_view shown) {
  PuzzleLessons lessons;
  std::string countsAndSwitches, others;
  const auto teach = [&](int step, bool applies) {
    const std::string number = std::to_string(step);
    if (!applies || shown.find(number) != shown.npos || std::ranges::count(lessons.steps, step) != 0) return false;
    lessons.steps.push_back(step);
    (step == kCounts || step >= kFirstSwitch ? countsAndSwitches : others) += number + ",";
    return true;
  };
  teach(kCounts, true);
  teach(kStar, true);
  int switches = 0;
  for (const MapPuzzleEvent& event : stage.events) {
    for (const MapPuzzleSwitch& one : event.switches)
      switches += teach(kFirstSwitch + static_cast<int>(one.type), true);
  }
  teach(kSeveralSwitches, switches > 1);
  teach(kFriend, stage.friend_ball > 0);
  teach(kObstacle, stage.nontarget_ball > 0);
  teach(kEnemy, stage.enemy_ball > 0);
  teach(kFixed, hasFixedBall);
  teach(kTarget, stage.target_ball > 0);
  lessons.shown = fmt::format("{}{}{}", others, countsAndSwitches, shown);
  return lessons;
}

void TeachBubble::Init(std::string_view picture, std::string_view text, Vec2 point, bool counts) {
  constexpr float kPadding = 50, kWidest = 430, kLineHeight = 30, kTailLength = 8;
  SetPosition(point + Vec2(20, -20));
  const Vec2 ring = counts ? Vec2(40, 70) : Vec2(-20, 20);
  if (counts) AddRing({-40, 70}, 0.8F);
  AddRing(ring, counts ? 0.8F : 1);

  auto* plate = Add<NineSlice>({.z = 2}, picture, Size(), Rect(50, 57, 1, 1));
  auto* label = Add<Label>(
      {.z = 2}, text, TextStyle{.font = LocFont(), .size = 22, .color = color::kBlack, .maxWidth = kWidest - kPadding});
  const Size size(label->GetWidth() + kPadding,
                  std::max(plate->GetHeight(), kLineHeight * static_cast<float>(label->GetLineCount()) + 12));
  // The picture's tail is on its right, near the top unless the part above it is the one that stretches.
  const bool onRight = point.x <= DesignCenter().x;
  const bool low = point.y < size.height;
  if (low) plate->SetCapInsets({50, 10, 1, 1});
  const float tailToMiddle = (size.height - plate->GetHeight()) / 2;
  const float highest = DesignSize().height - size.height / 2 - GetY();
  const float y = std::clamp(ring.y + (low ? tailToMiddle : -tailToMiddle), size.height / 2 - GetY(), highest);
  const Vec2 center(ring.x + (onRight ? size.width / 2 + 40 : -size.width / 2 - 50), y);
  plate->Place({.at = center, .size = size});
  plate->SetFlippedX(onRight);
  label->SetPosition(center + Vec2(onRight ? kTailLength : -kTailLength, 0));
}

void TeachBubble::AddRing(Vec2 place, float largest) {
  Add<Sprite>({.at = place, .name = "NameTeachRound"}, "Teach_Round.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6F, 0.6F), act::ScaleTo(0.6F, largest)));
}
