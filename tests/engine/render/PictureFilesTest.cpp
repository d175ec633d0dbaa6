/*
 * Writes pictures and sprite sheets into the user folder, some of them damaged, loads them through
 * the frame and texture caches and checks the pixels, the sizes and the reported problems. The
 * fixture refers to the one shared instance of each cache, so its settings and contents carry over
 * from step to step within a test. Several tests run both with and without lazy decoding, since
 * the outcome should be the same. TakeProblems hands over what has been reported so far, which
 * lets a test count reports per step.
 */
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Plist.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;

class PictureFilesTest : public test::EngineTest {
 protected:
  PictureFilesTest() : EngineTest({100, 100}) {}

  // A sheet whose frame "corner.png" is the bottom right quarter of its texture, and has the colour.
  void WriteSheet(const std::string& name, Color color) {
    // The frame is given in pixels from the top left. The rest of the texture is white, so a wrong
    // rectangle shows up as a wrong colour.
    const ValueMap corner{{"x", 20}, {"y", 10}, {"width", 20}, {"height", 10}};
    // The picture is named without a folder and is looked for beside the sheet, which is why a
    // copy of the sheet elsewhere cannot find it.
    WriteFile("sheets/" + name + ".plist",
              FormatPlist(ValueMap{{"frames", ValueMap{{"corner.png", corner}}},
                                   {"metadata", ValueMap{{"textureFileName", name + "_0.png"}}}}));
    Image texture(40, 20, color::kWhite);
    texture.Paste(Image(20, 10, color), 20, 10);
    ASSERT_TRUE(texture.Save(UserFolder() / ("sheets/" + name + "_0.png")));
  }

  // Throws if the file cannot be read, so a test stops there instead of going on with empty bytes.
  std::string BytesOf(std::string_view file) { return ReadWholeFile(UserFolder() / file).value(); }

  FrameCache& frames_ = FrameCache::Get();
  TextureCache& textures_ = TextureCache::Get();
};

TEST_F(PictureFilesTest, ASpriteOutlivesItsSheet) {
  WriteSheet("a", color::kRed);
  ASSERT_TRUE(frames_.AddSheet("sheets/a.plist"));
  auto* sprite = Stage().Add<Sprite>({.at = {50, 50}}, "corner.png");
  frames_.RemoveSheet("sheets/a.plist");
  // Both caches have now let go, so the sprite alone keeps its frame and texture alive.
  textures_.Remove((UserFolder() / "sheets/a_0.png").string());
  EXPECT_FALSE(frames_.Find("corner.png"));
  EXPECT_EQ(textures_.GetCount(), 0u);
  EXPECT_EQ(sprite->GetContentSize(), Size(10, 5));
  EXPECT_EQ(PixelAt({50, 50}), color::kRed);
}

TEST_F(PictureFilesTest, AFrameOfTwoSheetsStaysUntilBothAreGone) {
  WriteSheet("a", color::kRed);
  WriteSheet("b", color::kGreen);
  ASSERT_TRUE(frames_.AddSheet("sheets/a.plist") && frames_.AddSheet("sheets/b.plist"));
  frames_.RemoveSheet("sheets/a.plist");
  // Both sheets define the same name. With the first one removed the name must lead to the second,
  // which is green.
  Stage().Add<Sprite>({.at = {50, 50}}, "corner.png");
  EXPECT_EQ(PixelAt({50, 50}), color::kGreen);
}

TEST_F(PictureFilesTest, PngAndJpegRoundTrip) {
  for (const auto& [file, signature] : {std::pair("a.png", "\x89PNG"), std::pair("a.jpg", "\xff\xd8")}) {
    WritePicture(file, {15, 8}, color::kOrange);
    EXPECT_TRUE(BytesOf(file).starts_with(signature));
    EXPECT_EQ(Stage().Add<Sprite>({.at = {50, 50}}, file)->GetContentSize(), Size(15, 8));
    // JPEG loses some precision, so the colour is compared with a tolerance.
    EXPECT_TRUE(test::IsNear(PixelAt({50, 50}), color::kOrange));
    Stage().RemoveAllChildren();
  }
}

