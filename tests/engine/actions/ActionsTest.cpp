/*
 * Runs actions on one sprite in steps of a sixtieth of a second and checks how long they take,
 * where they lead and what they leave behind. An action must be given its node by Start before it
 * is stepped, which Started and RunOut both see to. The sprite lives for a whole test, so whatever
 * one action changes is the starting point of the next.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace engine::act {
namespace {

constexpr float kFrame = 1.0f / 60;

class ActionsTest : public testing::Test {
 protected:
  Ref<Action> Started(Ref<Action> action) {
    action->Start(*node_);
    return action;
  }
  // Stops early once the action is done, so asking for more frames than it has does no harm.
  static void Step(const Ref<Action>& action, int frames) {
    for (int i = 0; i < frames && !action->IsDone(); ++i) action->Step(kFrame);
  }
  // The number of frames that it took.
  int RunOut(const ActionRef& action) {
    // Loops until the action says that it is done, so an endless one such as Forever must go
    // through Step with a number of frames.
    int frames = 0;
    for (action->Start(*node_); !action->IsDone(); ++frames) action->Step(kFrame);
    return frames;
  }
  void ExpectAt(Vec2 position) { EXPECT_LT(node_->GetPosition().DistanceTo(position), 0.01f) << node_->GetPosition(); }

  Ref<Sprite> node_ = Create<Sprite>();
};

TEST_F(ActionsTest, LengthsAreWholeFrames) {
  // At 60 frames a second 0.3 s is 18 frames. In the sequence the null member is skipped and Show
  // adds no frame, leaving 6 + 12 = 18. Hide alone and a Repeat of zero rounds still take one
  // frame. A hundred rounds of 6 frames must make exactly 600, so rounding errors may not add up.
  const struct {
    ActionRef action;
    int frames;
  } cases[] = {
      {Delay(0.3f), 18},
      {Hide(), 1},
      {Sequence(Delay(0.1f), nullptr, Show(), Delay(0.2f)), 18},
      {Spawn(Delay(0.1f), Delay(0.5f)), 30},
      {Repeat(100, Delay(0.1f)), 600},
      {Repeat(0, Delay(1)), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunOut(c.action), c.frames);
}

TEST_F(ActionsTest, PathsPassTheirMidpointsAndEnds) {
  // All paths start at (10, 10) and last one second, so 30 frames are the middle. The jump is then
  // at its top, 10 + 50 = 60. The ease squares the time, 0.5 to 0.25, which gives 10 + 25 = 35. In
  // the last case the short move has ended and the long one is half done.
  const struct {
    ActionRef action;
    Vec2 middle, end;
  } cases[] = {
      {MoveTo(1, {30, 10}), {20, 10}, {30, 10}},
      {JumpBy(1, {20, 0}, 50, 1), {20, 60}, {30, 10}},
      {BezierBy(1, {0, 80}, {80, 80}, {80, 0}), {50, 70}, {90, 10}},
      {Ease(ease::In(2), MoveBy(1, {100, 0})), {35, 10}, {110, 10}},
      {Spawn(MoveBy(0.25f, {8, 0}), MoveBy(1, {0, 8})), {18, 14}, {18, 18}},
  };
  for (const auto& c : cases) {
    // The previous case left the sprite at its own end, and the relative moves need the same
    // start.
    node_->SetPosition({10, 10});
    Step(Started(c.action), 30);
    ExpectAt(c.middle);
    Step(c.action, 30);
    ExpectAt(c.end);
  }
}

TEST_F(ActionsTest, RotateToTurnsTheShortWay) {
  // 710 degrees look like -10, so the short way to 30 is 40 degrees forward, and half of it ends
  // at 10. The remainder removes whole turns before comparing.
  node_->SetRotation(710);
  Step(Started(RotateTo(1, 30)), 30);
  EXPECT_NEAR(std::remainder(node_->GetRotation(), 360), 10, 0.01);
}

TEST_F(ActionsTest, ALongFrameSkipsNoMember) {
  std::vector<float> seen;
  const auto note = Call([&] { seen.push_back(node_->GetX()); });
  // A single step of 10 s covers all three rounds of 0.1 s. The move of each round must be
  // complete before its call runs, hence 5, 10 and 15.
  Started(Repeat(3, Sequence(MoveBy(0.1f, {5, 0}), note)))->Step(10);
  EXPECT_THAT(seen, testing::ElementsAre(5, 10, 15));
}

TEST_F(ActionsTest, AnOvershootingEaseCallsOnce) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  // The elastic curve passes 1 and swings back before it settles, so the eased time crosses the
  // end of the inner actions several times. Each of the two calls may still fire just once.
  RunOut(Ease(ease::ElasticOut(), Spawn(Sequence(MoveTo(1, {9, 9}), Call(count)), Call(count))));
  EXPECT_EQ(calls, 2);
  ExpectAt({9, 9});
}

TEST_F(ActionsTest, ForeverKeepsItsPace) {
  // One turn lasts 1.5 frames, so the time left over must pass into the next round: 600 frames are
  // 10 s, and 10 / 0.025 = 400 turns of one degree. Rounding each turn up to 2 frames would give
  // 300.
  Step(Started(Forever(RotateBy(0.025f, 1))), 600);
  EXPECT_NEAR(node_->GetRotation(), 400, 0.1);
}

TEST_F(ActionsTest, ReverseUndoes) {
  const auto there = Sequence(Spawn(ScaleBy(0.2f, 2), Ease(ease::BackOut, BezierBy(0.4f, {1, 9}, {7, 3}, {20, 30}))),
                              Repeat(2, RotateBy(0.1f, 40)), FadeOut(0.1f), FlipX(true));
  RunOut(Sequence(there, there->Reverse()));
  ExpectAt({0, 0});
  EXPECT_FLOAT_EQ(node_->GetScale(), 1);
  EXPECT_NEAR(node_->GetRotation(), 0, 0.001);
  EXPECT_EQ(node_->GetOpacity(), kOpaque);
  EXPECT_FALSE(node_->IsFlippedX());
  // MoveTo has no reverse, and one such member leaves the whole sequence without one.
  EXPECT_FALSE(Sequence(Delay(1), MoveTo(1, {}))->Reverse());
}

TEST_F(ActionsTest, AnimateShowsEachFrameAndRestores) {
  const auto texture = Create<Texture>(Size(8, 8), 1.0f);
  const auto former = Create<SpriteFrame>(texture);
  const auto animation =
      Create<Animation>(std::vector{Create<SpriteFrame>(texture), Create<SpriteFrame>(texture)}, 0.1f);
  animation->loops = 2;
  animation->restoresFrame = true;
  node_->SetFrame(former);

  const auto action = Started(Animate(animation));
  // Each picture lasts 0.1 s, or 6 frames. Looking after 3 of them keeps the check away from the
  // moment of change.
  for (const int frame : {0, 1, 0, 1}) {
    Step(action, 3);
    EXPECT_EQ(node_->GetFrame(), animation->frames[frame].Get());
    Step(action, 3);
  }
  EXPECT_EQ(node_->GetFrame(), former.Get());
}

TEST(Easing, KnownValues) {
  const struct {
    // The values follow from the formulas at 0.25: Out(2) is the square root, 0.5, and InOut(2) is
    // half the square of 0.5, 0.125. BackIn dips below 0 and ElasticOut goes above 1, yet all of
    // them must begin at 0 and end at 1.
    Easing easing;
    float atQuarter;
  } cases[] = {
      {ease::Out(2), 0.5f},      {ease::InOut(2), 0.125f},
      {ease::SineOut, 0.38268f}, {ease::ExponentialOut, 0.82322f},
      {ease::BackIn, -0.06414f}, {ease::ElasticOut(0.5f), 1.17678f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.easing(0.25f), c.atQuarter, 1e-4);
    EXPECT_NEAR(c.easing(0), 0, 1e-4);
    EXPECT_NEAR(c.easing(1), 1, 1e-4);
  }
}

}  // namespace
}  // namespace engine::act
