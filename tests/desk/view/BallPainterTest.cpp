/*
 * Draws one large ball over a blue ground and reads single pixels back to judge its outline,
 * shading and number.
 */
#include "desk/balls/BallPainter.h"
#include "engine/render/Image.h"
#include "framework/resources/ResAutoPool.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

constexpr Vec2 kCenter{300, 300};
constexpr float kRadius = 126;

// The seven, ten times life size, facing the viewer.
class Seven : public Node, public ResAutoPool {
  void Draw(Renderer& renderer, const Affine& toWorld) override {
    painter_.Draw(renderer, toWorld, {.index = 7, .position = kCenter, .orientation = RollOf({}, 1), .scale = 10});
  }

  BallPainter painter_{*this, {}, kRadius / 10};
};

using BallPicture = test::UiTest;

TEST_F(BallPicture, IsAWholeShadedSphereWithItsNumberUnmirrored) {
  Stage().Add<ColorLayer>({}, color::kBlue);
  Stage().Add<Seven>();
  const Image frame = Capture();
  const auto at = [&](float degrees, float share) {
    return PixelAt(frame, kCenter + Vec2::FromAngle(ToRadians(degrees)) * (kRadius * share));
  };
  // Blue would show through wherever the sphere had a gap; 24 points just inside the rim are
  // tried.
  for (float degrees = 0; degrees < 360; degrees += 15) {
    EXPECT_GT(at(degrees, 0.9F).r, at(degrees, 0.9F).b) << degrees;
  }
  EXPECT_GT(at(135, 0.75F).r, at(315, 0.75F).r + 30) << "lit from the top left";

  // Walks right over the white disc to the first dark pixel, or to 40 if there is none. A mirrored
  // seven would have its stem further left at the upper height.
  const auto strokeX = [&](int y) {
    int x = -40;
    while (x < 40 && PixelAt(frame, kCenter + Vec2(x, y)).g > 100) ++x;
    return x;
  };
  EXPECT_GT(strokeX(10), strokeX(-25) + 8) << "the stem leans to the right";
}

}  // namespace