// A JPEG's sides are read from its frame header, past whatever segments come first; one too large is refused before
// the decoder takes the memory that the header asks for.
TEST_F(PictureFilesTest, AJpegsSidesComeFromItsHeader) {
  ASSERT_TRUE(Image(37, 21, color::kOrange).Save(UserFolder() / "a.jpg"));
  const std::string jpeg = BytesOf("a.jpg");
  const std::size_t frame = jpeg.find("\xff\xc0");
  // Decoded at four bytes a pixel, 12000 by 12000 would take about 549 MiB. The limit of 20 MiB
  // below therefore fails if memory is taken before the refusal.
  const std::string huge = test::WithJpegSides(jpeg, 12000, 12000);
  // A height of 0 and a missing start marker give no size. Cutting at frame + 6 keeps the marker,
  // the length, the precision and one byte of the height. Literals with a zero byte carry the s
  // suffix, as they would otherwise end there.
  const std::pair<std::string, std::optional<Size>> cases[] = {
      {jpeg, Size(37, 21)},
      {test::WithJpegSides(jpeg, 300, 65535), Size(300, 65535)},
      // A comment and fill bytes before the frame.
      {"\xff\xd8\xff\xfe\x00\x04hi\xff\xff"s + jpeg.substr(2), Size(37, 21)},
      {test::WithJpegSides(jpeg, 37, 0), std::nullopt},
      {jpeg.substr(0, frame + 6), std::nullopt},
      // A segment longer than the file, and a scan before any frame.
      {"\xff\xd8\xff\xe0\xff\xf0" + jpeg.substr(2), std::nullopt},
      {"\xff\xd8\xff\xda\x00\x02"s + jpeg.substr(2), std::nullopt},
      {BytesOf("a.jpg").substr(2), std::nullopt},
  };
  // The sizes of the byte strings tell the cases apart in a failure message.
  for (const auto& [bytes, size] : cases) EXPECT_EQ(Image::PeekJpegSize(bytes), size) << bytes.size();
  EXPECT_EQ(Image::Decode(jpeg)->GetWidth(), 37);
  bool decoded = true;
  const double grown = test::PeakGrowthMebibytes([&] { decoded = Image::Decode(huge).has_value(); });
  EXPECT_FALSE(decoded);
  EXPECT_LT(grown, 20) << "MiB";
}

TEST_F(PictureFilesTest, BadFilesAreReportedOnceByNameAndDrawNothing) {
  WritePicture("good.png", {20, 20});
  WritePicture("good.jpg", {20, 20});
  std::string garbled = BytesOf("good.png");
  // Overwrites the first 8 bytes of compressed data after the chunk's name. The length and the
  // header stay intact, so the damage is found only when the data is decoded.
  garbled.replace(garbled.find("IDAT") + 4, 8, "garbage!");
  const std::pair<const char*, std::string> files[] = {
      {"empty.png", ""},
      {"cut.png", BytesOf("good.png").substr(0, 60)},
      {"cut.jpg", BytesOf("good.jpg").substr(0, BytesOf("good.jpg").size() - 9)},
      {"garbled.png", garbled}};
  for (const bool lazily : {false, true}) {
    textures_.SetDecodesLazily(lazily);
    for (const auto& [file, bytes] : files) {
      WriteFile(file, bytes);
      Stage().Add<Sprite>({.at = {50, 50}}, file);
      // A second node asks for the same file, yet one report is expected. The nodes of earlier
      // files stay on the stage, so the black pixel covers them too.
      Stage().Add<NineSlice>({.at = {50, 50}}, file, Size(30, 30));
      EXPECT_EQ(PixelAt({50, 50}), color::kBlack);
      EXPECT_THAT(TakeProblems(), ElementsAre(std::string("corrupt picture: ") + file));
    }
  }
}

TEST_F(PictureFilesTest, BadSheetsAreReportedAndAddNothing) {
  WriteSheet("a", color::kRed);
  WriteFile("cut.plist", BytesOf("sheets/a.plist").substr(0, 200));
  WriteFile("alone.plist", BytesOf("sheets/a.plist"));
  for (const char* file : {"cut.plist", "alone.plist", "absent.plist"}) EXPECT_FALSE(frames_.AddSheet(file));
  EXPECT_FALSE(HasPicture("corner.png"));
  // The second sheet can be read but its picture is not beside it, so the report names the picture
  // and not the sheet.
  EXPECT_THAT(TakeProblems(), ElementsAre("corrupt sprite sheet: cut.plist", "missing picture: a_0.png",
                                          "missing sprite sheet: absent.plist"));
}

