/*
 * Draws small scenes on a stage of 100 by 100 points and compares chosen pixels of the captured
 * frame with expected colours. Stage positions count from the bottom left, while images and
 * texture rectangles count from the top left. ExpectPixels captures anew on every call, so a test
 * can change a node and check again without running frames. Samples sit close to the edges of
 * shapes, which makes small shifts in size or position show.
 */
#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/ClipNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace color;

// Red and green above, blue and white below; 20 points a side.
Ref<Texture> Quarters() {
  // The picture has 40 pixels a side for its 20 points, two pixels to a point.
  Image image(40, 40, kWhite);
  image.Paste(Image(20, 20, kRed), 0, 0);
  image.Paste(Image(20, 20, kGreen), 20, 0);
  image.Paste(Image(20, 20, kBlue), 0, 20);
  return Create<Texture>(image);
}

// Serves as a stencil, for which the shape matters and the colour does not.
Ref<DrawNode> Disc(Vec2 center, float radius) {
  const auto disc = Create<DrawNode>();
  disc->DrawDot(center, radius, kWhite);
  return disc;
}

class Painter : public Node {
 public:
  // Must be set before the node is first drawn, as calling an empty std::function throws.
  std::function<void(Renderer&, const Affine&)> paint;

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override { paint(renderer, toWorld); }
};

class DrawingTest : public test::EngineTest {
 protected:
  struct Sample {
    Vec2 at;
    Color color;
  };

  DrawingTest() : EngineTest({100, 100}) {}

  void ExpectPixels(std::initializer_list<Sample> samples) {
    // One capture serves all samples of the list. The GL error is read afterwards, so a faulty
    // call fails the test even when the pixels look right.
    const Image frame = Capture();
    for (const auto& [at, color] : samples) EXPECT_TRUE(test::IsNear(PixelAt(frame, at), color)) << "at " << at;
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }
};

TEST_F(DrawingTest, ZOrderWithTiesByArrivalAndNegativesBehindTheParent) {
  auto* parent = Stage().Add<ColorLayer>({}, kRed, Size(40, 10));
  parent->Add<ColorLayer>({.z = 1}, kWhite, Size(10, 10));
  auto* green = parent->Add<ColorLayer>({}, kGreen, Size(30, 10));
  parent->Add<ColorLayer>({}, kBlue, Size(20, 10));
  parent->Add<ColorLayer>({.z = -1}, kYellow, Size(50, 10));
  // The layers are 10, 20, 30, 40 and 50 wide from front to back, so every band of ten shows a
  // different one. Blue covers green because it came later at the same z.
  ExpectPixels({{{5, 5}, kWhite}, {{15, 5}, kBlue}, {{25, 5}, kGreen}, {{35, 5}, kRed}, {{45, 5}, kYellow}});
  // Green now ties with white at z 1 and came later, so it covers white.
  green->SetZ(1);
  ExpectPixels({{{5, 5}, kGreen}});
}

TEST_F(DrawingTest, SpritesAreUprightAndFlipAndTurn) {
  auto* sprite = Stage().Add<Sprite>({.at = {50, 50}}, Quarters());
  ExpectPixels({{{45, 55}, kRed}, {{55, 55}, kGreen}, {{45, 45}, kBlue}, {{61, 50}, kBlack}});
  sprite->SetFlippedX(true);
  ExpectPixels({{{45, 55}, kGreen}});
  sprite->SetFlippedY(true);
  ExpectPixels({{{45, 55}, kWhite}});
  sprite->SetRotation(90);
  // Both flips have brought white to the upper left. It moves to the upper right, so a positive
  // rotation turns clockwise.
  ExpectPixels({{{55, 55}, kWhite}});
}

TEST_F(DrawingTest, TintOpacityGreyAndBlend) {
  Stage().Add<ColorLayer>({}, kBlue);
  const auto add = [&](int x, Color pixels) {
    return Stage().Add<Sprite>({.at = {x, 10}}, Create<Texture>(Image(20, 20, pixels)));
  };
  // Opacity 128 over blue leaves 128 red and 127 blue, whether it comes from the node or from the
  // texture's own alpha. Grey weighs the channels by brightness, so pure green becomes 150 and not
  // a third of 255.
  add(10, kWhite)->Place({.color = kRed, .opacity = 128});
  add(30, kRed.WithAlpha(128));
  add(50, kGreen)->SetGrey(true);
  add(70, kRed)->SetBlend(blend::kAdditive);
  ExpectPixels(
      {{{10, 10}, {128, 0, 127}}, {{30, 10}, {128, 0, 127}}, {{50, 10}, {150, 150, 150}}, {{70, 10}, {255, 0, 255}}});
}

