// The share cards in this process, against the stand-in, at two widths and in two languages: what each card shows,
// that the picture it shares leaves the buttons out, and that a picture that cannot be saved is not shared.
#include <filesystem>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/ports/ChampionPorts.h"
#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "engine/services/Files.h"
#include "engine/text/DigitLabel.h"
#include "lobby/ports/KnockoutPorts.h"
#include "lobby/ports/ResultSharePort.h"
#include "social/share/DecodeShare.h"
#include "social/share/ShareNetGame.h"
#include "social/share/ShareTournament.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

using engine::Image;
using engine::Rect;
using engine::Vec2;
using namespace MPMSG::RoomKind;

// Shares are observed through the log: lines that begin with "share " are collected in shares_,
// and the tests count and read them there.
class ShareCardsTest : public ShopWindowTest {
 protected:
  ShareCardsTest() {
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
      if (line.starts_with("share ")) shares_.emplace_back(line);
    });
  }
  // The sink holds a pointer to this fixture, so it is taken out before shares_ is destroyed; a
  // line logged during the base class's teardown would otherwise be written into a dead vector.
  ~ShareCardsTest() override { engine::SetLogSink({}); }

  // The rival's details have to reach the client before a card opens, since a card for an unknown
  // player shows an ID in place of the name. Hence the wait until the name has come back as Bob.
  void LogInWithRival() {
    LogIn(R"({"coins": 20000, "experience": 3000})");
    const auto bob = servers_.CreateAccount("Bob", R"({"experience": 5000})");
    rival_ = bob.id;
    GameData().WebDownLoadUserInfo(rival_);
    Await([this] { return UserDoc().GetUserBaseInfo(rival_).ShownName() == "Bob"; });
  }
  // Fills in the rival, the cleared table and the highest break; everything else in the result
  // keeps its default.
  GameBalanceInfo Won(bool cleared, std::uint32_t highestBreak = 0) const {
    GameBalanceInfo result;
    result.bSelfClear = cleared;
    result.emyResult.userId = rival_;
    result.iSnMaxBreak = highestBreak;
    return result;
  }
  // Runs the given opener and returns once the card with that tag takes touches and has settled.
  // While no card is there the cast gives null and the wait goes on.
  void Open(std::string_view tag, const std::function<void()>& open) {
    open();
    Await([tag] {
      auto* card = dynamic_cast<ModalLayerEx*>(Modals().GetModalLayer(tag));
      return card && card->CanTouch();
    });
    Settle();
  }
  // The cancel button's name is a parameter because the cards differ: the puzzle card has a name
  // of its own for it.
  void Close(std::string_view tag, std::string_view cancel) {
    Tap(cancel);
    Await([tag] { return Modals().GetModalLayer(tag) == nullptr; });
    Settle();
  }
  void OpenNetGame(const GameBalanceInfo& result, RoomType type) {
    Open(ShareNetGame::kTag, [&] { Port<ResultSharePort>::Get()->ShowShareNetGame(result, type); });
  }
  // Taps the share button and gives the picture that was shared, after checking that one share named it and that
  // the buttons are back.
  Image Share(std::string_view button, std::string_view file, std::vector<Rect>* buttonBoxes = nullptr) {
    const std::string path = engine::Files::Get().WritablePath() + std::string(file);
    // With the old file gone and, below, the old log lines cleared, the file and the single share
    // found afterwards can only come from this tap.
    std::filesystem::remove(path);
    // Read before the tap, while the button is certainly on show; callers use the box later to
    // look at the same spot in the picture.
    if (buttonBoxes) *buttonBoxes = {Find(button)->GetWorldBox()};
    shares_.clear();
    Tap(button);
    RunSeconds(0.3F);
    EXPECT_EQ(shares_.size(), 1U);
    if (!shares_.empty()) {
      EXPECT_THAT(shares_.front(), testing::HasSubstr(path));
    }
    EXPECT_NE(Find(button), nullptr);
    const auto bytes = engine::ReadWholeFile(path);
    auto picture = bytes ? Image::Decode(*bytes) : std::nullopt;
    EXPECT_TRUE(picture.has_value()) << path;
    // An empty image tells the caller that nothing could be read. The failed expectation above
    // does not end the test, so callers that go on to look at pixels check IsEmpty first.
    if (!picture) return {};
    EXPECT_EQ(picture->GetWidth(), static_cast<int>(engine::DesignSize().width));
    EXPECT_EQ(picture->GetHeight(), static_cast<int>(engine::DesignSize().height));
    return std::move(*picture);
  }
  // The share of the picture's pixels in that box, in design points, that are nearly white.
  static double WhiteIn(const Image& picture, const Rect& box) {
    // The result runs from 0 to 1, and a box without any whole pixel gives 0 instead of a division
    // by zero.
    int white = 0, all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        // The box counts y up from the bottom and the picture counts rows down from the top: in a
        // picture 640 high, y = 80 is row 559.
        const engine::Color c = picture.At(x, picture.GetHeight() - 1 - y);
        white += c.r > 220 && c.g > 220 && c.b > 220;
        ++all;
      }
    }
    return all ? static_cast<double>(white) / all : 0;
  }
  // Whether the picture shows a green button's face in the middle of that box.
  static bool ShowsGreen(const Image& picture, const Rect& box) {
    const Vec2 at = box.Center();
    const engine::Color c = picture.At(static_cast<int>(at.x), picture.GetHeight() - 1 - static_cast<int>(at.y));
    // The margins are 40 over red and 20 over blue. A cloth colour such as 30, 120, 70 passes as
    // well, so this check only tells something where the card behind the button is not green.
    return c.g > c.r + 40 && c.g > c.b + 20;
  }
  std::string PictureOf(std::string_view name) {
    // A missing node gives a text that matches no picture name, so the comparison fails with a
    // readable message.
    auto* node = Find(name);
    return node ? std::string(node->ShownPicture()) : "<none>";
  }
  bool InEnglish() const { return std::string_view(GetParam().language) == "en"; }

  std::uint64_t rival_ = 0;
  std::vector<std::string> shares_;
};

