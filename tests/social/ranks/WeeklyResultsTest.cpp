#include <fstream>

#include "data/UserDocData.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "framework/base/LevelTable.h"
#include "social/ranks/CWeeklyResults.h"
#include "social/ranks/RankListLayer.h"
#include "social/ranks/RankShareLayer.h"
#include "social/ranks/RankUpLayer.h"
#include "tests/social/ranks/RankWindowTest.h"

namespace test {
namespace {

using engine::Create;

// Added to the clock as a shift, this raises the result of WeekNow by exactly one, whatever day
// the test runs on.
constexpr std::int64_t kWeek = 7 * 86400;

class WeeklyResultsTest : public RankWindowTest {
 protected:
  // The week has turned since the player won 500, behind `richer` rivals of the same band.
  void NextWeekBehind(int richer) {
    servers_.Set(fmt::format(R"({{"timeShift": {}}})", kWeek));
    servers_.Control(fmt::format("ranked {} 40 0 1000", richer));
    LogIn(fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": 500}}}})",
                      MPLOGIC_JKQ::GetExpByLevel(39) + 1, WeekNow()));
  }
  // The returned window belongs to the modal manager, so the reference is good only until CloseAll
  // or a tap on close. The rank list must have its fresh ranks before the tap that leads on to
  // last week.
  CWeeklyResults& OpenLastWeek() {
    Modals().AddModalLayer(Create<RankListLayer>());
    auto* ranks = Modals().Find<RankListLayer>(RankListLayer::kTag);
    Await([ranks] { return ranks->HasFreshRanks(); });
    Settle();
    Tap("RankList_LastWeek");
    Await([] { return Modals().GetModalLayer(CWeeklyResults::kTag) != nullptr; });
    Settle();
    return *Modals().Find<CWeeklyResults>(CWeeklyResults::kTag);
  }
  // The results lie above the rank list, so they go first, and the list's back button is tapped
  // only once they are gone.
  void CloseAll() {
    Tap("WeeklyResults_12341");
    Await([] { return Modals().GetModalLayer(CWeeklyResults::kTag) == nullptr; });
    Settle();
    Tap("RankList_Back");
    Await([] { return Modals().GetModalLayer(RankListLayer::kTag) == nullptr; });
    Settle();
  }
};

// Both sides of the limit: 99 rivals ahead leave the player at #100 with a share button, and one
// more rival takes place and button away.
TEST_P(WeeklyResultsTest, RankOneHundredSharesAPictureWithoutButtonsAndRankOneHundredAndOneIsGrey) {
  NextWeekBehind(99);
  CWeeklyResults& results = OpenLastWeek();
  EXPECT_EQ(TextOf("WeeklyResults_OwnRank"), "#100");
  // The first three won 1 098, 1 097 and 1 096, and the level list's prizes.
  for (const char* seen : {"1 098", "1 097", "1 096", "20 000", "10 000", "5 000"}) EXPECT_TRUE(Sees(seen)) << seen;
  // With a hundred on the list the first three places are filled, so none of them is covered.
  for (int place = 0; place < 3; ++place)
    EXPECT_FALSE(Find(fmt::format("WeeklyResults_Cover_{}", place)) != nullptr) << place;
  EXPECT_FLOAT_EQ(results.GetBackgroundHeight(), 556);
  Shot("weekly-level");

  Tap("WeeklyResults_Share");
  Await([] { return Modals().GetModalLayer(RankShareLayer::kTag) != nullptr; });
  Settle();
  Shot("weekly-share");
  const std::string path = engine::Files::Get().WritablePath() + RankShareLayer::kPicture;
  // A picture left by an earlier run would decode just as well, so it goes first.
  std::filesystem::remove(path);
  auto* shareButton = Find("MenuName_ShareGame");
  ASSERT_NE(shareButton, nullptr);
  // The box is copied before the tap, because the button is out of sight while the picture is
  // drawn.
  const engine::Rect button = shareButton->GetWorldBox();
  Tap("MenuName_ShareGame");
  RunSeconds(0.5f);
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const auto picture = engine::Image::Decode(bytes);
  ASSERT_TRUE(picture.has_value()) << path;
  // The picture is as wide as the design size, one pixel a point, so node positions serve as pixel
  // positions. Only y is turned over: nodes count up from the bottom, picture rows down from the
  // top.
  EXPECT_EQ(picture->GetWidth(), static_cast<int>(engine::DesignSize().width));
  // Where the green button stands on the screen, the picture shows the card behind it.
  const auto at = engine::Vec2(button.Center().x, engine::DesignSize().height - button.Center().y);
  const engine::Color middle = picture->At(static_cast<int>(at.x), static_cast<int>(at.y));
  // A green button would put green far above blue here; the card behind it does not.
  EXPECT_LT(middle.g, middle.b + 40) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
  EXPECT_TRUE(Find("MenuName_ShareGame") != nullptr);  // Back again after the drawing.
  Tap("MenuName_Cancel");
  Await([] { return Modals().GetModalLayer(RankShareLayer::kTag) == nullptr; });
  Settle();
  Tap("WeeklyResults_12343");
  Settle();
  EXPECT_EQ(results.GetShownTab(), 1);
  Shot("weekly-world");
  CloseAll();

  // One more rival with more coins than the player makes 100 ahead, and the reopened window shows
  // the grey text and a background 70 points lower.
  servers_.Control("ranked 1 40 0 1500");
  CWeeklyResults& again = OpenLastWeek();
  EXPECT_TRUE(Sees(Loc("KEY_CWeeklyResults_GREYAREAWORD")));
  EXPECT_EQ(Find("WeeklyResults_Share"), nullptr);
  EXPECT_FLOAT_EQ(again.GetBackgroundHeight(), 486);
  Shot("weekly-unranked");
}

TEST_P(WeeklyResultsTest, AShareTouchedWhileTheClosedResultsLeaveOpensNothing) {
  NextWeekBehind(1);
  CWeeklyResults& results = OpenLastWeek();
  // The node is kept from before the close, so that the later tap goes to this very button.
  const engine::Node* share = Find("WeeklyResults_Share");
  ASSERT_NE(share, nullptr);
  Tap("WeeklyResults_12341");
  // The window must still be on its way out here; if it had already gone, the tap below would
  // prove nothing.
  ASSERT_TRUE(results.IsHiding());
  Tap(share);
  Settle();
  EXPECT_EQ(Modals().GetModalLayer(RankShareLayer::kTag), nullptr);
  EXPECT_NE(Modals().GetModalLayer(RankListLayer::kTag), nullptr);
}

// One rival and the player fill places 0 and 1, so only the cover with index 2 is there.
TEST_P(WeeklyResultsTest, AListOfTwoCoversTheThirdPlace) {
  NextWeekBehind(1);
  OpenLastWeek();
  EXPECT_EQ(TextOf("WeeklyResults_OwnRank"), "#2");
  EXPECT_NE(Find("WeeklyResults_Cover_2"), nullptr);
  EXPECT_EQ(Find("WeeklyResults_Cover_1"), nullptr);
}

// Without a connection nothing is awaited: with nothing held the player has no place, and that is what shows.
TEST_P(WeeklyResultsTest, WithoutAConnectionNoPlaceIsHeldAndNoneAwaited) {
  // No login comes first, so this waits for the list to take touches and not, as OpenLastWeek
  // does, for fresh ranks.
  Modals().AddModalLayer(Create<RankListLayer>());
  Await([] { return Modals().Find<RankListLayer>(RankListLayer::kTag)->CanTouch(); });
  Settle();
  Tap("RankList_LastWeek");
  Await([] { return Modals().GetModalLayer(CWeeklyResults::kTag) != nullptr; });
  Settle();
  EXPECT_NE(Find("WeeklyResults_Unranked"), nullptr);
  EXPECT_EQ(Find("WeeklyResults_Waiting"), nullptr);
  EXPECT_FLOAT_EQ(Modals().Find<CWeeklyResults>(CWeeklyResults::kTag)->GetBackgroundHeight(), 486);
  Shot("weekly-offline");
}

TEST_P(WeeklyResultsTest, OpeningAndClosingTwentyTimesLeavesNodesAndTexturesAsTheyWere) {
  NextWeekBehind(5);
  // The first round is not counted: whatever it loads and keeps belongs to the baseline taken
  // after it.
  OpenLastWeek();
  CloseAll();
  const auto objects = engine::Object::LiveCount();
  const auto textures = engine::TextureCache::Get().GetCount();
  for (int round = 0; round < 20; ++round) {
    OpenLastWeek();
    Tap("WeeklyResults_Share");
    Await([] { return Modals().GetModalLayer(RankShareLayer::kTag) != nullptr; });
    Settle();
    Tap("MenuName_Cancel");
    Await([] { return Modals().GetModalLayer(RankShareLayer::kTag) == nullptr; });
    Settle();
    CloseAll();
  }
  EXPECT_EQ(engine::Object::LiveCount(), objects);
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), textures);
}

