/*
 * Exercises the JxTool helpers: splitting and formatting text, judging names and passwords,
 * levels, dates, tables, props and player heads. The text helpers run as bare tests; the rest use
 * JxToolTest, whose data_ holds the players and props and records requests in data_.calls. The
 * head tests write pictures of one colour each, let JxTool choose and compose them, draw the
 * result and read two pixels back, so that a colour tells which file was chosen.
 */
#include <gmock/gmock.h>

#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "engine/text/Label.h"
#include "framework/base/Xxtea.h"
#include "framework/tool/JxTool.h"
#include "tests/support/services/ServicesTest.h"

namespace {

using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;
namespace color = engine::color;

TEST(TextTool, SplitsAndReplaces) {
  // explodeStr keeps the empty piece in the middle but drops the one at the end, whereas
  // explodeCsv below keeps both.
  EXPECT_THAT(JxTool::explodeStr(",", "a,,b,"), ElementsAre("a", "", "b"));
  EXPECT_THAT(JxTool::explodeStr("", "a"), IsEmpty());
  // The pieces are -3, an empty one, x and 7; the two that are no numbers become 0.
  EXPECT_THAT(JxTool::explodeInt("::", "-3::::x::7"), ElementsAre(-3, 0, 0, 7));
  EXPECT_THAT(JxTool::explodeCsv(",", R"(1,"a,b",,"c",)"), ElementsAre("1", "a,b", "", "c", ""));
  // What was put in is not searched again, or replacing a by aa would not end.
  EXPECT_EQ(JxTool::ReplaceAllDistinct("aXa", "a", "aa"), "aaXaa");
  // One byte and two characters of three bytes make 7; a cut at 6 would split 球, so 4 bytes
  // remain.
  EXPECT_EQ(JxTool::CutUtf8("a台球", 6), "a台");
  EXPECT_THAT(JxTool::GetRandStr(17), testing::MatchesRegex("[0-9A-Z]{17}"));
}

TEST(TextTool, GroupsMoneyInThrees) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {100000000005, "100 000 000 005"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(JxTool::MoneyToString(amount, " "), text);
}

TEST(TextTool, JudgesNamesAndPasswords) {
  std::string refused;
  // bHaveSymbol answers true for a name that is allowed, so the characters gathered here are those
  // it turns down. The space, where the loop begins, is allowed.
  for (char c = ' '; c <= '~'; ++c) refused += JxTool::bHaveSymbol(std::string("a") + c) ? "" : std::string(1, c);
  EXPECT_EQ(refused, "!\"#$%&'()*,-<>?@[\\]^{}");
  for (const char* weak : {"", "x", "aaaaaa", "123456", "654321", "121212", "my-ann-9"}) {
    EXPECT_TRUE(JxTool::bWeekPassWord("ann", weak)) << weak;
  }
  for (const char* fair : {"135791", "112233"}) EXPECT_FALSE(JxTool::bWeekPassWord("ann", fair)) << fair;
}

class JxToolTest : public test::ServicesTest {
 protected:
  // Which of the pictures it is, told by the colour in its middle and at its edge.
  std::pair<engine::Color, engine::Color> Look(engine::Ref<engine::SpriteFrame> head) {
    Stage().RemoveAllChildren();
    // The frame pictures are 130 wide, so they reach 65 to either side of 100: the pixel at 162
    // lies on the frame's rim, the one at 155 on the portrait.
    Stage().Add<engine::Sprite>({.at = {100, 100}}, head);
    const engine::Image frame = Capture();
    return {PixelAt(frame, {155, 100}), PixelAt(frame, {162, 100})};
  }