TEST_P(ShareCardsTest, AWonGameShowsItsKindAndItsBadge) {
  LogInWithRival();
  const std::string clear = InEnglish() ? "sng_clear_en.png" : "sng_clear_zh.png";
  // The word "clear" in the badge column stands for the cleared-table picture of the current
  // language. The rows with 147 and 99 are also cleared tables: the first shows the break badge
  // and the second none, so clearing the table earns a badge in pool only.
  const struct {
    RoomType room;
    bool cleared;
    std::uint32_t highestBreak;
    const char* kind;
    const char* badge;  // null: no badge
    const char* shot;
  } cases[] = {
      {kPool, true, 0, "KEY_MODEL_CARD_1VS1", "clear", "share-pool-cleared"},
      {kPoolFreeSeating, false, 0, "KEY_MODEL_CARD_1VS1", nullptr, nullptr},
      // Every snooker room, free-seating ones too, gets the snooker card; only a century earns a badge.
      {kSnookerFreeSeating, true, 147, "KEY_MODEL_CARD_SNOOKER", "sng_break_bg.png", "share-snooker-147"},
      {kSnooker, true, 99, "KEY_MODEL_CARD_SNOOKER", nullptr, nullptr},
      {kSnookerChallenge, false, 100, "KEY_MODEL_CARD_SNOOKER", "sng_break_bg.png", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.room) << " " << c.highestBreak);
    OpenNetGame(Won(c.cleared, c.highestBreak), c.room);
    EXPECT_EQ(TextOf("ShareGame_Label_Type"), Loc(c.kind));
    EXPECT_EQ(TextOf("ShareGame_Label_UserName"), UserDoc().getuserInfo().ShownName());
    EXPECT_EQ(TextOf("ShareGame_Label_EmyName"), "Bob");
    EXPECT_EQ(PictureOf("ShareGame_Image_TypeBg"),
              c.room == kPool || c.room == kPoolFreeSeating ? "sng_normal_bg.png" : "sng_snook_bg.png");
    const bool badge = c.badge != nullptr;
    EXPECT_EQ(Find("ShareGame_ClearTable") != nullptr, badge);
    if (badge) {
      EXPECT_EQ(PictureOf("ShareGame_ClearTable"), std::string(c.badge) == "clear" ? clear : c.badge);
    }
    auto* digits = Find<engine::DigitLabel>("ShareGame_Break");
    // The digits appear from 100 upwards. A missing label counts as empty text, so the 99 row
    // checks that there is no number at all.
    EXPECT_EQ(digits ? digits->GetText() : "", c.highestBreak >= 100 ? std::to_string(c.highestBreak) : "");
    if (c.shot) Shot(c.shot);
    Close(ShareNetGame::kTag, "MenuName_Cancel");
  }
}

