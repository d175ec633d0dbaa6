#include "desk/champion/puzzle/PuzzleLessons.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/ui/UiKit.h"

using namespace engine;
using namespace puzzle_step;

namespace {

// Whether the saved text lists the step as a whole number: "10," does not list 1.
bool Lists(std::string_view shown, std::string_view number) {
  for (std::size_t start = 0; start < shown.size();) {
    const std::size_t end = std::min(shown.find(',', start), shown.size());
    if (shown.substr(start, end - start) == number) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

PuzzleLessons ChoosePuzzleLessons(const MapData& stage, bool hasFixedBall, std::string_view shown) {
  PuzzleLessons lessons;
  std::string countsAndSwitches, others;
  const auto teach = [&](int step, bool applies) {
    const std::string number = std::to_string(step);
    if (!applies || Lists(shown, number) || std::ranges::count(lessons.steps, step) != 0) return false;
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

// The bubble stands beside its point: to the right of a point in the left half, where the picture is mirrored so that
// its tail still points back, else to the left. It is kept below the top of the screen and, for a low point, above
// its bottom.
void TeachBubble::Init(std::string_view picture, std::string_view text, Vec2 point, bool counts) {
  constexpr float kPadding = 50, kWidest = 430, kWrapWidth = 390, kLineHeight = 30;
  SetPosition(point + Vec2(20, -20));
  if (counts) {
    AddRing({-40, 70}, 0.8F);
    AddRing({40, 70}, 0.8F);
  } else {
    AddRing({-20, 20}, 1);
  }

  auto* plate = Add<NineSlice>({.z = 2}, picture, Size(), Rect(50, 57, 1, 1));
  auto* label = Add<Label>({.z = 2}, text, TextStyle{.font = LocFont(), .size = 22, .color = color::kBlack});
  float width = label->GetWidth() + kPadding;
  if (width > kWidest) {
    label->SetMaxWidth(kWrapWidth);
    width = kWidest;
  }
  const int lines = label->GetLineCount();
  const float height = lines <= 2 ? plate->GetHeight() : kLineHeight * static_cast<float>(lines);

  const bool mirrored = point.x <= DesignSize().width / 2;
  // Mirrored, the picture runs from x 20 to the width + 20, as if turned about its left edge at the width + 20.
  Vec2 at = mirrored ? Vec2(20, 20) : Vec2(-width / 2 - 70, 0);
  if (point.y + height > DesignSize().height) {
    at.y -= point.y + height / 2 - DesignSize().height;
  } else if (point.y < height) {
    plate->SetCapInsets({50, 10, 1, 1});
    at.y = height - point.y;
  }
  plate->Place({.at = at, .anchor = mirrored ? anchor::kLeft : anchor::kCenter, .size = Size(width, height)});
  plate->SetFlippedX(mirrored);
  label->Place(
      {.at = mirrored ? Vec2(60, at.y) : Vec2(-105, at.y), .anchor = mirrored ? anchor::kLeft : anchor::kRight});
}

void TeachBubble::AddRing(Vec2 place, float largest) {
  Add<Sprite>({.at = place, .name = "NameTeachRound"}, "Teach_Round.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6F, 0.6F), act::ScaleTo(0.6F, largest)));
}
