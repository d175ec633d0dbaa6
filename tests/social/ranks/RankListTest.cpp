#include "data/UserDocData.h"
#include "engine/console/Captions.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Settings.h"
#include "framework/base/LevelTable.h"
#include "social/ranks/RankListLayer.h"
#include "social/ranks/RankUpLayer.h"
#include "tests/social/ranks/RankWindowTest.h"

namespace test {
namespace {

using engine::Create;

// Experience of a player of level 40, a band of its own among the stand-in's robots.
std::int64_t LevelForty() { return MPLOGIC_JKQ::GetExpByLevel(39) + 1; }

// Doubled braces are literal ones to fmt. The winnings are stored under the number of the current
// week, so Player(500) counts 500 coins for this week and for no other.
std::string Player(std::int64_t coinsThisWeek) {
  return fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": {}}}}})", LevelForty(), WeekNow(),
                     coinsThisWeek);
}

class RankListTest : public RankWindowTest {
 protected:
  // `richer` accounts of the player's band won 1000, 1001, ... coins this week.
  void Rivals(int richer) { servers_.Control(fmt::format("ranked {} 40 1000 2000", richer)); }
  // Waits for ranks that came with an answer. The tests in which no answer can come therefore add
  // the window themselves and wait only for its touches.
  RankListLayer& Open() {
    Modals().AddModalLayer(Create<RankListLayer>());
    auto* window = Modals().Find<RankListLayer>(RankListLayer::kTag);
    Await([window] { return window->HasFreshRanks(); });
    Settle();
    return *window;
  }
  void Close() {
    Tap("RankList_Back");
    Await([] { return Modals().GetModalLayer(RankListLayer::kTag) == nullptr; });
    Settle();
  }
  RankListLayer& Window() { return *Modals().Find<RankListLayer>(RankListLayer::kTag); }
  // The bar shows a rank as a label or as a picture. When no label is found, this returns a
  // placeholder, so a comparison fails with a readable text.
  std::string RankIconOfBar() {
    auto* icon = Find<engine::Label>("RANKICON");
    return icon ? std::string(icon->GetText()) : "<medal>";
  }
};

TEST_P(RankListTest, RankOneHundredAndFiftyIsTheHighlightedLastRowAndTheBarShowsItUntilItScrollsIn) {
  // Each of the 149 rivals won at least 1000 coins and the player 500, which makes rank 150. The
  // list holds the first hundred and adds the player as row 101, at index 100.
  Rivals(149);
  LogIn(Player(500));
  RankListLayer& window = Open();
  EXPECT_EQ(window.GetRowCount(), 101);
  EXPECT_EQ(window.GetOwnIndex(), 100);
  EXPECT_EQ(window.GetOwnRank(), 150);
  EXPECT_TRUE(window.OwnBarShown());
  EXPECT_EQ(RankIconOfBar(), "#150");
  EXPECT_EQ(TextOf("RankList_Prize_0"), "20K");
  EXPECT_EQ(TextOf("RankList_Prize_1"), "10K");
  EXPECT_EQ(TextOf("RankList_Prize_2"), "5 000");
  // The countdown keeps running, so only its form can be checked.
  EXPECT_THAT(TextOf("Time_Left_Value"), testing::MatchesRegex("[0-9]+ h [0-9]+ m [0-9]+ s"));
  Shot("ranks-level");

  // The finger pulls the list up until its end.
  const engine::Rect list = window.Table().GetWorldBox();
  // The offset starts below zero and reaches 0 at the end of the list. The limit of 40 pulls lets
  // a list that does not move fail the checks below instead of looping for ever.
  for (int pull = 0; pull < 40 && window.Table().GetOffset().y < 0; ++pull) {
    Drag(list.Center() - engine::Vec2(0, 150), list.Center() + engine::Vec2(0, 150));
    RunSeconds(0.3f);
  }
  RunSeconds(2);
  // The bar stands in for the player's own row only while that row is out of view.
  EXPECT_FALSE(window.OwnBarShown());
  ASSERT_NE(window.Table().GetRow(100), nullptr);
  EXPECT_NE(window.Table().GetRow(100)->FindChild("RankRow_Mine"), nullptr);
  // The neighbour is checked as well, so a highlight on all rows would not pass.
  EXPECT_EQ(window.Table().GetRow(99)->FindChild("RankRow_Mine"), nullptr);
  Shot("ranks-level-end");

  Tap("RankList_Tab_1");
  Settle();
  EXPECT_EQ(window.GetTab(), RankListLayer::kWorld);
  EXPECT_EQ(TextOf("RankList_WorldPrizeName"), Loc("KEY_PROP_BAIQIUTAIL"));
  Shot("ranks-world");
}

// Before the first answer there are neither prizes nor a week end: no zeros are shown for them.
TEST_P(RankListTest, UntilTheFirstAnswerNoZeroPrizesOrCountdownShow) {
  Rivals(3);
  LogIn(Player(500));
  // The servers now skip GCW, the request for the ranks, which holds the window in its waiting
  // state for as long as the pictures and checks need.
  servers_.Set(fmt::format(R"({{"ignore": [{}]}})", static_cast<int>(MPMSG::MsgId::GCW)));
  const StandIn::Mark asked = servers_.JournalMark();
  const auto shown = [this](const char* name) {
    auto* node = Window().FindDescendant<engine::Node>(name);
    return node && node->IsVisible();
  };
  Modals().AddModalLayer(Create<RankListLayer>());
  // The servers have let the request pass: one they had not read yet would be answered once they listen again.
  Await([&] { return Window().CanTouch() && servers_.HasHad(JournalLine("login", MPMSG::MsgId::GCW), asked); });
  Settle();
  for (const char* name : {"ItemParent", "PrizeTitle", "Time_Left", "Time_Left_Value", "Level_Value"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(engine::DescribeCrampedCaptions(), "");
  Shot("ranks-waiting");
  Close();

  servers_.Set(R"({"ignore": []})");
  // A new window sends a new request, and this one is answered. The same five parts that were
  // hidden must now show.
  Open();
  for (const char* name : {"ItemParent", "PrizeTitle", "Time_Left", "Time_Left_Value", "Level_Value"})
    EXPECT_TRUE(shown(name)) << name;
  EXPECT_EQ(TextOf("RankList_Prize_0"), "20K");
  for (const char* tab : {"RankList_Tab_0", "RankList_Tab_1"}) {
    Tap(tab);
    Settle();
    Tap("HelpButton");
    RunSeconds(1);
    Shot(fmt::format("ranks-help-{}", tab));
    Tap(engine::Vec2(20, 20));
    RunSeconds(1);
  }
  Close();
}

// Without a connection nothing is asked for and nothing awaited: the window shows what is held, here empty lists and a
// week at its end.
TEST_P(RankListTest, WithoutAConnectionTheHeldEmptyListsAndAnEndedWeekShow) {
  // There is no LogIn in this test, which is what leaves it without a connection. Open would wait
  // here for an answer that cannot come.
  Modals().AddModalLayer(Create<RankListLayer>());
  Await([this] { return Window().CanTouch(); });
  Settle();
  const auto shown = [this](const char* name) {
    auto* node = Window().FindDescendant<engine::Node>(name);
    return node && node->IsVisible();
  };
  EXPECT_FALSE(shown("RankList_Waiting"));
  EXPECT_TRUE(shown("Time_Left_Value"));
  EXPECT_EQ(TextOf("Time_Left_Value"), "0 h 0 m 0 s");
  EXPECT_EQ(Window().GetRowCount(), 0);
  EXPECT_FALSE(Window().OwnBarShown());
  Shot("ranks-offline");
}

TEST_P(RankListTest, TheFriendsTabRanksTheFollowedAndThePlayerWithChallengesForTheOnlineOnly) {
  const auto rich =
      servers_.CreateAccount("Brunhilde", fmt::format(R"({{"coinsWonByWeek": {{"{}": 900}}}})", WeekNow()));
  const auto poor = servers_.CreateAccount("Quentin", fmt::format(R"({{"coinsWonByWeek": {{"{}": 100}}}})", WeekNow()));
  LogIn(Player(500));
  // The followed list is changed on the server alone, so the client has to fetch it before the
  // friends tab can rank anybody.
  servers_.Control(fmt::format(R"(account {} {{"followed": [{}, {}]}})", me_.id, rich.id, poor.id));
  GameData().UpdataUserFriend();
  Await([] { return UserDoc().GetFollowedUsers().size() == 2; });
  RankListLayer& window = Open();
  Tap("RankList_Tab_2");
  Await([&] { return window.GetTab() == RankListLayer::kFriends && window.GetRowCount() == 3; });
  Settle();
  // The winnings are 900, 500 and 100, so the player is second: index 1, rank 2.
  EXPECT_EQ(window.GetOwnIndex(), 1);
  EXPECT_EQ(window.GetOwnRank(), 2);
  EXPECT_FALSE(window.FindChild("HelpButton")->IsVisible());
  EXPECT_FALSE(window.FindChild("RankList_PrizeBar")->IsVisible());
  EXPECT_TRUE(Sees("Brunhilde"));
  EXPECT_TRUE(Sees("900"));
  // No row offers a challenge until the friend challenges choose a room.
  EXPECT_EQ(Find("RankRow_Challenge"), nullptr);
  Shot("ranks-friends");
}

TEST_P(RankListTest, ALookAtRankFortyThenRankNineAnnouncesOnceAndTheUnrankedNothing) {
  Rivals(39);
  LogIn(Player(500));
  Open();
  EXPECT_EQ(Window().GetOwnRank(), 40);
  EXPECT_FALSE(Window().GetAnnounced().has_value());  // The first look of a week only records.
  EXPECT_EQ(engine::Settings::Get().GetInt("MyRanX"), 40);
  Close();

  // Eight rivals stay ahead: the one that won as much is older.
  servers_.Control(fmt::format(R"(account {} {{"coinsWonByWeek": {{"{}": 1031}}}})", me_.id, WeekNow()));
  // The 39 rivals won 1000 to 1038 coins. Seven of them have more than 1031 and one has exactly
  // that, so the player comes ninth.
  Open();
  EXPECT_EQ(Window().GetOwnRank(), 9);
  EXPECT_EQ(Window().GetAnnounced(), 9);
  ASSERT_NE(Modals().GetModalLayer(RankUpLayer::kTag), nullptr);
  RunSeconds(1.5f);
  Shot("rankup");
  // The window shows the new rank 9 beside its neighbour 10, not beside the 40 that was stored.
  EXPECT_EQ(TextOf("Label_rank_1"), "10");
  EXPECT_EQ(TextOf("Label_rank_2"), "9");
  EXPECT_EQ(TextOf("Label_name_2"), "Annie");
  Tap("Button_Ok");
  Await([] { return Modals().GetModalLayer(RankUpLayer::kTag) == nullptr; });
  Settle();
  Close();
  // The stored rank is 9 by now and the new look finds 9 again, so there is no rise to announce.
  Open();
  EXPECT_FALSE(Window().GetAnnounced().has_value());
  EXPECT_EQ(Modals().GetModalLayer(RankUpLayer::kTag), nullptr);
  EXPECT_EQ(engine::Settings::Get().GetInt("MyRanX"), 9);
  Close();

  // Without winnings this week the player is unranked, which reads as rank 0. Taken as a number it
  // would be better than 9, yet it must not count as a rise.
  servers_.Control(fmt::format(R"(account {} {{"coinsWonByWeek": {{}}}})", me_.id));
  Open();
  EXPECT_EQ(Window().GetOwnRank(), 0);
  EXPECT_FALSE(Window().GetAnnounced().has_value());
  EXPECT_EQ(engine::Settings::Get().GetInt("MyRanX"), 9);  // Rank 0 is not stored either.
}

TEST_P(RankListTest, OpeningAndClosingTwentyTimesLeavesNodesAndTexturesAsTheyWere) {
  Rivals(20);
  LogIn(Player(500));
  // The first rounds fill the caches of heads, frames and texts.
  for (int round = 0; round < 3; ++round) {
    Open();
    Tap("RankList_Tab_1");
    Close();
  }
  RunSeconds(3);
  const auto objects = engine::Object::LiveCount();
  const auto textures = engine::TextureCache::Get().GetCount();
  for (int round = 0; round < 20; ++round) {
    Open();
    Tap("RankList_Tab_1");
    Close();
  }
  // The same pause precedes both counts, so anything that is released with a delay is treated
  // alike in the two.
  RunSeconds(3);
  EXPECT_EQ(engine::Object::LiveCount(), objects);
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), textures);
}

INSTANTIATE_TEST_SUITE_P(Screens, RankListTest, kRankScreens, ScreenName);

}  // namespace
}  // namespace test
