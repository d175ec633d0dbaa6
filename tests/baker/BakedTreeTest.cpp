// The baker's files, read back by the game's own readers.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/FrameCache.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "tests/support/Paths.h"

namespace {

namespace fs = std::filesystem;

class BakedTree : public testing::Test {
 protected:
  // Has to run before a test body, since AddSheet is given a path relative to this root.
  BakedTree() { engine::Files::Get().SetResourceRoot(test::ResourcePath().string()); }

  // Lists one level only, in whatever order the system gives. A missing folder throws, but an
  // empty one yields no files, so the loops below would pass without checking anything.
  static std::vector<fs::path> FilesIn(std::string_view folder) {
    return {fs::directory_iterator(test::ResourcePath() / folder), fs::directory_iterator()};
  }
};

TEST_F(BakedTree, ASheetsFramesHaveTheSizeTheyWereDrawnAt) {
  ASSERT_TRUE(engine::FrameCache::Get().AddSheet("NormalTex.bundle/CommonRes/CommonRes_2.plist"));
  const engine::SpriteFrame* frame = engine::FrameCache::Get().Find("Common_Bg_Small.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetSize(), engine::Size(520, 330));
}

TEST_F(BakedTree, EveryParticleFileEmitsAPictureThatExists) {
  for (const fs::path& file : FilesIn("OtherImage.bundle/Particle")) {
    if (file.extension() != ".plist") continue;
    const auto settings = engine::ParticleSettings::From(engine::LoadPlist(file.string()));
    ASSERT_TRUE(settings) << file;
    // Births per second times mean life is the number alive on average, so a zero in either leaves
    // nothing to draw.
    EXPECT_GT(settings->birthsPerSecond * settings->life.mean, 0) << file;
    EXPECT_TRUE(fs::exists(file.parent_path() / settings->picture)) << file;
  }
}

TEST_F(BakedTree, EverySoundDecodes) {
  // Set before the device is opened, because SDL picks its driver then; the dummy one needs no
  // sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = engine::OpenAudioDevice();
  for (const fs::path& file : FilesIn("Sound.bundle")) EXPECT_TRUE(device->PreloadEffect(file.string())) << file;
  // A plist must be refused, or the passes above would say nothing about decoding.
  EXPECT_FALSE(device->PreloadEffect((test::ResourcePath() / "String.bundle/Local_File.plist").string()));
}

}  // namespace
