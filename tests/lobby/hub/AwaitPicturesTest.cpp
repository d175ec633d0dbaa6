// The screen before the lobby or a champion table leaves once their pictures are in GL, or a second later at most.
#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "engine/render/TextureCache.h"
#include "framework/ui/AwaitPictures.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using namespace engine;

class AwaitPictures : public test::EngineTest {
 protected:
  AwaitPictures() : EngineTest({40, 20}) { TextureCache::Get().SetDecodesLazily(false); }

  // Frames without drawing show nothing, so the worker takes no picture until one is drawn.
  void LoadOnTheirWay(std::string_view file) {
    WritePicture(file, {20, 20});
    Display& display = *Director::Get().GetDisplay();
    ASSERT_TRUE(display.PrepareGl());
    TextureCache::Get().UploadInBackground(display.ShareGl());
    ASSERT_TRUE(TextureCache::Get().Load(file));
    ASSERT_TRUE(TextureCache::Get().IsPreparing());
  }

  int shown_ = 0;
};

TEST_F(AwaitPictures, AtOnceWhenNothingIsOnItsWay) {
  ::AwaitPictures(Stage(), [this] { ++shown_; });
  EXPECT_EQ(shown_, 1);
}

TEST_F(AwaitPictures, UntilThePicturesAreInGl) {
  LoadOnTheirWay("a.png");
  ::AwaitPictures(Stage(), [this] { ++shown_; });
  RunFrames(kFramesPerSecond / 2);
  EXPECT_EQ(shown_, 0);
  Stage().Add<Sprite>({.at = {10, 10}}, FindPicture("a.png"));
  Capture();
  RunFrames(3);
  EXPECT_EQ(shown_, 1);
}

TEST_F(AwaitPictures, ASecondAtMost) {
  LoadOnTheirWay("a.png");
  ::AwaitPictures(Stage(), [this] { ++shown_; });
  RunFrames(kFramesPerSecond - 2);
  EXPECT_EQ(shown_, 0);
  RunFrames(3);
  EXPECT_EQ(shown_, 1);
  EXPECT_TRUE(TextureCache::Get().IsPreparing());
}

}  // namespace