TEST_F(DrawingTest, ARepeatingTextureScrolls) {
  auto* wheel = Stage().Add<Sprite>({.anchor = anchor::kBottomLeft}, Quarters());
  wheel->GetTexture()->SetRepeats(true);
  // The rectangle is 100 high and the picture 20, so it repeats five times. The point at height 5
  // lies 95 from the top, and 95 - 80 = 15 falls in the blue half.
  wheel->SetTextureRect({0, 0, 10, 100});
  ExpectPixels({{{5, 95}, kRed}, {{5, 5}, kBlue}, {{5, 15}, kRed}});
  // Starting 10 higher moves every sample by half a picture, which swaps red and blue.
  wheel->SetTextureRect({0, -10, 10, 100});
  ExpectPixels({{{5, 95}, kBlue}, {{5, 5}, kRed}});
}

TEST_F(DrawingTest, ANineSliceKeepsItsCornersThroughChangesOfSizeInsetsAndFrame) {
  auto* slice = Stage().Add<NineSlice>({.anchor = anchor::kBottomLeft}, Create<SpriteFrame>(Quarters()), Size(100, 80),
                                       Rect(12, 2, 4, 4));
  // The insets leave caps of 12 on the left, 4 on the right, 2 at the top and 14 at the bottom.
  // Caps are not stretched, so red still ends at 10 within the left one, and green begins 10 above
  // the bottom.
  ExpectPixels({{{8, 78}, kRed},
                {{11, 78}, kGreen},
                {{8, 8}, kBlue},
                {{50, 8}, kWhite},
                {{50, 12}, kGreen},
                {{50, 82}, kBlack}});
  slice->SetCapInsets({2, 12, 4, 4});
  slice->SetTexture(Quarters());
  ExpectPixels({{{88, 72}, kRed}, {{92, 72}, kGreen}, {{50, 68}, kBlue}});
  // The caps at the sides now need 2 + 14 = 16 points but get 8, so they must shrink together
  // instead of sticking out past the edge.
  slice->SetContentSize({8, 80});
  ExpectPixels({{{1, 40}, kBlue}, {{6, 40}, kWhite}, {{9, 40}, kBlack}});
}

TEST_F(DrawingTest, ProgressShowsItsShare) {
  auto* progress = Stage().Add<ProgressNode>({.at = {50, 50}, .scale = 5}, Create<SpriteFrame>(Quarters()));
  // The picture fills the stage at scale 5. 37.5 percent of a full turn is 135 degrees clockwise
  // from the top, ending at the lower right corner: (90, 30) is just inside and (70, 10) just
  // outside.
  progress->SetPercent(37.5f);
  ExpectPixels({{{95, 95}, kGreen}, {{90, 30}, kWhite}, {{70, 10}, kBlack}, {{30, 70}, kBlack}});
  progress->SetRadial(ProgressNode::Sweep::Anticlockwise);
  ExpectPixels({{{70, 70}, kBlack}, {{30, 70}, kRed}, {{10, 30}, kBlue}});
  // The bar grows from the right edge and covers 37.5 points, so it starts at 62.5, between the
  // samples at 61 and 64.
  progress->SetBar(anchor::kRight);
  ExpectPixels({{{61, 90}, kBlack}, {{64, 90}, kGreen}, {{64, 2}, kWhite}});
}

TEST_F(DrawingTest, DrawnShapes) {
  auto* shapes = Stage().Add<DrawNode>();
  shapes->DrawRect({10, 10, 30, 30}, kBlue, 4, kRed);
  shapes->DrawCircle({70, 70}, 20, kGreen, 4);
  shapes->DrawLine({60, 10}, {90, 10}, kWhite, 4);
  shapes->DrawSegment({60, 30}, {90, 30}, 4, kYellow);
  // The border of 4 lies half outside the rectangle, so it reaches 8 but not 7. The circle is an
  // outline with an empty middle. The line stops at its end, with black at 91, while the segment
  // reaches past its own to 92.
  ExpectPixels({{{25, 25}, kBlue},
                {{8, 8}, kRed},
                {{7, 25}, kBlack},
                {{70, 70}, kBlack},
                {{70, 90}, kGreen},
                {{70, 11}, kWhite},
                {{91, 10}, kBlack},
                {{92, 30}, kYellow}});
}

