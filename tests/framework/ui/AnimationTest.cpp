/*
 * Plays actions on a stage by letting set spans of time pass and checks the state they lead to.
 * Two XML formats are loaded, one through AnimatePacker and one through AnimateParse, and their
 * durations show how many frames were found. The remaining tests follow a node's size through
 * overlapping changes and sample pixels around a rounded clipping shape.
 */
#include "Tool/AnimatePacker.h"
#include "Tool/AnimateParse.h"
#include "engine/render/Animation.h"
#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/SizeChange.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

using AnimationTest = test::UiTest;

TEST_F(AnimationTest, AFilesAnimationsAreLoadedPlayedAndFreed) {
  // The name and plist outside an animation must be ignored. Animation a has one frame without a
  // picture, which is dropped: two frames of 0.1 s make 0.2 s. Animation b is left with no frame
  // and no delay, yet still gives an action.
  WriteFile("String.bundle/two.xml", R"(<animations><name>stray</name><plist>any.plist</plist>
    <animation><name>a</name><delay>0.1</delay><flipX>true</flipX><spriteFrame>Common_help.png</spriteFrame>
      <spriteFrame>absent</spriteFrame><spriteFrame>Common_sad.png</spriteFrame></animation>
    <animation><name>b</name><spriteFrame>absent</spriteFrame></animation></animations>)");
  AnimatePacker& packer = *AnimatePacker::getInstance();
  packer.loadAnimations("two.xml");
  const ActionRef twice = packer.getAnimate("a", 2);
  EXPECT_FLOAT_EQ(packer.getAnimate("a", 1)->GetDuration(), 0.2f);
  EXPECT_FLOAT_EQ(twice->GetDuration(), 0.4f);
  EXPECT_TRUE(packer.getAnimate("b", 1));

  auto* sprite = Stage().Add<Sprite>();
  sprite->RunAction(packer.getSequence("a"));
  // Freed while the sprite is playing: the running action must go on. 0.15 s lies within the
  // second frame, 0.1 to 0.2 s.
  packer.freeAnimations("two.xml");
  RunSeconds(0.15f);
  EXPECT_EQ(sprite->ShownPicture(), "Common_sad.png");
  EXPECT_TRUE(sprite->IsFlippedX());
  EXPECT_FALSE(packer.getAnimate("a", 3));
  EXPECT_FALSE(packer.getAnimate("b", 1));
}

TEST_F(AnimationTest, TheOlderFormatNumbersItsFrames) {
  // The empty first element has no id and must be passed over in the search.
  WriteFile("String.bundle/Animate3.xml", R"(<all><animate/>
    <animate id="badge"><prefix>UserLv_</prefix><count>20</count><delay>0.5</delay><loops>3</loops></animate></all>)");
  EXPECT_EQ(AnimateParse::getAnimateInfo("badge"), "UserLv_,20,0.5,3,");
  // Numbers without a picture take no time, so this is 3 s; all 20 would make 30 s.
  EXPECT_FLOAT_EQ(AnimateParse::getAction("badge")->GetDuration(), 2 * 0.5f * 3);  // Badges 10 and 20.
  EXPECT_FALSE(AnimateParse::getAction("other"));
}

TEST_F(AnimationTest, SizeChangesKeepWhatOthersAddAndReverse) {
  auto* node = Stage().Add<Node>({.size = {100, 100}});
  node->RunAction(SizeChangeTo::create(1, {200, 100}));
  RunSeconds(0.5f);
  EXPECT_NEAR(node->GetWidth(), 150, 0.01);
  // Halfway the width is 150. The action adds its steps to the current size, so these 10 points
  // survive and it ends at 210, not at 200.
  node->SetContentSize(node->GetContentSize() + Size(10, 0));
  RunSeconds(1);
  EXPECT_NEAR(node->GetWidth(), 210, 0.01);
  // Reversed, it takes 10 from the width of 210 and 30 from the height of 100.
  node->RunAction(SizeChangeBy::create(0.2f, {10, 30})->Reverse());
  RunSeconds(1);
  EXPECT_NEAR(node->GetWidth(), 200, 0.01);
  EXPECT_NEAR(node->GetHeight(), 70, 0.01);
}

TEST_F(AnimationTest, ARoundStencilCutsEveryCorner) {
  const Rect rect(100, 100, 200, 100);
  Stage().AddChild(ClippingNodeEx::createRoundPolygon(rect, 40))->Add<ColorLayer>({}, color::kRed);
  const Image frame = Capture();
  // A point set in by d on both axes lies (40 - d) * 1.414 from the centre of the corner's arc.
  // For 9 that is 43.8, outside the radius of 40; for 14 it is 36.8, inside.
  for (const Vec2 corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft}) {
    EXPECT_EQ(PixelAt(frame, rect.Grown(-9, -9).At(corner)), color::kBlack) << corner;
    EXPECT_EQ(PixelAt(frame, rect.Grown(-14, -14).At(corner)), color::kRed) << corner;
  }
}

}  // namespace