TEST_P(ShareCardsTest, AnUnknownRivalShowsTheStandInName) {
  LogIn(R"({"coins": 20000, "experience": 3000})");
  GameBalanceInfo result;
  // Nobody has downloaded this player, so the card has only the number to build a name from.
  result.emyResult.userId = 987654321;
  OpenNetGame(result, kPool);
  EXPECT_EQ(TextOf("ShareGame_Label_EmyName"), "ID:987654321");
}

TEST_P(ShareCardsTest, TheGamesPictureLeavesTheButtonsOutAndIsSharedOnce) {
  LogInWithRival();
  OpenNetGame(Won(true), kPool);
  std::vector<Rect> buttons;
  const Image picture = Share("MenuName_ShareGame", ShareNetGame::kPicture, &buttons);
  ASSERT_FALSE(picture.IsEmpty());
  // The screen is checked at the same spot as the picture. Finding green there proves that the box
  // is the right one, so its absence from the picture means that the button was left out.
  EXPECT_TRUE(ShowsGreen(Capture(), buttons.front()));
  EXPECT_FALSE(ShowsGreen(picture, buttons.front()));
  // The card stays open and shares again.
  Share("MenuName_ShareGame", ShareNetGame::kPicture);
}

TEST_P(ShareCardsTest, APictureThatCannotBeSavedIsNotShared) {
  LogInWithRival();
  OpenNetGame(Won(true), kPool);
  // A folder in the file's place.
  const std::string path = engine::Files::Get().WritablePath() + ShareNetGame::kPicture;
  // The inner folder keeps the outer one from being empty, so neither writing a file nor a plain
  // removal can clear that path.
  std::filesystem::create_directories(path + "/x");
  shares_.clear();
  Tap("MenuName_ShareGame");
  RunSeconds(0.3F);
  // The failed save must stop the share but not the clean-up: the buttons and their background
  // have to be back afterwards.
  EXPECT_THAT(shares_, testing::IsEmpty());
  EXPECT_NE(Find("MenuName_ShareGame"), nullptr);
  EXPECT_NE(Find("MenuName_Cancel"), nullptr);
  EXPECT_NE(Find("ShareBg_Image_btnBg"), nullptr);
}

// Cities 0, 3 and 4 have cups of their own. City 5, a disabled room and no room at all fall back
// to eight_cup_2.png, which is the third when counting from 0.
TEST(TournamentCup, IsTheRoomsCityOrElseTheThird) {
  const auto room = [](RoomCity city) {
    ServerInfoEx info;
    info.city = city;
    return info;
  };
  const ServerInfoEx rooms[] = {room(0), room(3), room(4), room(5), room(ServerInfoEx::kDisabled)};
  const char* cups[] = {"eight_cup_0.png", "eight_cup_3.png", "eight_cup_4.png", "eight_cup_2.png", "eight_cup_2.png"};
  for (std::size_t i = 0; i < std::size(rooms); ++i) EXPECT_EQ(ShareTournament::CupOf(&rooms[i]), cups[i]) << i;
  EXPECT_EQ(ShareTournament::CupOf(nullptr), "eight_cup_2.png");
}