  void AddFrame(const std::string& name, engine::Color color) {
    WritePicture("frames/" + name, {130, 130}, color);
    engine::FrameCache::Get().Add(name, engine::FindPicture("frames/" + name));
  }
};

TEST_F(JxToolTest, BadgesChangeEveryTenLevels) {
  // One point above the total that GetExpByLevel_Net gives for the level before lands in the level
  // asked for.
  const auto experienceAt = [](int level) { return JxTool::GetExpByLevel_Net(level - 1) + 1; };
  EXPECT_EQ(JxTool::GetLvBgWithExp(experienceAt(9)), "UserLv_00.png");
  EXPECT_EQ(JxTool::GetLvGreyBgWithExp(experienceAt(57)), "UserLvGrey_50.png");
  EXPECT_EQ(JxTool::GetLvBgWithExp(INT64_MAX), "UserLv_100.png");
  EXPECT_EQ(JxTool::GetLvColorWithExp(experienceAt(10)), engine::Color(38, 62, 40));
}

TEST_F(JxToolTest, DatesAreLocal) {
  // POSIX writes the offset with the sign turned, so this zone is 8 hours ahead of UTC: 17:05 on 9
  // March in UTC is 01:05 on the 10th here.
  setenv("TZ", "XXX-8", 1);
  tzset();
  EXPECT_EQ(JxTool::ChangeDateStr(1489079100), "2017-03-10 01:05");
  engine::Settings::Get().Set("seen", "1489079100");
  // This call also stores the current day under the key, which is why the next ones can answer
  // true.
  EXPECT_FALSE(JxTool::bIsSameDay("seen"));
  // Midnight may fall between two calls, but not twice.
  EXPECT_TRUE(JxTool::bIsSameDay("seen") || JxTool::bIsSameDay("seen"));
}

TEST_F(JxToolTest, ReadsPlainAndEncryptedTables) {
  // Rows end in either kind of line break, and the blank row is skipped. The last row has no line
  // end and is left out of the result.
  const std::string table = "id,name\r\n1,\"a,b\"\r\n\r\n2,c\n3,unfinished";
  WriteFile("plain.csv", table);
  ASSERT_TRUE(JxTool::XXTEA_EncryptFile(table, UserFolder() / "secret.csv", xxtea::DataFileKey()));
  EXPECT_THAT(JxTool::GetCSVMap("secret.csv", false, true),
              ElementsAre(ElementsAre("1", "a,b"), ElementsAre("2", "c")));
  EXPECT_EQ(JxTool::GetCsvTitleIdx("name", JxTool::GetCSVMap("plain.csv", true, false).at(0)), 1);
  EXPECT_THAT(JxTool::GetCSVMap("plain.csv", false, true), IsEmpty());
  EXPECT_THAT(JxTool::GetCSVMap("none.csv", false, false), IsEmpty());
}

TEST_F(JxToolTest, FindsAPropsPictureAndName) {
  const auto english = [](const char* text) { return ValueMap{{"en", text}}; };
  WriteFile("String.bundle/Local_File.plist", engine::FormatPlist(ValueMap{{"KEY_PROP_42_NAME", english("Maple")},
                                                                           {"KEY_SHAKE_NOTHING", english("Nothing")}}));
  // The two bytes of chineseName are not valid UTF-8; the name comes back converted, as 球.
  data_.props = {{101, {.isCue = true, .imageNumber = 42}},
                 {102, {.isCue = true, .imageNumber = 42, .grade = 6, .chineseName = "\xC7\xF2", .otherName = "Own"}},
                 {103, {.isCue = true}},
                 {43, {}}};
  const struct {
    int id;
    const char *picture, *name;
  } cases[] = {{101, "42_1", "Maple"}, {102, "42_1", "Own"},  {103, "-1", "Nothing"},
               {43, "-1", "Nothing"},  {44, "-1", "Nothing"}, {71, "71", "Nothing"}};
  // 101 is named by its image number, through KEY_PROP_42_NAME, while 102 brings its own name. 43
  // is a prop but no cue, and 44 is unknown. 71 is unknown too, yet its id serves as the picture
  // number.
  for (const auto& c : cases) {
    EXPECT_EQ(JxTool::GetCueResFileName(c.id, 1),
              fmt::format("OtherImage.bundle/AllCue/BallDeskLayer_Cue{}.png", c.picture));
    EXPECT_EQ(JxTool::GetPropShowName(c.id), c.name) << c.id;
  }
  Config().SetLocLanguage(Language::TraditionalChinese);
  EXPECT_EQ(JxTool::GetPropShowName(102), "球");
  EXPECT_EQ(JxTool::GetResOtherType("Win.jpg", true), "Win_hant.png");
  EXPECT_EQ(JxTool::GetPropResFileName(12345), "prize_-10.png");
}

TEST_F(JxToolTest, ComposesTheBestHeadItCanFindIntoItsFrame) {
  AddFrame("HeadFrame_0.png", color::kWhite);
  AddFrame("HeadFrame_3_Light.png", color::kYellow);
  AddFrame("cp_icon_007.png", color::kOrange);
  WritePicture("OtherImage.bundle/OtherImg/Head (Boy).png", {20, 20}, color::kGrey);
  WritePicture("OtherImage.bundle/OtherImg/Head (Girl).png", {20, 20}, color::kRed);
  WritePicture("NetHead/5.png", {300, 200}, color::kGreen);
  WritePicture("FacebookHead/abc.png", {20, 20}, color::kBlue);
  data_.portraits[30] = {.frameLevel = 9, .iconNumber = 7};
  // User 5 is not yet known, so the picture in NetHead is passed over and the sex, 1, picks the
  // girl.
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 1, kOwnHead, -1, false)), std::pair(color::kRed, color::kWhite));

  data_.users = {{.userId = 5, .headId = -1}};
  EXPECT_EQ(Look(JxTool::RandUserHead(false)), std::pair(color::kGreen, color::kWhite));
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 0, kOwnHead, 1, false)), std::pair(color::kGrey, color::kWhite));
  // Portrait 30 leads to icon 7, the file cp_icon_007.png, and its level 9, lit, to
  // HeadFrame_3_Light.png.
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 0, kOwnHead, 30, true)), std::pair(color::kOrange, color::kYellow));

  data_.socialUsers[5] = {.socialType = SocialType::Facebook, .userId = "abc"};
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 0, kOwnHead, -1, false)), std::pair(color::kBlue, color::kWhite));
  // -30 takes the frame of portrait 30 but leaves the portrait itself to the Facebook picture.
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 0, kFamousHead, -30, true)), std::pair(color::kBlue, color::kYellow));
  EXPECT_THAT(Look(JxTool::GetHeadWithId(-5, 0, kFamousHead, 30, false)).first,
              testing::AnyOf(color::kRed, color::kGrey));
  EXPECT_THAT(data_.calls, IsEmpty());
}

