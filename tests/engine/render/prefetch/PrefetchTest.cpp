// Pictures decoded on workers ahead of need, without drawing.
#include <gmock/gmock.h>

#include <future>

#include "engine/core/Background.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Prefetch : public test::EngineTest {
 protected:
  Prefetch() : EngineTest({100, 100}) { textures_.SetDecodesLazily(false); }
  TextureCache& textures_ = TextureCache::Get();
};

TEST_F(Prefetch, ALoadBeforeTheWorkerIsDoneWaitsForItsPicture) {
  WritePicture("a.png", {7, 5});
  // The second request for a.png comes while the first may still be running, and the two must end
  // in one texture. The absent file says nothing here: its one problem is reported by the Load
  // below.
  for (const char* file : {"a.png", "absent.png", "a.png"}) textures_.Prefetch(file);
  Texture* texture = textures_.Load("a.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetSize(), Size(7, 5));
  EXPECT_EQ(textures_.Load("a.png"), texture);
  textures_.Prefetch("a.png");
  EXPECT_EQ(textures_.Load("a.png"), texture) << "a loaded picture is not decoded again";
  EXPECT_FALSE(textures_.Load("absent.png"));
  EXPECT_THAT(TakeProblems(), ElementsAre("missing picture: absent.png"));
}

// The workers are busy with what was asked before: a load, or a clear, does not wait for them to come to the picture.
TEST_F(Prefetch, APrefetchTheWorkersHaveNotStartedIsDecodedByTheLoadOrDroppedByAClear) {
  constexpr int kWorkers = 2;
  WritePicture("a.png", {7, 5});
  WritePicture("b.png", {3, 2});
  // Each job blocks its thread until the promise is set at the end, so a Load or Clear that waited
  // for the queue would hang the test. If an assertion returns early, the promise's destructor
  // makes the future ready and the jobs still finish.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  for (int worker = 0; worker < kWorkers; ++worker) RunInBackground([released] { released.wait(); });
  textures_.Prefetch("a.png");
  EXPECT_TRUE(textures_.IsPreparing());
  Texture* texture = textures_.Load("a.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetSize(), Size(7, 5));
  textures_.Prefetch("b.png");
  textures_.Clear();
  EXPECT_FALSE(textures_.IsPreparing());
  release.set_value();
  EXPECT_THAT(TakeProblems(), IsEmpty());
}

// As when the screen that holds a picture goes just after the next screen asked for it.
TEST_F(Prefetch, APictureLoadedWhenPrefetchedIsSetAsideWhenRemovedForTheNextLoad) {
  WritePicture("a.png", {7, 5});
  // The Ref keeps the first texture alive to the end. Without it a new texture could be given the
  // same address, and the last comparison would prove nothing.
  const Ref<Texture> first = textures_.Load("a.png");
  ASSERT_TRUE(first);
  // The picture is already in the cache, so this request only matters once Remove comes: the
  // texture is then kept for one Load instead of being dropped.
  textures_.Prefetch("a.png");
  textures_.Remove("a.png");
  EXPECT_FALSE(textures_.Find("a.png"));
  EXPECT_EQ(textures_.Load("a.png"), first.Get());
  textures_.Remove("a.png");
  EXPECT_NE(textures_.Load("a.png"), first.Get()) << "set aside for one load only";
}

TEST_F(Prefetch, ASheetPrefetchesItsTextureAndClearDropsWhatIsUnderWay) {
  // The sheet names its texture without a folder, and s_0.png is found beside the sheet, in
  // sheets/.
  WriteFile("sheets/s.plist",
            FormatPlist(ValueMap{{"frames", ValueMap{{"f.png", ValueMap{{"width", 8}, {"height", 4}}}}},
                                 {"metadata", ValueMap{{"textureFileName", "s_0.png"}}}}));
  WritePicture("sheets/s_0.png", {8, 4});
  FrameCache::Get().PrefetchSheet("sheets/s.plist");
  FrameCache::Get().PrefetchSheet("absent.plist");
  // No b.png is ever written. Clear drops the request, and since nothing loads the picture no
  // problem is reported.
  textures_.Prefetch("b.png");
  textures_.Clear();
  FrameCache::Get().PrefetchSheet("sheets/s.plist");
  ASSERT_TRUE(FrameCache::Get().AddSheet("sheets/s.plist"));
  EXPECT_EQ(FrameCache::Get().Find("f.png")->GetTexture()->GetSize(), Size(8, 4));
  EXPECT_THAT(TakeProblems(), IsEmpty()) << "what a prefetch misses is reported when it is loaded";
}

// The smaller levels are made on workers that read the pixels: changing or dropping a picture waits for them.
TEST_F(Prefetch, ChangingOrDroppingAPictureWhoseSmallerLevelsAreUnderWayIsSafe) {
  for (const char* file : {"a.png", "b.png", "c.png"}) WritePicture(file, {600, 400});
  Texture* changed = textures_.Load("a.png");
  ASSERT_TRUE(changed);
  ASSERT_TRUE(textures_.Load("b.png"));
  // Update writes into pixels that a worker may be reading to make the smaller levels, so it can't
  // begin until that work has ended. Remove and Clear free such pixels and have to wait likewise.
  changed->Update(Image(10, 10, color::kRed), 5, 5);
  textures_.Remove("b.png");
  textures_.Prefetch("c.png");
  ASSERT_TRUE(textures_.Load("c.png"));
  textures_.Clear();
  EXPECT_THAT(TakeProblems(), IsEmpty());
}

// Workers and the main thread decode at once: PNG and JPEG, opaque and translucent, whole and cut.
TEST_F(Prefetch, PicturesDecodedOnSeveralThreadsAtOnceComeOutWhole) {
  struct Case {
    const char* file;
    Color color;
  };
  const std::vector<Case> cases = {
      {"a.png", {10, 200, 30, 255}}, {"b.png", {200, 10, 30, 128}}, {"c.jpg", color::kRed}};
  std::vector<std::string> files;
  for (const Case& c : cases) {
    WritePicture(c.file, {40, 30}, c.color);
    files.push_back(Files::Get().Read(c.file).value_or(""));
  }
  // Half of a PNG has a good beginning but lacks its end, and must give no image rather than a
  // partly filled one.
  const std::string cut = files[0].substr(0, files[0].size() / 2);
  constexpr int kThreads = 4, kRounds = 20;
  // Declared after the cases and files that the threads read by reference. A future from
  // std::async waits in its destructor, so the threads end before that data goes.
  std::vector<std::future<int>> workers;
  for (int thread = 0; thread < kThreads; ++thread) {
    workers.push_back(std::async(std::launch::async, [&, thread] {
      int whole = 0;
      for (int round = 0; round < kRounds; ++round) {
        // The thread number shifts the starting point, so threads in the same round tend to decode
        // different files: in round 0 the four take files 0, 1, 2 and 0.
        const std::size_t which = (thread + round) % cases.size();
        const auto image = Image::Decode(files[which]);
        // WritePicture makes two pixels a unit, so 40 by 30 becomes 80 by 60 and (79, 59) is the
        // last pixel, right only if decoding reached the end. The tolerance of 8 leaves room for
        // the losses of JPEG.
        whole += image && image->GetWidth() == 80 && test::IsNear(image->At(79, 59), cases[which].color, 8);
        whole += !Image::Decode(cut);
      }
      return whole;
    }));
  }
  // A round counts one for the whole picture and one for the refused cut one, so 20 rounds give
  // 40.
  for (auto& worker : workers) EXPECT_EQ(worker.get(), 2 * kRounds);
}

// Three pixels halve to one, made from the first two: red (0 + 3) / 2 = 1.5 comes out as 2, green
// is 150 and alpha (255 + 1) / 2 = 128. The odd third pixel is left out, and the height stays 1. A
// 5 by 2 image gives levels of 2 by 1 and 1 by 1.
TEST(ImageHalved, AveragesEachTwoByTwoAndKeepsAtLeastAPixel) {
  Image image(3, 1);
  image.At(0, 0) = {0, 100, 255, 255};
  image.At(1, 0) = {3, 200, 255, 1};
  image.At(2, 0) = color::kRed;
  const Image half = image.Halved();
  ASSERT_EQ(half.GetWidth(), 1);
  ASSERT_EQ(half.GetHeight(), 1);
  EXPECT_EQ(half.At(0, 0), (Color{2, 150, 255, 128}));
  const std::vector<Image> levels = Texture::SmallerLevels(Image(5, 2));
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.back().GetWidth(), 1);
  EXPECT_EQ(levels.back().GetHeight(), 1);
}

}  // namespace
}  // namespace engine