TEST_P(ShareCardsTest, TheKnockoutsPictureCarriesTheAdvertisingLineInTheButtonsPlace) {
  LogInWithRival();
  std::string knockout;
  // Any room of the knockout kind will do; the loop keeps the last one it meets. Its name goes
  // into the result, and the expected cup is looked up from the same name.
  for (const auto& [name, room] : GameData().GetServerRooms())
    if (room.type == kKnockout) knockout = name;
  ASSERT_FALSE(knockout.empty());
  GameBalanceInfo result = Won(false);
  result.szServerName = knockout;
  Open(ShareTournament::kTag, [&] { Port<TournamentSharePort>::Get()->ShowShareTournament(result); });
  EXPECT_EQ(PictureOf("ShareTournament_Cup"), ShareTournament::CupOf(GameData().GetServerRoomInfo(knockout)));
  EXPECT_EQ(TextOf("ShareTournament_Name"), UserDoc().getuserInfo().ShownName());
  EXPECT_EQ(Find("ShareAdvertising"), nullptr);
  Shot("share-knockout");

  const Rect cancel = Find("MenuName_Cancel")->GetWorldBox();
  const Image picture = Share("MenuName_ShareGame", ShareTournament::kPicture);
  ASSERT_FALSE(picture.IsEmpty());
  // The table's cloth is green like the share button, so the red one tells.
  const auto red = [&cancel](const Image& shown) {
    const engine::Color c =
        shown.At(static_cast<int>(cancel.x + 20), shown.GetHeight() - 1 - static_cast<int>(cancel.Center().y));
    return c.r > c.g + 60 && c.r > c.b + 60;
  };
  EXPECT_TRUE(red(Capture()));
  EXPECT_FALSE(red(picture));
  // A strip of 300 by 20 points in the middle of the card, about 6000 pixels. The advertising line
  // has to turn more than 2 in 100 of them nearly white, that is more than 120.
  const Rect line(engine::DesignSize().width / 2 - 150, 80, 300, 20);
  EXPECT_GT(WhiteIn(picture, line), 0.02);
  // On the screen the strip holds no white at all, before or after the share, so what the picture
  // shows there was put in for the drawing alone.
  EXPECT_EQ(WhiteIn(Capture(), line), 0);
  EXPECT_EQ(Find("ShareAdvertising"), nullptr);
}

class PuzzleCardTest : public ShareCardsTest {
 protected:
  void OpenPuzzle(const std::string& picture, const Rect& crop) {
    Open(DecodeShare::kTag, [&] {
      // The last two values, 2 and 5, go into the explanation: the English text uses both, the
      // Chinese one only the 5.
      Port<PuzzleSharePort>::Get()->ShowDecodeShare({picture, crop, true, "Stage 2", "Solved it", "", 2, 5});
    });
  }
};

