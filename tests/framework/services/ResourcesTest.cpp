/*
 * Follows textures, sheets and layouts from loading to release through ResAutoPool, then checks
 * the sheet helpers of USResList. Two pools share what they load; destroying one must free just
 * what the other does not hold, which HasTexture() and HasFrame() read from the engine's caches.
 */
#include <gmock/gmock.h>

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Widget.h"
#include "framework/resources/ResAutoPool.h"
#include "framework/resources/USResList.h"
#include "tests/support/engine/EngineTest.h"

namespace {

class ResourcesTest : public test::EngineTest {
 protected:
  ResourcesTest() {
    WritePicture("art/pixels.png", {4, 4});
    WriteFile("art/sheet.plist", R"(<plist><dict>
      <key>frames</key><dict><key>ball.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict></dict>
      <key>metadata</key><dict><key>textureFileName</key><string>pixels.png</string></dict></dict></plist>)");
  }

  static bool HasTexture() { return engine::TextureCache::Get().Find("art/pixels.png"); }
  static bool HasFrame() { return engine::FrameCache::Get().Find("ball.png"); }

  // Optional, so that a test can end a pool's life at the moment it chooses.
  std::optional<ResAutoPool> first_{std::in_place}, second_{std::in_place};
};

TEST_F(ResourcesTest, ATextureStaysUntilItsLastImageOrSheetUserGoes) {
  EXPECT_EQ(first_->addImgFile("art/pixels.pvr"), "");
  EXPECT_EQ(first_->addImgFile("art/pixels.png"), "art/pixels.png");
  EXPECT_TRUE(HasTexture());
  second_->addListFile("art/sheet.plist");
  // Listing a sheet twice in one pool must not leave a hold behind: one reset() frees it.
  second_->addListFile("art/sheet.plist");
  EXPECT_TRUE(HasFrame());
  second_.reset();
  EXPECT_TRUE(HasTexture() && !HasFrame());
  first_.reset();
  EXPECT_FALSE(HasTexture());
}

TEST_F(ResourcesTest, ALayoutHoldsItsSheetsAndIsBuiltOnceForAPool) {
  WriteFile("Panel.ExportJson",
            R"({"panel": [9, 9], "sheets": ["art/sheet.plist"], "children": [{"image": "ball.png"}]})");
  EXPECT_TRUE(first_->addUiFile("Panel.ExportJson").Get());
  // The same pool gives null for a layout it has already built, while another pool builds its own.
  EXPECT_FALSE(first_->addUiFile("Panel.ExportJson").Get());
  EXPECT_TRUE(second_->addUiFile("Panel.ExportJson").Get());
  first_.reset();
  EXPECT_TRUE(HasTexture() && HasFrame());
  second_.reset();
  EXPECT_FALSE(HasTexture() || HasFrame());
}

// As after a prefetch: the sheet's property list is not read again, and its texture goes with its last user.
TEST_F(ResourcesTest, ASheetTheFrameCacheHasLoadedIsTakenAsLoaded) {
  ASSERT_TRUE(engine::FrameCache::Get().AddSheet("art/sheet.plist"));
  // This text is no property list, so reading the sheet again would fail.
  WriteFile("art/sheet.plist", "<html>");
  first_->addListFile("art/sheet.plist");
  EXPECT_TRUE(HasFrame());
  first_.reset();
  EXPECT_FALSE(HasTexture() || HasFrame());
}

TEST_F(ResourcesTest, NamesASheetsTexture) {
  EXPECT_EQ(USResList::getTexFileNameFormPlist("art/sheet.plist", false), "pixels.png");
  // No such sheet is written by the test, so the name is made from the list's own, with .png for
  // .plist; true keeps the folder.
  EXPECT_EQ(USResList::getTexFileNameFormPlist("a.bundle/bare.plist", true), "a.bundle/bare.png");
}

TEST_F(ResourcesTest, PreloadsEightShippedSheetsOneACall) {
  USResList& registry = *USResList::getInstance();
  EXPECT_FALSE(registry.CheckAndReloadRes());
  EXPECT_TRUE(engine::FrameCache::Get().HasSheet("lua.bundle/CpCardImg/cp_card_icon.plist"));
  // Calls 1 to 8 load one sheet each and answer false; the ninth has nothing left to load and
  // answers true.
  for (int call = 2; call <= 8; ++call) EXPECT_FALSE(registry.CheckAndReloadRes());
  EXPECT_TRUE(registry.CheckAndReloadRes());
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), 8u);
}

}  // namespace
