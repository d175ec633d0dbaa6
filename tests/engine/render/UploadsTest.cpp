// Pictures that a worker puts in GL, in a context that shares them with the one that draws.
#include <GLES2/gl2.h>

#include "engine/platform/Display.h"
#include "engine/render/TextureCache.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace color;

class Uploads : public test::EngineTest {
 protected:
  Uploads() : EngineTest({60, 20}) { textures_.SetDecodesLazily(false); }

  // The GL of the display has to be ready before a sharing context is taken from it. If PrepareGl
  // fails, the assertion returns before the cache is given one.
  void StartWorker() {
    Display& display = *Director::Get().GetDisplay();
    ASSERT_TRUE(display.PrepareGl());
    textures_.UploadInBackground(display.ShareGl());
  }

  TextureCache& textures_ = TextureCache::Get();
};

TEST_F(Uploads, PicturesLoadedBeforeOrAfterTheWorkerStartsOrPrefetchedDrawAsThemselves) {
  // At 20 wide and centred on x = 10, 30 and 50, the three pictures fill the 60 wide stage side by
  // side, and each pixel tested below is the middle of one.
  WritePicture("before.png", {20, 20}, kRed);
  WritePicture("after.png", {20, 20}, kGreen);
  WritePicture("prefetched.png", {20, 20}, kBlue);
  ASSERT_TRUE(textures_.Load("before.png"));
  StartWorker();
  textures_.Prefetch("prefetched.png");
  ASSERT_TRUE(textures_.Load("after.png"));
  ASSERT_TRUE(textures_.Load("prefetched.png"));
  EXPECT_TRUE(textures_.IsPreparing()) << "the worker waits for a frame to be shown";
  for (const auto& [x, name] : {std::pair{10.0f, "before.png"}, {30.0f, "after.png"}, {50.0f, "prefetched.png"}}) {
    Stage().Add<Sprite>({.at = {x, 10}}, FindPicture(name));
  }
  const Image frame = Capture();
  EXPECT_TRUE(test::IsNear(PixelAt(frame, {10, 10}), kRed));
  EXPECT_TRUE(test::IsNear(PixelAt(frame, {30, 10}), kGreen));
  EXPECT_TRUE(test::IsNear(PixelAt(frame, {50, 10}), kBlue));
  EXPECT_FALSE(textures_.IsPreparing()) << "drawing them hurried the worker";
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Uploads, PicturesDroppedOrChangedOnTheirWayAreSafe) {
  for (const char* file : {"a.png", "b.png", "c.png"}) WritePicture(file, {300, 200});
  StartWorker();
  Texture* changed = textures_.Load("a.png");
  ASSERT_TRUE(changed);
  ASSERT_TRUE(textures_.Load("b.png"));
  textures_.Prefetch("c.png");
  changed->Update(Image(10, 10, kRed), 5, 5);
  textures_.Remove("b.png");
  textures_.Clear();
  EXPECT_FALSE(textures_.IsPreparing());
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Uploads, APictureLetGoLeavesGlOnTheWorkersTurn) {
  WritePicture("gone.png", {300, 200});
  StartWorker();
  Texture* texture = textures_.Load("gone.png");
  ASSERT_TRUE(texture);
  // glIsTexture is true only of a name that has been bound, so the checks below need this call.
  const GLuint name = texture->Bind();
  // GL keeps a texture's storage while another context still has it bound, so it is unbound here
  // before the worker deletes it.
  glBindTexture(GL_TEXTURE_2D, 0);
  textures_.Remove("gone.png");
  EXPECT_TRUE(glIsTexture(name)) << "no frame has been shown since it was let go";
  textures_.Clear();
  EXPECT_FALSE(glIsTexture(name)) << "the worker deletes what is left before it stops";
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace engine
