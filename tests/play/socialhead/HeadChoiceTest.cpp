// The head picture chosen on the own card in the real program, by real touches: an album picture that another player
// sees, and the portraits won in champion mode.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"
#include "tests/support/roads/Roads.h"

namespace {

using Result = test::Game::Result;

// Twelve stars against each of the five champions: all their portraits.
std::string ChampionOfFive() {
  std::string stars;
  for (int card = 31; card <= 35; ++card) {
    for (int stage = 1; stage <= 4; ++stage)
      stars += fmt::format(R"({}\"{}_{}\": 3)", stars.empty() ? "" : ", ", card, stage);
  }
  return fmt::format(
      R"({{"experience": 100, "coins": 50000, "championDocument": "{{\"revision\": 3, \"stars\": {{{}}}}}"}})", stars);
}

constexpr engine::Color kAlbumColour{200, 30, 160};

class HeadChoice : public testing::TestWithParam<std::vector<std::string>> {
 protected:
  HeadChoice() {
    engine::Image album(64, 64, kAlbumColour);
    EXPECT_TRUE(album.Save(Album().string()));
  }

  // The picture that the album gives; read when one is picked, so a test may change it meanwhile.
  std::filesystem::path Album() const { return pictures_.Path() / "album.png"; }

  test::GameSetup Launch() {
    std::vector<std::string> options = GetParam();
    options.insert(options.end(), {"--set", "device.picture.file=" + Album().string()});
    return test::road::Against(servers_, options);
  }
  void Shot(test::Game& game, std::string_view name) {
    game.Screenshot(fmt::format("{}-{}-{}", name, GetParam()[1], GetParam()[3].substr(GetParam()[3].find('=') + 1)));
  }

  // The colour in the middle of a node, from a picture of the screen.
  engine::Color MiddleOf(test::Game& game, std::string_view target) {
    const auto node = game.Find(target);
    if (!node) return {};
    const auto path = pictures_.Path() / "screen.png";
    if (!game.Do("screenshot " + path.string())) return {};
    const auto screen = engine::Image::Decode(engine::ReadWholeFile(path).value_or(""));
    if (!screen) return {};
    const float scale = static_cast<float>(screen->GetHeight()) / 640;
    return screen->At(static_cast<int>((node->x + node->width / 2) * scale),
                      static_cast<int>((640 - node->y - node->height / 2) * scale));
  }
  // The picture travels through the web server, in its own time.
  Result ShowsTheAlbumPicture(test::Game& game, std::string_view target) {
    return test::road::Eventually(
        game, [&] { return MiddleOf(game, target) == kAlbumColour; },
        fmt::format("{} shows the album picture", target));
  }

  Result OpenOwnCard(test::Game& game) {
    Result result = game.Tap("lb_head");
    if (result) result = game.Until("UserInfo_Close");
    return result ? game.Wait(40) : result;
  }
  Result OpenSourceMenu(test::Game& game) {
    Result result = game.Tap("Head_Button");
    if (result) result = game.Until("UPLOAD_XIANGCE");
    return result ? game.Wait(40) : result;
  }
  Result OpenChooser(test::Game& game) {
    Result result = game.Tap("Head_Button");
    if (result) result = game.Tap("UPLOAD_OTHER");
    if (result) result = game.Until("ChoseFamous_Close");
    return result ? game.Wait(40) : result;
  }
  Result CloseChooser(test::Game& game) {
    Result result = game.Tap("ChoseFamous_Close");
    return result ? game.UntilGone("ChoseFamous_List") : result;
  }
  long FaceChanges() { return std::ranges::count(servers_.Journal(), "web SetSysFace"); }