TEST_F(PictureFilesTest, APrefetchedPictureDrawsLikeOneLoadedOnTheSpot) {
  textures_.SetDecodesLazily(false);
  // A half transparent colour shows whether both ways of loading treat alpha alike, which an
  // opaque one would hide.
  const Color translucent{200, 40, 0, 128};
  for (const char* file : {"spot.png", "ahead.png"}) WritePicture(file, {20, 20}, translucent);
  textures_.Prefetch("ahead.png");
  Stage().Add<Sprite>({.at = {25, 50}}, "spot.png");
  Stage().Add<Sprite>({.at = {75, 50}}, "ahead.png");
  const Image frame = Capture();
  // Without this check two pictures that draw nothing would count as equal.
  EXPECT_NE(PixelAt(frame, {25, 50}), color::kBlack);
  EXPECT_EQ(PixelAt(frame, {75, 50}), PixelAt(frame, {25, 50}));
}

// Pixels checkered in red and green: drawn far smaller, from smaller levels, they blend to a dark yellow.
TEST_F(PictureFilesTest, APictureDrawnFarSmallerBlendsLikeOneWhoseSmallerLevelsGlMakes) {
  const auto checkered = [](int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) image.At(x, y) = (x + y) % 2 ? color::kRed : color::kGreen;
    }
    return image;
  };
  textures_.SetDecodesLazily(false);
  // 320 pixels are 160 points and shrink to 10. The small picture has 48 points and is drawn at
  // 3/16, so it ends up at 9.
  const auto add = [&](const char* file, float x) { Stage().Add<Sprite>({.at = {x, 50}, .scale = 1.f / 16}, file); };
  // Halved on a worker ahead, halved on a worker when loaded, halved on the spot when loaded, and by GL.
  for (const char* file : {"ahead.png", "loaded.png"}) ASSERT_TRUE(checkered(320).Save(UserFolder() / file));
  ASSERT_TRUE(checkered(96).Save(UserFolder() / "small.png"));
  textures_.Prefetch("ahead.png");
  const auto byGl = Create<Texture>(checkered(320));
  byGl->SetMipmapped(true);
  textures_.Add("gl.png", byGl);
  add("ahead.png", 15);
  add("loaded.png", 40);
  add("gl.png", 65);
  Stage().Add<Sprite>({.at = {88, 50}, .scale = 3.f / 16}, "small.png");
  const Image frame = Capture();
  for (const float x : {15.f, 40.f, 65.f, 88.f}) {
    const Color drawn = PixelAt(frame, {x, 50});
    // Half the pixels have full red and half none, so an even blend is 255 / 2, about 128.
    // Sampling single pixels instead would give values near 0 or 255.
    EXPECT_NEAR(drawn.r, 128, 4) << x;
    EXPECT_NEAR(drawn.g, 128, 4) << x;
    EXPECT_EQ(drawn.b, 0) << x;
  }
}

TEST_F(PictureFilesTest, BackgroundLoadsAnswerInOrderOnTheMainThread) {
  WritePicture("a.png", {7, 7});
  for (const bool lazily : {false, true}) {
    textures_.SetDecodesLazily(lazily);
    // Clear drops this load before it is answered. Without lazy decoding the callback must not run
    // at all, and with it an answer is allowed.
    textures_.LoadInBackground("a.png", [lazily](Texture*) { EXPECT_TRUE(lazily) << "dropped by Clear"; });
    textures_.Clear();
    std::vector<Texture*> answers;
    for (const char* file : {"a.png", "absent.png", "a.png"}) {
      textures_.LoadInBackground(file, [&](Texture* texture) { answers.push_back(texture); });
    }
    // No answer may arrive inside the call itself, not even for the missing file. The callbacks
    // fill a local vector, so the wait below must see all three before the round ends.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    // The answers keep the order of the requests, with null for the missing file, and give the
    // same texture that a direct Load returns.
    EXPECT_THAT(answers, ElementsAre(textures_.Load("a.png"), nullptr, textures_.Load("a.png")));
    EXPECT_THAT(TakeProblems(), ElementsAre("missing picture: absent.png"));
    textures_.Clear();
  }
}

}  // namespace
}  // namespace engine