TEST_F(JxToolTest, AHeadChosenAgainLooksLikeItselfUntilItsPortraitOrFrameChanges) {
  AddFrame("HeadFrame_0.png", color::kWhite);
  AddFrame("HeadFrame_0_Light.png", color::kYellow);
  WritePicture("OtherImage.bundle/OtherImg/Head (Boy).png", {20, 20}, color::kGrey);
  WritePicture("OtherImage.bundle/OtherImg/Head (Girl).png", {20, 20}, color::kRed);
  const JxTool::HeadParts boy = JxTool::ChooseHead(5, 0, kOwnHead, 1, false);
  const JxTool::HeadParts again = JxTool::ChooseHead(5, 0, kOwnHead, 1, false);
  // A picture of its own is found anew each time, in the same texture.
  ASSERT_NE(boy.portrait.Get(), again.portrait.Get());
  // Likeness cannot rest on the objects' addresses, since the two portraits were just shown to be
  // different objects.
  EXPECT_TRUE(boy.LooksLike(again));
  EXPECT_EQ(Look(JxTool::PutHeadTogether(again)), std::pair(color::kGrey, color::kWhite));
  EXPECT_FALSE(boy.LooksLike(JxTool::ChooseHead(5, 1, kOwnHead, 1, false)));
  EXPECT_FALSE(boy.LooksLike(JxTool::ChooseHead(5, 0, kOwnHead, 1, true)));
  EXPECT_FALSE(boy.LooksLike({}));
  EXPECT_TRUE(JxTool::HeadParts().LooksLike({}));
  // A head that arrives is another picture.
  data_.users = {{.userId = 5, .headId = -1}};
  // The player's own picture is not on disk yet, so the boy fills in. Once the file is there the
  // choice must differ, or a caller comparing the two would keep the boy.
  const JxTool::HeadParts before = JxTool::ChooseHead(5, 0, kOwnHead, -1, false);
  ASSERT_TRUE(before.LooksLike(boy));
  WritePicture("NetHead/5.png", {30, 30}, color::kGreen);
  EXPECT_FALSE(JxTool::ChooseHead(5, 0, kOwnHead, -1, false).LooksLike(before));
}