TEST_F(DrawingTest, ClipBoxesNestAndMoveWithTheirNodes) {
  auto* outer = Stage().Add<Node>({.at = {10, 10}, .size = {40, 40}});
  auto* inner = outer->Add<Node>({.at = {20, 20}, .size = {40, 40}});
  outer->SetClipsToBounds(true);
  inner->SetClipsToBounds(true);
  inner->Add<ColorLayer>({.at = {-50, -50}}, kRed);
  Stage().Add<ColorLayer>({.at = {0, 90}}, kGreen);
  // The outer box spans 10 to 50 and the inner 30 to 70, so red may show from 30 to 50 only. The
  // green layer is drawn after both and lies outside them, which shows that clipping ends with its
  // nodes.
  ExpectPixels({{{30, 30}, kRed},
                {{49, 49}, kRed},
                {{29, 40}, kBlack},
                {{50, 40}, kBlack},
                {{40, 50}, kBlack},
                {{5, 95}, kGreen}});
  // The inner box moves along: 40 to 80 and 60 to 100 overlap from 60 to 80.
  outer->SetX(40);
  ExpectPixels({{{40, 40}, kBlack}, {{70, 40}, kRed}});
}

TEST_F(DrawingTest, StencilsNestInvertAndLeaveNoTrace) {
  auto* outer = Stage().Add<ClipNode>({.at = {30, 30}}, Disc({}, 20));
  auto* hole = outer->Add<ClipNode>({}, Disc({20, 0}, 15));
  hole->SetInverted(true);
  hole->Add<ColorLayer>({.at = {-50, -50}}, kRed);
  Stage().Add<ClipNode>({}, Disc({80, 80}, 10))->Add<ColorLayer>({}, kGreen);
  // The inverted disc is centred at (50, 30) in the stage with radius 15, so it cuts a hole from x
  // 35 on. The green disc comes from a later clip node and would be missing if the earlier
  // stencils left marks.
  ExpectPixels({{{25, 30}, kRed}, {{45, 30}, kBlack}, {{12, 12}, kBlack}, {{80, 80}, kGreen}});
}

TEST_F(DrawingTest, APictureAsStencilCutsByItsAlpha) {
  // The image starts out transparent and only its left half is painted. Its 200 pixels are 100
  // points, so the cut falls at x 50.
  Image half(200, 200);
  half.Paste(Image(100, 200, kWhite), 0, 0);
  const auto stencil = Create<Sprite>(Create<Texture>(half));
  stencil->SetPosition({50, 50});
  auto* clip = Stage().Add<ClipNode>({}, stencil);
  clip->SetAlphaThreshold(0.5f);
  clip->Add<ColorLayer>({}, kRed);
  ExpectPixels({{{45, 50}, kRed}, {{55, 50}, kBlack}});
}

TEST_F(DrawingTest, ARenderTextureKeepsOrientationClippingAndTransparency) {
  const auto subject = Create<ClipNode>(Disc({20, 20}, 10));
  subject->Add<Sprite>({.at = {20, 20}, .opacity = 128}, Quarters());
  auto target = Create<RenderTexture>(Size(20, 20));
  // The position names the corner of the area to be drawn: 10 to 30 of the subject lands in the 20
  // points of the target. The image has two pixels to a point, so pixel (10, 10) lies in the red
  // quarter and (1, 1) outside the disc.
  target->Render(*subject, {10, 10});
  EXPECT_TRUE(test::IsNear(target->ReadImage().At(10, 10), kRed.WithAlpha(128)));
  EXPECT_EQ(target->ReadImage().At(1, 1), kClear);
  // The exchange gives up the last reference to the target here, so the frame must keep the
  // texture alive by itself.
  Stage().Add<Sprite>({.at = {50, 50}}, std::exchange(target, nullptr)->MakeFrame());
  ExpectPixels({{{45, 55}, {128, 0, 0}}, {{45, 45}, {0, 0, 128}}});
}

TEST_F(DrawingTest, MeshesAndRawGlKeepTheirPlaceInTheZOrder) {
  // A square 13 points in front of the screen, and the same seen from behind.
  const Mesh square{{0, 0, 13, 40, 0, 13, 0, 40, 13, 40, 40, 13}, {0, 1, 1, 1, 0, 0, 1, 0}};
  const auto texture = Quarters();
  Stage().Add<ColorLayer>({}, kRed);
  Stage().Add<Painter>({.at = {50, 0}})->paint = [&](Renderer& renderer, const Affine& toWorld) {
    renderer.DrawCustom(toWorld, [](const Matrix4&) {
      // The raw clear ignores the node's place and paints the whole screen. Yellow over the red
      // layer shows that it ran after that layer, and the mesh over the yellow that it ran before
      // the mesh.
      glClearColor(1, 1, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    });
    renderer.DrawMesh(square, *texture, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, toWorld);
    // Turned about the vertical axis, this square would cover 10 to 50, but it is hidden, so the
    // sample at 30 stays yellow.
    renderer.DrawMesh(square, *texture, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}, toWorld);
  };
  Stage().Add<ColorLayer>({.at = {70, 20}}, kOrange);
  ExpectPixels({{{60, 10}, kBlue}, {{80, 10}, kWhite}, {{80, 30}, kOrange}, {{30, 10}, kYellow}});
}