TEST_P(PuzzleCardTest, ShowsTheTablesInnerPartAtItsSizeAndSharesTheExplanation) {
  LogIn(R"({"coins": 20000, "experience": 3000})");
  // The stage's screenshot is saved at one pixel a point.
  const engine::Image screenshot(1136, 640, engine::Color{30, 120, 70, 255});
  const std::string file = engine::Files::Get().WritablePath() + "screenShot.jpg";
  ASSERT_TRUE(screenshot.Save(file));
  OpenPuzzle(file, Rect(80, 48, 976, 543));
  auto* table = Find<engine::Sprite>("DecodeShare_Table");
  ASSERT_NE(table, nullptr);
  // The crop loses 2 points on each side: 80 and 48 become 82 and 50, and 976 by 543 becomes 972
  // by 539.
  EXPECT_EQ(table->GetTextureRect(), Rect(82, 50, 972, 539));
  // Both sides shrink by the same factor: 646 / 972 is about 0.665, and 539 times that is about
  // 358.
  EXPECT_NEAR(table->GetWorldBox().width, 646, 0.5);
  EXPECT_NEAR(table->GetWorldBox().height, 358, 0.5);
  EXPECT_EQ(PictureOf("DecodeShare_Mode"), InEnglish() ? "OtherImage.bundle/OtherImg/puzzleMode_en.png"
                                                       : "OtherImage.bundle/OtherImg/puzzleMode_zhong.png");
  // The explanation is part of the card from the start but stays hidden; it is made visible just
  // for the picture and hidden again after it.
  auto* explanation = Stage().FindDescendant<engine::Label>("DecodeShare_Explain");
  ASSERT_NE(explanation, nullptr);
  EXPECT_FALSE(explanation->IsVisible());
  EXPECT_EQ(explanation->GetText(), InEnglish() ? Loc("KEY_CP_SHARE_EXPLAIN", 2, 5) : Loc("KEY_CP_SHARE_EXPLAIN", 5));
  EXPECT_THAT(std::string(explanation->GetText()), testing::HasSubstr("5"));
  EXPECT_EQ(std::string(explanation->GetText()).find('2') != std::string::npos, InEnglish());
  Shot("share-puzzle");

  // A hidden label has its place too, so its box can be read now and used to look for the words in
  // the picture.
  const Rect words = explanation->GetWorldBox();
  const Image picture = Share("DecodeShare_Share", DecodeShare::kPicture);
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_GT(WhiteIn(picture, words), 0.02);
  EXPECT_FALSE(explanation->IsVisible());
  // Only this card sends the title, text and link.
  ASSERT_EQ(shares_.size(), 1U);
  EXPECT_THAT(shares_.front(), testing::HasSubstr("Stage 2 | Solved it"));
}

TEST_P(PuzzleCardTest, AMissingScreenshotLeavesAnEmptyFrame) {
  LogIn(R"({"coins": 20000, "experience": 3000})");
  OpenPuzzle(engine::Files::Get().WritablePath() + "never-saved.jpg", Rect(80, 48, 976, 543));
  auto* table = Find("DecodeShare_Table");
  ASSERT_NE(table, nullptr);
  // A node with the table's name still exists, but it is not a sprite, so the layout holds without
  // a picture.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(table), nullptr);
  EXPECT_NE(Find("DecodeShare_Frame"), nullptr);
  // A screenshot that is not there is an expected case and must not be reported as a problem.
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  // The back key is the card's cancel.
  PressKey(engine::Key::Back);
  Await([] { return Modals().GetModalLayer(DecodeShare::kTag) == nullptr; });
}

TEST_P(PuzzleCardTest, OpeningAndClosingEachCardTwentyTimesLeavesNodesAndTexturesAsTheyWere) {
  LogInWithRival();
  const engine::Image screenshot(1136, 640, engine::Color{30, 120, 70, 255});
  const std::string file = engine::Files::Get().WritablePath() + "screenShot.jpg";
  ASSERT_TRUE(screenshot.Save(file));
  // Each round closes a card before it opens the next, so every card must give back all it took.
  // The screenshot is saved once, outside the rounds.
  ExpectTwentyRoundsLeaveNothing([&] {
    OpenNetGame(Won(false, 120), kSnooker);
    Close(ShareNetGame::kTag, "MenuName_Cancel");
    Open(ShareTournament::kTag, [&] { Port<TournamentSharePort>::Get()->ShowShareTournament(Won(false)); });
    Close(ShareTournament::kTag, "MenuName_Cancel");
    OpenPuzzle(file, Rect(80, 48, 976, 543));
    Close(DecodeShare::kTag, "DecodeShare_Cancel");
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareCardsTest, kShopScreens, ScreenName);
// The fixture inherits the helpers but not the tests of ShareCardsTest, so it needs an
// instantiation of its own for its tests to run.
INSTANTIATE_TEST_SUITE_P(Screens, PuzzleCardTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