TEST_P(WeeklyResultsTest, TheRankUpAndTheJsonPopUpsOpenTwentyTimesAndLeaveNothing) {
  LogIn(R"({"experience": 100})");
  const auto round = [this] {
    MPMSG::RankMkqCoinsWeek passed{};
    passed.rank = 4;
    passed.coinsWon = 900;
    Modals().AddModalLayer(RankUpLayer::create({3, passed}));
    RunSeconds(1.5f);  // Past the swap, into the endless lights.
    Tap("Button_Ok");
    Await([] { return Modals().GetModalLayer(RankUpLayer::kTag) == nullptr; });
    Modals().AddModalLayer(Create<WeeklyResult>(std::string(R"({"lvCount": 2, "lvRank": 5, "lvType": 0})")));
    Settle();
    Tap("BTN_TAG_CLOSE");
    Await([] { return Modals().GetModalLayer(WeeklyResult::kTag) == nullptr; });
    Settle();
  };
  round();
  const auto objects = engine::Object::LiveCount();
  const auto textures = engine::TextureCache::Get().GetCount();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(engine::Object::LiveCount(), objects);
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), textures);
}

// Each expected line is kind, rank, propId and count, with kind 0 for the level list and 1 for the
// world list. A count of 0 or none drops the line, a missing type reads as 0, and the level line
// comes first even where the JSON names the world first. Text that is not JSON gives no lines.
TEST(WeeklyResultLines, ComeFromTheCountsAbove0) {
  const struct {
    const char* text;
    std::vector<std::array<int, 4>> lines;
  } cases[] = {
      {R"({"lvCount": 2, "lvRank": 5, "lvType": 7})", {{0, 5, 7, 2}}},
      {R"({"lvCount": 2, "lvRank": 5, "lvType": 7, "worldCount": 0, "worldRank": 3})", {{0, 5, 7, 2}}},
      {R"({"worldCount": 1, "worldRank": 3, "worldType": 426, "lvCount": 3, "lvRank": 1})",
       {{0, 1, 0, 3}, {1, 3, 426, 1}}},
      {"not json", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::array<int, 4>> got;
    for (const RankInfo& line : WeeklyResult::ParseLines(c.text))
      got.push_back({line.kind, line.rank, line.propId, line.count});
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST_P(WeeklyResultsTest, TheJsonPopUpSharesItsLines) {
  LogIn(R"({"experience": 100})");
  Modals().AddModalLayer(Create<WeeklyResult>(std::string(R"({"lvCount": 2, "lvRank": 5, "lvType": 0})")));
  Settle();
  EXPECT_TRUE(Sees("#5"));
  Shot("weekly-json");
  Tap("BTN_TAG_SHARE");
  Await([] { return Modals().GetModalLayer(RankShareLayer::kTag) != nullptr; });
  Settle();
  // The rank 5 and the count 2 of the JSON must arrive unchanged on the share card.
  EXPECT_EQ(TextOf("Image_lvRankeInfo_Rank"), "#5");
  EXPECT_EQ(TextOf("Image_lvRankeInfo_Coin"), "2");
}

INSTANTIATE_TEST_SUITE_P(Screens, WeeklyResultsTest, kRankScreens, ScreenName);

}  // namespace
}  // namespace test