TEST_F(JxToolTest, PreparingForHeadsDrawsButLoadsNoPictureAndLeavesTheHeadsAsTheyWere) {
  AddFrame("HeadFrame_0.png", color::kWhite);
  WritePicture("OtherImage.bundle/OtherImg/Head (Boy).png", {20, 20}, color::kGrey);
  const std::size_t pictures = engine::TextureCache::Get().GetCount();
  ASSERT_TRUE(engine::Director::Get().GetDisplay()->PrepareGl());
  // Taking the counts also clears them, so the number below belongs to PrepareHeads() alone.
  engine::Renderer::Get().TakeCounts();
  JxTool::PrepareHeads();
  // Software GL makes its pipelines only for what reaches it.
  EXPECT_GT(engine::Renderer::Get().TakeCounts().drawCalls, 0);
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), pictures);
  EXPECT_EQ(Look(JxTool::GetHeadWithId(5, 0, kOwnHead, 1, false)), std::pair(color::kGrey, color::kWhite));
}

TEST_F(JxToolTest, AsksAgainForMissingAndOldHeadsButNeverLeavesTheFolder) {
  WriteFile("FacebookHead/old.png", "<html>");
  const auto dayAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(25);
  std::filesystem::last_write_time(UserFolder() / "FacebookHead/old.png", dayAgo);
  EXPECT_EQ(JxTool::GetNetHeadImagePath(8, true), UserFolder() / "NetHead/8.png");
  EXPECT_EQ(JxTool::GetSocialHeadImagePath(SocialType::Facebook, "old", 9, true), "");
  // An id with a slash, a backslash or two dots could name a place outside FacebookHead. It gets
  // an empty path and no request, so data_.calls holds just the two from above.
  for (const char* id : {"../x", "a/b", "a\\b", ".."}) {
    EXPECT_EQ(JxTool::GetSocialHeadImagePath(SocialType::Facebook, id, 9, false), "") << id;
  }
  EXPECT_THAT(data_.calls, ElementsAre("head 8", "head 9old"));
}

TEST_F(JxToolTest, GreysAndRestoresPicturesAndWhiteText) {
  WritePicture("red.png", {40, 40}, color::kRed);
  auto* picture = Stage().Add<engine::Sprite>({.at = {100, 100}}, "red.png");
  // The full block character fills its cell, so the pixel at the label's centre shows the text's
  // colour.
  const auto* label = picture->Add<engine::Label>({.at = {300, 20}}, "█", "String.bundle/App_common.ttf", 60);
  JxTool::ChangeNodesToGray(&Stage(), true);
  EXPECT_EQ(PixelAt({100, 100}).r, PixelAt({100, 100}).g);
  EXPECT_TRUE(test::IsNear(PixelAt(label->GetWorldBox().Center()), color::kGrey));
  JxTool::ChangeNodesToGray(&Stage(), false);
  EXPECT_EQ(PixelAt({100, 100}), color::kRed);
  EXPECT_EQ(PixelAt(label->GetWorldBox().Center()), color::kWhite);
}

}  // namespace
