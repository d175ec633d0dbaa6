// Pictures decoded on workers ahead of need, without drawing.
#include <gmock/gmock.h>

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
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

TEST_F(Prefetch, ASheetPrefetchesItsTextureAndClearDropsWhatIsUnderWay) {
  WriteFile("sheets/s.plist",
            FormatPlist(ValueMap{{"frames", ValueMap{{"f.png", ValueMap{{"width", 8}, {"height", 4}}}}},
                                 {"metadata", ValueMap{{"textureFileName", "s_0.png"}}}}));
  WritePicture("sheets/s_0.png", {8, 4});
  FrameCache::Get().PrefetchSheet("sheets/s.plist");
  FrameCache::Get().PrefetchSheet("absent.plist");
  textures_.Prefetch("b.png");
  textures_.Clear();
  FrameCache::Get().PrefetchSheet("sheets/s.plist");
  ASSERT_TRUE(FrameCache::Get().AddSheet("sheets/s.plist"));
  EXPECT_EQ(FrameCache::Get().Find("f.png")->GetTexture()->GetSize(), Size(8, 4));
  EXPECT_THAT(TakeProblems(), IsEmpty()) << "what a prefetch misses is reported when it is loaded";
}

}  // namespace
}  // namespace engine