  test::TempFolder pictures_;
  test::StandIn servers_;
};

TEST_P(HeadChoice, AnAlbumPictureShowsOnTheOwnCardAndInAnotherPlayersView) {
  const auto annie = servers_.CreateAccount("Annie", test::road::kRegular);
  const auto bobby = servers_.CreateAccount(
      "Bobby", fmt::format(R"({{"experience": 100, "coins": 50000, "followed": [{}]}})", annie.id));
  test::Game a(Launch());
  ASSERT_TRUE(test::road::LogIn(a, annie));
  ASSERT_TRUE(a.Wait(70));
  ASSERT_TRUE(OpenOwnCard(a));
  ASSERT_TRUE(OpenSourceMenu(a));
  Shot(a, "play-head-menu");
  const test::StandIn::Mark chosen = servers_.JournalMark();
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  // The card closes the menu once the web server has taken the picture.
  ASSERT_TRUE(a.UntilGone("UPLOAD_XIANGCE"));
  ASSERT_TRUE(test::road::AwaitRequest(a, servers_, "web uploadimg", chosen));
  EXPECT_EQ(servers_.Books(annie.id)["face"], 128);
  EXPECT_TRUE(ShowsTheAlbumPicture(a, "UserInfo_Head"));
  Shot(a, "play-head-own-card");

  test::Game b(Launch());
  ASSERT_TRUE(test::road::LogIn(b, bobby));
  ASSERT_TRUE(b.Wait(70));
  // The friends' card is the last of the strip.
  for (int drag = 0; drag < 2; ++drag) ASSERT_TRUE(b.Drag(800, 300, 200, 300, 40));
  ASSERT_TRUE(b.Tap("ModeCard_friend"));
  ASSERT_TRUE(b.Until("HeadImg"));
  ASSERT_TRUE(b.Wait(40));
  ASSERT_TRUE(b.Tap("HeadImg"));
  ASSERT_TRUE(b.Until("UserInfo_Close"));
  EXPECT_TRUE(ShowsTheAlbumPicture(b, "UserInfo_Head"));
  Shot(b, "play-head-seen-by-another");
  // A's own look at the profile keeps the photo.
  ASSERT_TRUE(a.Tap("UserInfo_Close"));
  ASSERT_TRUE(a.UntilGone("UserInfo_Close"));
  ASSERT_TRUE(a.Wait(40));
  ASSERT_TRUE(OpenOwnCard(a));
  EXPECT_TRUE(ShowsTheAlbumPicture(a, "UserInfo_Head"));
}

// What cannot become the head is told as such, and nothing tells it as changed: a picture that the web server refuses,
// one without a byte, and one whose header asks for 12000 x 12000 pixels, which is refused before the game takes the
// memory that they need.
TEST_P(HeadChoice, ARefusedAnEmptyAndAHugePictureAreToldOnlyThatTheyCannotBeTheHead) {
  const auto annie = servers_.CreateAccount("Annie", test::road::kRegular);
  test::Game a(Launch());
  ASSERT_TRUE(test::road::LogIn(a, annie));
  ASSERT_TRUE(a.Wait(70));
  ASSERT_TRUE(OpenOwnCard(a));
  ASSERT_TRUE(OpenSourceMenu(a));
  servers_.Set(R"({"failWeb": ["uploadimg"]})");
  const test::StandIn::Mark chosen = servers_.JournalMark();
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  ASSERT_TRUE(test::road::AwaitRequest(a, servers_, "web uploadimg", chosen));
  ASSERT_TRUE(a.Until("MODE_TAG_PUTIMAGERESULT"));
  EXPECT_FALSE(a.Sees("Tips_UpHead_tip"));
  ASSERT_TRUE(a.Wait(30));  // In full view.
  EXPECT_FALSE(a.Sees("Tips_UpHead_tip"));
  Shot(a, "play-head-refused");
  // The menu stays for another choice, over the head the card had.
  EXPECT_TRUE(a.Sees("UPLOAD_XIANGCE"));
  EXPECT_NE(MiddleOf(a, "UserInfo_Head"), kAlbumColour);
  ASSERT_TRUE(a.UntilGone("MODE_TAG_PUTIMAGERESULT"));

  ASSERT_TRUE(engine::WriteFileAtomically(Album(), ""));
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  ASSERT_TRUE(a.Until("MODE_TAG_PUTIMAGERESULT"));
  ASSERT_TRUE(a.Wait(30));
  Shot(a, "play-head-empty");
  ASSERT_TRUE(a.UntilGone("MODE_TAG_PUTIMAGERESULT"));

  ASSERT_TRUE(engine::Image(8, 8, kAlbumColour).Save((pictures_.Path() / "huge.jpg").string()));
  ASSERT_TRUE(engine::WriteFileAtomically(
      Album(), test::WithJpegSides(engine::ReadWholeFile(pictures_.Path() / "huge.jpg").value(), 12000, 12000)));
  const pid_t game = a.GetProcess().Id();
  test::ResetPeak(game);
  const double before = test::PeakMebibytes(game);
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  ASSERT_TRUE(a.Until("MODE_TAG_PUTIMAGERESULT"));
  EXPECT_LT(test::PeakMebibytes(game) - before, 20) << "MiB more at the most";
  ASSERT_TRUE(a.Wait(30));
  Shot(a, "play-head-huge");
}

// While a picture is on its way, neither the album nor the portraits choose another head: the player is told to wait,
// and the head that the card ends with is the first picture, the one picture sent.
TEST_P(HeadChoice, WhileAPictureIsOnItsWayNoOtherHeadIsChosen) {
  const auto annie = servers_.CreateAccount("Annie", test::road::kRegular);
  test::Game a(Launch());
  ASSERT_TRUE(test::road::LogIn(a, annie));
  ASSERT_TRUE(a.Wait(70));
  ASSERT_TRUE(OpenOwnCard(a));
  ASSERT_TRUE(OpenSourceMenu(a));
  const std::string wait = GetParam()[3] == "device.language=en"
                               ? "Your picture is still being sent. Please wait a moment."
                               : "头像正在上传，请稍候。";
  const test::StandIn::Mark chosen = servers_.JournalMark();
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  // The picture has come, and goes out a second (60 frames) later; meanwhile the album holds another.
  ASSERT_TRUE(a.Wait(3));
  ASSERT_TRUE(engine::Image(64, 64, engine::color::kGreen).Save(Album().string()));
  ASSERT_TRUE(a.Tap("UPLOAD_XIANGCE"));
  ASSERT_TRUE(a.Wait(25));  // In full view.
  EXPECT_TRUE(a.Find(wait));
  Shot(a, "play-head-wait");
  ASSERT_TRUE(a.Tap("UPLOAD_OTHER"));
  ASSERT_TRUE(a.Wait(3));
  EXPECT_FALSE(a.Find("ChoseFamous_Close"));
  ASSERT_TRUE(a.UntilGone("UPLOAD_XIANGCE"));
  ASSERT_TRUE(test::road::AwaitRequest(a, servers_, "web uploadimg", chosen));
  EXPECT_TRUE(ShowsTheAlbumPicture(a, "UserInfo_Head"));
  ASSERT_TRUE(a.Wait(120));
  EXPECT_EQ(std::ranges::count(servers_.Journal(), "web uploadimg"), 1);
  EXPECT_EQ(MiddleOf(a, "UserInfo_Head"), kAlbumColour);
}

TEST_P(HeadChoice, FivePortraitsAndTheDefaultsMakeTwoOwnedRowsAndAnUnchangedCloseSendsNothing) {
  const auto annie = servers_.CreateAccount("Annie", ChampionOfFive());
  test::Game a(Launch());
  ASSERT_TRUE(test::road::LogIn(a, annie));
  ASSERT_TRUE(a.Wait(70));
  ASSERT_TRUE(OpenOwnCard(a));
  EXPECT_TRUE(a.Sees("Common_redpoint"));
  ASSERT_TRUE(OpenChooser(a));
  const auto boy = a.Find("ChoseFamous_Head_0"), first = a.Find("ChoseFamous_Head_35"),
             sixth = a.Find("ChoseFamous_Head_31"), seventh = a.Find("ChoseFamous_Head_32");
  ASSERT_TRUE(boy && first && sixth && seventh);
  EXPECT_EQ(first->y, boy->y);
  EXPECT_EQ(boy->y - sixth->y, 150);
  EXPECT_EQ(seventh->y, sixth->y);
  EXPECT_TRUE(a.Sees("ChoseFamous_LockedTitle"));
  Shot(a, "play-head-chooser");
  ASSERT_TRUE(CloseChooser(a));
  EXPECT_FALSE(a.Sees("Common_redpoint"));

  // Nothing went for the unchanged close: the portrait chosen next is the first change.
  ASSERT_TRUE(OpenChooser(a));
  ASSERT_TRUE(a.Tap("ChoseFamous_Head_33"));
  ASSERT_TRUE(CloseChooser(a));
  ASSERT_TRUE(test::road::Eventually(
      a, [&] { return servers_.Books(annie.id)["face"] == 33; }, "the portrait is booked"));
  EXPECT_EQ(FaceChanges(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeadChoice,
                         testing::Values(std::vector<std::string>{"--size", "1136x640", "--set", "device.language=en"},
                                         std::vector<std::string>{"--size", "960x640", "--set",
                                                                  "device.language=zh-CN"}));

}  // namespace
