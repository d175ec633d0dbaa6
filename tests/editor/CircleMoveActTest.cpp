#include <gtest/gtest.h>

#include <cmath>

#include "editor/dialogs/CircleMoveAct.h"
#include "engine/scene/Node.h"

namespace {

using engine::Vec2;

// Each frame turns the start a further step about the centre, scales its distance by a growing factor and leaves a dot.
TEST(CircleMoveAct, TurnsAndGrowsFrameByFrameLeavingDots) {
  auto parent = engine::Create<engine::Node>();
  engine::Node* target = parent->Add<engine::Node>({.at = {20, 10}});
  // 60 degrees in a second: one degree a frame.
  auto action = CircleMoveAct::create(1, {10, 10}, 0.5F, 60);
  action->Start(*target);
  for (int frame = 1; frame <= 3; ++frame) {
    action->Step(1.0F / 60);
    const float radians = static_cast<float>(frame) * 3.14159265F / 180;
    const float distance = 10 * (1 + 0.5F * static_cast<float>(frame));
    const Vec2 expected(10 + distance * std::cos(radians), 10 + distance * std::sin(radians));
    EXPECT_LT(target->GetPosition().DistanceTo(expected), 0.01F) << frame;
    EXPECT_EQ(parent->GetChildren().size(), static_cast<std::size_t>(1 + frame));
  }
}

}  // namespace