TEST_F(DrawingTest, TheTransitionShowsTheOldSceneShrinkingAndThenTheNew) {
  Stage().Add<ColorLayer>({.at = {-100, -100}}, kRed, Size(300, 300));
  const auto next = Create<Scene>();
  next->Add<ColorLayer>({}, kGreen);
  Director::Get().ReplaceScene(next, Transition::ZoomFlip());
  RunFrames(6);
  // The red layer reaches 100 points past each side of the screen, yet black must show around the
  // old scene once it shrinks.
  ExpectPixels({{{50, 50}, kRed}, {{20, 50}, kBlack}, {{50, 95}, kBlack}});
  RunFrames(8);
  ExpectPixels({{{50, 50}, kGreen}, {{20, 50}, kBlack}});
}

TEST_F(DrawingTest, ACaptureAtTheEndOfTheFrameSeesThatFramesChanges) {
  Color seen = kClear;
  Stage().After(0, [&] {
    // The capture is asked for before the layer is added and must still see it, as it is taken
    // when the frame is finished.
    Director::Get().CaptureAtEndOfFrame([&](const Image& frame) { seen = frame.At(0, 0); });
    Stage().Add<ColorLayer>({}, kRed);
  });
  RunFrames();
  EXPECT_EQ(seen, kRed);
}

// The parts of a picture that sample blank pixels alone are left out, and every pixel stays as it was: as where the
// picture repeats, which keeps every part, far from its edges.
TEST_F(DrawingTest, TheBlankPartsOfAPictureAreLeftOutWithoutChangingAPixel) {
  Stage().Add<ColorLayer>({}, kBlue);
  Image pixels(256, 128);
  pixels.Paste(Image(64, 128, kRed.WithAlpha(128)), 192, 0);
  const auto texture = Create<Texture>(pixels);
  auto* sprite = Stage().Add<Sprite>({.at = {50, 50}}, texture);
  struct Case {
    float left;
    float scale;
    bool leftOut;
  };
  // Red begins at pixel 192, which is point 96. The rectangle from 84 to 92 is blank but too near
  // to be left out. At scale 0.25 smaller levels are sampled, which mix in pixels from farther
  // away, so 80 to 88 is kept while 60 to 68 may go.
  for (const auto& [left, scale, leftOut] : {Case{16, 1, true}, Case{84, 1, false}, Case{88, 4, false},
                                             Case{16, 0.25f, true}, Case{60, 0.25f, true}, Case{80, 0.25f, false}}) {
    sprite->SetTextureRect({left, 24, 8, 8});
    sprite->SetScale(scale);
    texture->SetRepeats(false);
    Director::Get().Present();
    // The blue layer takes one call and the sprite a second, unless it is left out. The count is
    // read before Capture, which could draw again.
    EXPECT_EQ(Director::Get().GetStats().drawCalls, leftOut ? 1 : 2) << left << " at " << scale;
    const Image drawn = Capture();
    texture->SetRepeats(true);
    const Image kept = Capture();
    EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + drawn.GetWidth() * drawn.GetHeight(), kept.Data()))
        << left << " at " << scale;
  }
  // The rectangle now spans the edge: 92 to 100 with red from 96 on, drawn from 34 to 66, puts the
  // change at 50.
  sprite->SetTextureRect({92, 24, 8, 8});
  sprite->SetScale(4);
  ExpectPixels({{{40, 50}, kBlue}, {{60, 50}, {128, 0, 127}}});
}

TEST_F(DrawingTest, SpritesOfOneTextureShareADrawCall) {
  const auto texture = Quarters();
  // Differing places and opacities must not split the batch. The opacity runs from 1 to 255 and
  // never reaches 0, so no sprite is invisible.
  for (int i = 0; i < 2000; ++i) Stage().Add<Sprite>({.at = {i % 100, i / 20}, .opacity = 1 + i % 255}, texture);
  Director::Get().Present();
  EXPECT_EQ(Director::Get().GetStats().drawCalls, 1);
}

}  // namespace
}  // namespace engine
