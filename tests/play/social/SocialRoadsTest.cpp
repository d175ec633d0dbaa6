// Friends, profile cards, rank lists, last week's results and the gift window in the real program, by real touches:
// several players, each with a folder of their own, on one set of servers.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <list>
#include <thread>

#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "framework/base/LevelTable.h"
#include "net/messages/Message.h"
#include "net/messages/MsgId.h"
#include "net/messages/RankMessages.h"
#include "net/messages/SocialMessages.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

struct Screen {
  std::string size, language;
};

std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
  return info.param.size.substr(0, info.param.size.find('x')) + (info.param.language == "en" ? "_en" : "_zh");
}

void Must(const Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

std::int64_t ExperienceOfLevel(int level) { return MPLOGIC_JKQ::GetExpByLevel(level - 1) + 1; }

// The stand-in's week now.
std::int64_t ThisWeek() { return (std::time(nullptr) + 3 * 86400) / (7 * 86400); }

std::string Regular(std::string_view more = "") {
  return fmt::format(R"({{"experience": 300, "coins": 50000{}{}}})", more.empty() ? "" : ", ", more);
}

// Of the level band of 40, with these coins won this week.
std::string OfLevelForty(std::int64_t coins) {
  return fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": {}}}}})", ExperienceOfLevel(40),
                     ThisWeek(), coins);
}

class SocialRoads : public testing::TestWithParam<Screen> {
 protected:
  Game& Start(const StandIn::Account& account, const std::vector<std::string>& more = {}) {
    Game& game = Launch(more);
    Must(road::LogIn(game, account));
    Must(game.Wait(70));
    return game;
  }
  Game& Launch(const std::vector<std::string>& more = {}) {
    std::vector<std::string> options{"--size", GetParam().size, "--set", "device.language=" + GetParam().language};
    options.insert(options.end(), more.begin(), more.end());
    return games_.emplace_back(road::Against(servers_, options));
  }
  void Shot(Game& game, std::string_view name) {
    game.Screenshot(fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language));
    EXPECT_THAT(game.CrampedCaptions(), IsEmpty()) << name;
  }
  static std::string TextOf(Game& game, std::string_view name) {
    return game.Find(name).value_or(Game::Node{.text = "<none>"}).text;
  }
  static int Count(Game& game, std::string_view name) {
    return static_cast<int>(std::ranges::count(game.Tree(), std::string(name), &Game::Node::name));
  }
  long Requests(MPMSG::MsgId id) {
    return std::ranges::count(servers_.Journal(), fmt::format("login {}", static_cast<int>(id)));
  }
  // For what the servers change in their own time: frames pass at about real speed until it holds.
  static void Await(Game& game, const std::function<bool()>& holds) {
    for (int look = 0; look < 600 && !holds(); ++look) {
      Must(game.Wait(6));
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(holds());
  }
  // Types into the friends list's search field what it did not hold, and ends the edit.
  static void Search(Game& game, std::string_view text) {
    Must(game.Tap("InputBox"));
    const Game::Node box = game.Find("InputBox").value();
    Must(game.Tap(box.x + box.width - 4, box.y + box.height / 2));
    std::vector<std::string> keys(20, "key backspace");
    keys.push_back(fmt::format("type {}", text));
    keys.emplace_back("key return");
    Must(game.Play(keys));
    Must(game.Wait(20));
  }
  // The friends' card lies at the far end of the lobby's strip of cards.
  static void OpenFriends(Game& game) {
    for (int pull = 0; pull < 5 && !game.Find("ModeCard_friend"); ++pull) {
      const float width = game.Find("LobbyLayer").value().width;
      Must(game.Drag(width * 0.9f, 300, width * 0.1f, 300));
      Must(game.Wait(60));
    }
    Must(game.Tap("ModeCard_friend"));
    Must(game.Until("Attention_Back"));
    Must(game.Wait(40));
  }
  // The profile card of a user in the friends grid, from the head beside the name.
  static void OpenCardOf(Game& game, std::string_view name) {
    Must(game.Until(name));
    const Game::Node label = game.Find(name).value();
    Must(game.Tap(label.x - 60, label.y + label.height / 2 + 14));
    Must(game.Until("UserInfo_Close"));
    Must(game.Wait(60));
  }
  static void CloseCard(Game& game) {
    Must(game.Tap("UserInfo_Close"));
    Must(game.UntilGone("Modal_UserInfoLayer"));
    Must(game.Wait(30));  // Out of sight, it still takes touches until its way out has ended.
  }

  // The colour of the screen at the two ends of a bar, inside its frame.
  std::pair<engine::Color, engine::Color> EndsOf(Game& game, std::string_view bar) {
    const Game::Node node = game.Find(bar).value();
    const auto path = pictures_.Path() / "screen.png";
    Must(game.Do("screenshot " + path.string()));
    const auto screen = engine::Image::Decode(engine::ReadWholeFile(path).value_or(""));
    if (!screen) throw std::runtime_error("no picture of the screen");
    const float scale = static_cast<float>(screen->GetHeight()) / 640;
    const auto at = [&](float x) {
      return screen->At(static_cast<int>(x * scale), static_cast<int>((640 - node.y - node.height / 2) * scale));
    };
    return {at(node.x + 8), at(node.x + node.width - 8)};
  }

  StandIn servers_;
  TempFolder pictures_;
  std::list<Game> games_;
};

TEST_P(SocialRoads, ASocialLoginOpensTheGiftsThreeViewsAndItsFriendsStayFollowed) {
  servers_.CreateAccount("Fiona", R"({"experience": 700, "socialId": "2001"})");
  servers_.CreateAccount("Felix", R"({"experience": 900, "socialId": "2002"})");
  servers_.CreateAccount("Alex", R"({"experience": 300, "socialId": "2000"})");
  Game& game = Launch({"--set", "device.social.id=2000", "--set", "device.social.friends=2001,2002"});
  Must(game.Tap("SocialLogin"));
  Must(game.Until("LobbyLayer"));
  Must(game.Wait(70));

  Must(game.Tap("lb_active"));
  Must(game.Until("Gift_List"));
  Must(game.Wait(40));
  EXPECT_FALSE(game.Find("FaceBookNotAvailable"));
  EXPECT_TRUE(game.Find("UserFrame0"));
  EXPECT_TRUE(game.Find("SelectAll"));
  EXPECT_FALSE(game.Find("Gift_InviteTip"));
  Shot(game, "gifts-send");
  Must(game.Tap("GETGIFTS"));
  Must(game.UntilGone("SelectAll"));
  EXPECT_FALSE(game.Find("UserFrame0"));
  EXPECT_FALSE(game.Find("FRIENDSTYPE"));
  Shot(game, "gifts-received");
  Must(game.Tap("Gift_Request"));
  Must(game.Until("Gift_InviteTip"));
  EXPECT_TRUE(game.Find("SelectAll"));
  EXPECT_FALSE(game.Find("POOLFRIENDS"));
  Shot(game, "gifts-invite");
  Must(game.Tap("Gift_Close"));
  Must(game.UntilGone("Gift_List"));

  // The social network's friends are followed at the login, and marked.
  OpenFriends(game);
  Must(game.Until("Fiona"));
  Must(game.Until("Felix"));
  EXPECT_EQ(Count(game, "Face_Logo"), 2);
  Shot(game, "friends-social");
  const long unfollows = Requests(MPMSG::MsgId::FDL);
  Must(game.Tap("AttentionUnit_0"));
  Must(game.Tap("Attention_Unfollow_0"));
  Must(game.Until("Modal_Tips_TimeOut"));
  Must(game.UntilGone("Modal_Tips_TimeOut"));
  // A search answered later on the same connection: an unfollow sent before it would have reached the servers first.
  Search(game, "Fiona");
  Await(game, [&] { return Count(game, "NameLabel") == 1; });
  EXPECT_EQ(Requests(MPMSG::MsgId::FDL), unfollows);
  Must(game.Tap("Attention_Back"));
  Must(game.Until("Felix"));
  Must(game.Tap("Attention_Back"));
  Must(game.UntilGone("Attention_Back"));
  OpenFriends(game);
  Must(game.Until("Fiona"));
  EXPECT_TRUE(game.Find("Felix"));
}

TEST_P(SocialRoads, AFindsBByNameFollowsAndUnfollowsAndBIsFirstWhileOnline) {
  servers_.CreateAccount("Qz_Sixteen_Byte", R"({"experience": 700})");
  servers_.CreateAccount("Qz_Sixteen_Bytes", R"({"experience": 700})");
  const auto bobby = servers_.CreateAccount("Bobby", R"({"experience": 800})");
  const auto cleo = servers_.CreateAccount("Cleo", R"({"experience": 500})");
  const auto annie = servers_.CreateAccount("Annie", Regular(fmt::format(R"("followed": [{}])", cleo.id)));
  Game& b = Start(bobby);
  Game& a = Start(annie);
  OpenFriends(a);
  Must(a.Until("Cleo"));

  // 1 and 17 bytes (a Chinese character counts two) are refused where they are typed.
  const long searches = Requests(MPMSG::MsgId::FSE);
  for (const char* text : {"Q", "Qz_Seventeen_Byte", "\u4e2d\u6587\u540d\u5b57\u5f88\u957f\u957f\u957fX"}) {
    Search(a, text);
    EXPECT_TRUE(a.Until("Modal_Tag_Tip_Attention")) << text;
    EXPECT_FALSE(a.Find("Cleo")) << text;
    Must(a.UntilGone("Modal_Tag_Tip_Attention"));
  }
  // 2 bytes find both; 16 fill the request, so that only the longer name matches them all. A record keeps 15 bytes
  // of a name, so both show the same. The answer to the first search also tells that nothing went before it.
  Search(a, "Qz");
  Await(a, [&] { return Count(a, "NameLabel") == 2; });
  EXPECT_EQ(Requests(MPMSG::MsgId::FSE), searches + 1);
  Search(a, "Qz_Sixteen_Bytes");
  Await(a, [&] { return Count(a, "NameLabel") == 1; });
  EXPECT_TRUE(a.Find("Qz_Sixteen_Byte"));
  Search(a, "Bo");
  Must(a.Until("Bobby"));
  EXPECT_EQ(Requests(MPMSG::MsgId::FSE), searches + 3);
  Must(a.Tap("AttentionUnit_0"));
  Must(a.Until("Attention_Follow_0"));
  Shot(a, "friends-search");
  Must(a.Tap("Attention_Follow_0"));
  Must(a.Until("Modal_Tips_help"));
  Must(a.UntilGone("Attention_Follow_0"));

  // Back among the friends: B, online, comes before Cleo, unshaded.
  Must(a.Tap("Attention_Back"));
  Must(a.Until("Cleo"));
  Must(a.Until("Bobby"));
  Must(a.Wait(30));
  EXPECT_LT(a.Find("Bobby")->x, a.Find("Cleo")->x);
  EXPECT_EQ(Count(a, "HeadBlack"), 1);
  Shot(a, "friends-list");

  // Once B has quit, a fresh list shades B too.
  EXPECT_EQ(b.Quit(), 0);
  Must(a.Tap("Attention_Back"));
  Must(a.UntilGone("Attention_Back"));
  OpenFriends(a);
  Must(a.Until("Bobby"));
  Await(a, [&] { return Count(a, "HeadBlack") == 2; });
  const int index = a.Find("Bobby")->x < a.Find("Cleo")->x ? 0 : 1;
  Must(a.Tap(fmt::format("AttentionUnit_{}", index)));
  Must(a.Tap(fmt::format("Attention_Unfollow_{}", index)));
  Must(a.UntilGone("Bobby"));
  EXPECT_TRUE(a.Find("Cleo"));
  EXPECT_THAT(servers_.Books(annie.id)["followed"].size(), 1u);
}

// An open unit lies over its neighbour in the next row, downwards from the first row and upwards from the last: a tap
// anywhere on its ground, beside or beyond its button, folds it and opens nothing beneath.
TEST_P(SocialRoads, ATapOnAnOpenUnitFoldsItAndReachesNoUnitBeneath) {
  std::vector<std::uint64_t> ids;
  for (int pal = 0; pal < 8; ++pal) ids.push_back(servers_.CreateAccount(fmt::format("Pal{}", pal), Regular()).id);
  Game& a = Start(servers_.CreateAccount("Annie", Regular(fmt::format(R"("followed": [{}])", fmt::join(ids, ",")))));
  OpenFriends(a);
  Must(a.Until("AttentionUnit_7"));
  // From the unfollow button's middle, by its height: below it, beside it in its own row, above it.
  const struct {
    int open, beneath;
    float across, up;
  } cases[] = {{0, 3, 0, -0.65f}, {6, 3, -0.75f, 0}, {6, 3, 0, 1.0f}};
  for (const auto& c : cases) {
    const std::string unfollow = fmt::format("Attention_Unfollow_{}", c.open);
    Must(a.Tap(fmt::format("AttentionUnit_{}", c.open)));
    Must(a.Until(unfollow));
    Must(a.Wait(40));
    if (&c == cases) Shot(a, "friends-open-down");
    if (&c == cases + 2) Shot(a, "friends-open-up");
    const Game::Node button = a.Find(unfollow).value();
    Must(a.Tap(button.x + button.width * (0.5f + c.across), button.y + button.height * (0.5f + c.up)));
    Must(a.Wait(40));
    EXPECT_FALSE(a.Find(fmt::format("Attention_Unfollow_{}", c.beneath))) << c.open << " " << c.across << " " << c.up;
    EXPECT_FALSE(a.Find(unfollow)) << c.open << " " << c.across << " " << c.up << ": still open";
  }
  // Folded again, it leaves the unit beneath to its own touch.
  Must(a.Tap("AttentionUnit_3"));
  Must(a.Until("Attention_Unfollow_3"));
}

TEST_P(SocialRoads, ACardCountsGamesWinsAndPerfectGamesAndShowsOnlyAFlagWithAPicture) {
  const auto bianca = servers_.CreateAccount("Bianca", fmt::format(R"({{"experience": {}, "country": "GB",
                                 "games": {{"wins": 7, "losses": 3, "perfectGames": 2, "knockoutTitles": 4}}}})",
                                                                   ExperienceOfLevel(100)));
  const auto carlo = servers_.CreateAccount("Carlo", R"({"experience": 700, "country": "../x"})");
  Game& a =
      Start(servers_.CreateAccount("Annie", Regular(fmt::format(R"("followed": [{}, {}])", bianca.id, carlo.id))));
  OpenFriends(a);
  Must(a.Until("Carlo"));
  OpenCardOf(a, "Bianca");
  Must(a.Until("2 (20%)"));
  EXPECT_EQ(TextOf(a, "Data_value_0"), "10");
  EXPECT_EQ(TextOf(a, "Data_value_1"), "2 (20%)");
  EXPECT_EQ(TextOf(a, "Data_value_3"), "7");
  EXPECT_EQ(TextOf(a, "Data_value_5"), "70%");
  EXPECT_EQ(TextOf(a, "Data_lv"), "100");
  EXPECT_EQ(TextOf(a, "8_wins"), "x4");
  const auto [left, right] = EndsOf(a, "Experience");
  EXPECT_EQ(left, right);  // The top level fills the bar.
  ASSERT_TRUE(a.Find("InfoFlag"));
  EXPECT_THAT(a.Find("InfoFlag")->picture, testing::EndsWith("NetFlag/gb.png"));
  EXPECT_TRUE(a.Find("KEY_NUIINFO_UNGUANZHU"));
  Shot(a, "card-other");
  CloseCard(a);
  OpenCardOf(a, "Carlo");
  EXPECT_FALSE(a.Find("InfoFlag"));
  const auto [start, end] = EndsOf(a, "Experience");
  EXPECT_NE(start, end);
  CloseCard(a);
}

TEST_P(SocialRoads, TheOwnCardLeadsToTheBagAndTheCuesAndWhileAPlaysItsCardTakesBThere) {
  servers_.Control("robot-wait 0");
  // The starter cue past its first level: the store has nothing to lead through.
  const auto annie = servers_.CreateAccount("Annie", Regular(R"("bag": {"71": {"count": 1, "level": 1}})"));
  const auto bianca = servers_.CreateAccount("Bianca", Regular(fmt::format(R"("followed": [{}])", annie.id)));
  Game& a = Start(annie);

  // The own card, from the lobby: the bag, then the store on the player's cues.
  Must(a.Tap("lb_head"));
  Must(a.Until("OpenMyCue"));
  Must(a.Wait(60));
  Shot(a, "card-own");
  Must(a.Tap("KEY_USERINFO_MYBAG"));
  Must(a.Until("PackageLayer_Grid"));
  Must(a.Tap("MoneyHeader_Back"));
  Must(a.UntilGone("MODEAL_TAG_PACKAGELAYER"));
  Must(a.Tap("OpenMyCue"));
  Must(a.Until("GameStoreList"));
  Must(a.UntilGone("Modal_UserInfoLayer"));
  EXPECT_TRUE(a.Find("GameStoreTab_4"));
  EXPECT_FALSE(a.Find("GameStoreTab_2"));
  Must(a.Tap("Common_Bt_Back_Normal.png"));
  Must(a.UntilGone("MODEAL_TAG_GAMESTORE"));

  // A sits down at a table.
  Must(a.Tap("ModeCard_1v1"));
  Must(a.Wait(70));
  Must(a.Tap("btncard"));
  Must(a.UntilAlongside("BallDeskLayer_TimeBg.png", {}));
  Game& b = Start(bianca);
  OpenFriends(b);
  OpenCardOf(b, "Annie");
  Must(b.UntilAlongside("KEY_USERINFO_LOOKON", {&a}));
  EXPECT_FALSE(b.Find("KEY_USERINFO_YUEZHAN"));
  Shot(b, "card-playing");
  Must(b.Tap("KEY_USERINFO_LOOKON"));
  Must(b.UntilAlongside("NetGameDesk", {&a}));
  Must(b.UntilAlongside("Annie", {&a}));

  // A's own card from the table's head changes nothing.
  Must(a.Tap("LeftHead"));
  Must(a.Until("UserInfo_Close"));
  Must(a.Wait(60));
  EXPECT_FALSE(a.Find("OpenMyCue"));
  EXPECT_FALSE(a.Find("KEY_USERINFO_MYBAG"));
  EXPECT_FALSE(a.Find("Common_redpoint"));
  Shot(a, "card-table-head");
  Must(a.Tap(a.Find("Head_Button")->x + 40, a.Find("Head_Button")->y + 40));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("Modal_Tag_UploadHead"));
  CloseCard(a);
}

class Ranks : public SocialRoads {
 protected:
  // The countdown clear of the prize and of the last-week button.
  static void ExpectAPrizeBarInOrder(Game& game) {
    const auto boxOf = [&](std::string_view name) { return game.Find(name).value_or(Game::Node{.name = "<none>"}); };
    const Game::Node prize = boxOf("ItemParent"), last = boxOf("RankList_LastWeek");
    for (const char* name : {"Time_Left", "Time_Left_Value"}) {
      const Game::Node time = boxOf(name);
      EXPECT_GT(time.x, prize.x + prize.width) << name;
      EXPECT_LT(time.x + time.width, last.x) << name;
    }
  }
  void OpenList(Game& game) {
    Must(game.Tap("lb_rank"));
    Must(game.Until("RankList_Back"));
  }
  void CloseList(Game& game) {
    Must(game.Tap("RankList_Back"));
    Must(game.UntilGone("RankList_Back"));
  }
};

TEST_P(Ranks, Rank150IsTheHighlighted101stRowAndTheBarShowsItUntilItScrollsIn) {
  servers_.Control("ranked 149 40 1000 0");
  servers_.Control("ranked 11 20 1000 0");  // Richer, in another band: only the world counts them.
  Game& a = Start(servers_.CreateAccount("Annie", OfLevelForty(500)));
  OpenList(a);
  Must(a.UntilAlongside("#150", {}));
  Must(a.Wait(40));
  EXPECT_EQ(TextOf(a, "RankList_Prize_0"), "20K");
  EXPECT_EQ(TextOf(a, "RankList_Prize_1"), "10K");
  EXPECT_EQ(TextOf(a, "RankList_Prize_2"), "5 000");
  EXPECT_EQ(TextOf(a, "RANKICON"), "#150");
  EXPECT_FALSE(a.Find("RankRow_Mine"));
  ExpectAPrizeBarInOrder(a);
  Shot(a, "ranks-level");

  const Game::Node list = a.Find("RankList_Rows").value();
  const float x = list.x + list.width / 2, low = list.y + list.height * 0.2f, high = list.y + list.height * 0.8f;
  for (int pull = 0; pull < 80 && a.Find("RankList_Own"); ++pull) {
    Must(a.Drag(x, low, x, high));
    Must(a.Wait(10));
  }
  Must(a.Wait(60));
  EXPECT_FALSE(a.Find("RankList_Own"));
  ASSERT_TRUE(a.Find("RankRow_Mine"));
  ASSERT_TRUE(a.Find("RankRow_100"));
  EXPECT_NEAR(a.Find("RankRow_Mine")->y, a.Find("RankRow_100")->y, 1);
  EXPECT_TRUE(a.Find("#150"));
  Shot(a, "ranks-level-end");

  // The world counts the richer players of the other band too, and the robots.
  Must(a.Tap("RankList_Tab_1"));
  Must(a.UntilGone("#150"));
  const std::string worldRank = TextOf(a, "RANKICON");
  ASSERT_THAT(worldRank, testing::StartsWith("#"));
  EXPECT_GE(std::stoi(worldRank.substr(1)), 161);
  ExpectAPrizeBarInOrder(a);
  Shot(a, "ranks-world");
  Must(a.Tap("RankList_Tab_2"));
  Must(a.UntilGone("RankList_PrizeBar"));
  Shot(a, "ranks-friends");
  CloseList(a);
}

// The player's own bar lies over the list's lowest rows: a touch on it reaches no row's challenge button beneath.
TEST_P(Ranks, TheOwnBarKeepsItsTouchesFromTheRowsBeneath) {
  std::vector<std::uint64_t> ids;
  std::optional<StandIn::Account> online;
  for (int pal = 1; pal <= 7; ++pal) {
    const auto account =
        servers_.CreateAccount(fmt::format("Pal{}", pal),
                               fmt::format(R"({{"experience": 700, "coins": 5000, "coinsWonByWeek": {{"{}": {}}}}})",
                                           ThisWeek(), 800 - pal * 100));
    ids.push_back(account.id);
    if (pal == 6) online = account;
  }
  Start(*online);
  Game& a = Start(servers_.CreateAccount("Annie", Regular(fmt::format(R"("followed": [{}])", fmt::join(ids, ",")))));
  OpenList(a);
  Must(a.Tap("RankList_Tab_2"));
  Must(a.Until("RankRow_Challenge"));
  Must(a.Wait(40));
  const Game::Node list = a.Find("RankList_Rows").value();
  const float x = list.x + list.width / 2;
  std::optional<Game::Node> hidden;
  for (int pull = 0; pull < 40 && !hidden; ++pull) {
    const auto bar = a.Find("RankList_Own");
    ASSERT_TRUE(bar) << "at pull " << pull;
    for (const Game::Node& node : a.Tree()) {
      if (node.name == "RankRow_Challenge" && node.y < bar->y + bar->height - 10 && node.y + node.height > bar->y + 10)
        hidden = node;
    }
    if (!hidden) {
      Must(a.Drag(x, list.y + 200, x, list.y + 215, 15));
      Must(a.Wait(30));
    }
  }
  ASSERT_TRUE(hidden);
  const Game::Node bar = a.Find("RankList_Own").value();
  Shot(a, "ranks-own-bar");
  Must(a.Tap(hidden->x + hidden->width / 2, std::max(hidden->y, bar.y) + 5));
  Must(a.Wait(40));
  EXPECT_FALSE(a.Find("Modal_Tag_SelectStadium"));
}

TEST_P(Ranks, AfterALookAtRank40Rank9PopsUpOnceAndTheUnrankedSeeNothing) {
  const auto annie = servers_.CreateAccount("Annie", OfLevelForty(500));
  const Json::Value rivals = servers_.Control("ranked 39 40 2000 0");  // 2000 to 2038; a tie puts Annie first.
  Game& a = Start(annie);
  OpenList(a);
  Must(a.UntilAlongside("#40", {}));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("MODE_TAG_RANKUPLAYER"));
  CloseList(a);

  servers_.Books(annie.id, fmt::format(R"({{"coinsWonByWeek": {{"{}": 2030}}}})", ThisWeek()));
  OpenList(a);
  Must(a.UntilAlongside("MODE_TAG_RANKUPLAYER", {}));
  Must(a.Wait(90));
  EXPECT_EQ(TextOf(a, "Label_rank_2"), "9");
  EXPECT_EQ(TextOf(a, "Label_rank_1"), "10");
  EXPECT_EQ(TextOf(a, "Label_coins_1"), "2 030");
  Shot(a, "rank-up");
  Must(a.Tap("Button_Ok"));
  Must(a.UntilGone("MODE_TAG_RANKUPLAYER"));
  CloseList(a);

  // Once is enough: the same rank again says nothing. The top rival's new figure shows that the answer is in.
  const auto top = rivals[rivals.size() - 1].asUInt64();
  servers_.Books(top, fmt::format(R"({{"coinsWonByWeek": {{"{}": 2039}}}})", ThisWeek()));
  OpenList(a);
  Must(a.UntilAlongside("2 039", {}));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("MODE_TAG_RANKUPLAYER"));
  CloseList(a);

  servers_.Books(annie.id, fmt::format(R"({{"coinsWonByWeek": {{"{}": 0}}}})", ThisWeek()));
  servers_.Books(top, fmt::format(R"({{"coinsWonByWeek": {{"{}": 2040}}}})", ThisWeek()));
  OpenList(a);
  Must(a.UntilAlongside("2 040", {}));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("MODE_TAG_RANKUPLAYER"));
  CloseList(a);
}

TEST_P(Ranks, NextWeekTheTopThreeAndRank100ShareAnd101IsGrey) {
  const Json::Value rivals = servers_.Control("ranked 99 40 1000 0");
  // A coin in the next week as well: a row that shows when the lists are in.
  const auto nextWeek = [](int coins) {
    return fmt::format(R"({{"experience": {}, "coinsWonByWeek": {{"{}": {}, "{}": 1}}}})", ExperienceOfLevel(40),
                       ThisWeek(), coins, ThisWeek() + 1);
  };
  const auto annie = servers_.CreateAccount("Annie", nextWeek(500));
  const auto bert = servers_.CreateAccount("Bert", nextWeek(400));
  servers_.Set(R"({"timeShift": 604800})");
  Game& a = Start(annie);
  Game& b = Start(bert);
  for (Game* game : {&a, &b}) {
    OpenList(*game);
    Must(game->UntilAlongside("RankRow_1", {}));
    Must(game->Tap("RankList_LastWeek"));
    Must(game->Until("Modal_Tag_CWeeklyResults"));
    Must(game->Wait(60));
    for (int place = 0; place < 3; ++place) {
      const std::string name = fmt::format("Ranked{}", rivals[98 - place].asUInt64());
      EXPECT_TRUE(game->Find(name)) << name;
    }
    EXPECT_TRUE(game->Find("1 098"));
  }
  EXPECT_EQ(TextOf(a, "WeeklyResults_OwnRank"), "#100");
  ASSERT_TRUE(a.Find("WeeklyResults_Share"));
  Shot(a, "last-week");
  EXPECT_TRUE(b.Find("WeeklyResults_Unranked"));
  EXPECT_FALSE(b.Find("WeeklyResults_Share"));
  EXPECT_FALSE(b.Find("WeeklyResults_OwnRank"));
  Shot(b, "last-week-grey");

  Must(a.Tap("WeeklyResults_Share"));
  Must(a.Until("MenuName_ShareGame"));
  Must(a.Wait(60));
  EXPECT_EQ(TextOf(a, "Image_lvRankeInfo_Rank"), "#100");
  Shot(a, "last-week-share");
  Must(a.Tap("MenuName_ShareGame"));
  Await(a, [&] { return a.Log().find("share_rankreward.jpg") != std::string::npos; });
  EXPECT_TRUE(a.Find("MenuName_ShareGame"));
}

// Last week's results opened before the login server has answered for them claim no place, close all the same, and
// show the answer when it comes.
TEST_P(Ranks, LastWeekBeforeItsAnswerClaimsNoPlaceAndShowsTheAnswerWhenItComes) {
  const auto annie = servers_.CreateAccount("Annie", OfLevelForty(500));
  Game& a = Start(annie);
  servers_.Set(R"({"ignore": [4318, 4320]})");
  OpenList(a);
  const auto openLastWeek = [&] {
    Must(a.Tap("RankList_LastWeek"));
    Must(a.Until("Modal_Tag_CWeeklyResults"));
    Must(a.Wait(60));
  };
  openLastWeek();
  EXPECT_TRUE(a.Find("WeeklyResults_Waiting"));
  for (const char* claim : {"WeeklyResults_Unranked", "WeeklyResults_OwnRank", "WeeklyResults_Share"})
    EXPECT_FALSE(a.Find(claim)) << claim;
  Shot(a, "last-week-waiting");
  Must(a.Tap("WeeklyResults_12341"));
  Must(a.UntilGone("Modal_Tag_CWeeklyResults"));

  openLastWeek();
  MPMSG::MsgRCH lastWeek{};
  for (const auto& [rank, name] : {std::pair(1, "Gabriel"), std::pair(2, "Hannah"), std::pair(3, "Annie")}) {
    MPMSG::RankMkqCoinsWeek_His entry{};
    entry.rank = static_cast<std::int16_t>(rank);
    entry.userId = rank == 3 ? annie.id : 9000 + rank;
    entry.name = name;
    entry.experience = static_cast<std::uint64_t>(ExperienceOfLevel(40));
    entry.coinsWon = 800 - 100 * rank;
    entry.prize = {0, 5000 * (4 - rank)};
    lastWeek.lists.level.push_back(entry);
  }
  lastWeek.lists.myLevel = lastWeek.lists.level.back();
  servers_.Inject(annie.id, "login", MPMSG::Encode(lastWeek));
  // This week's lists follow, as they do from the server.
  servers_.Inject(annie.id, "login", MPMSG::Encode(MPMSG::MsgRCW{}));
  Must(a.Until("WeeklyResults_OwnRank"));
  Must(a.Wait(30));
  EXPECT_EQ(TextOf(a, "WeeklyResults_OwnRank"), "#3");
  EXPECT_TRUE(a.Find("Hannah"));
  EXPECT_TRUE(a.Find("WeeklyResults_Share"));
  EXPECT_FALSE(a.Find("WeeklyResults_Waiting"));
  Shot(a, "last-week-answered");
}

// This week's lists and the friends opened before the login server has answered for them claim no rows, no own place
// and no week's end, and show the answer when it comes.
TEST_P(Ranks, TheListBeforeItsAnswerClaimsNothingAndShowsTheAnswerWhenItComes) {
  const auto annie = servers_.CreateAccount("Annie", OfLevelForty(500));
  Game& a = Start(annie);
  servers_.Set(R"({"ignore": [4318, 4320, 4186]})");
  OpenList(a);
  Must(a.Wait(60));
  const auto claimsNothing = [&](std::string_view tab) {
    EXPECT_TRUE(a.Find("RankList_Waiting")) << tab;
    for (const char* claim : {"RankRow_0", "RankList_Own", "Time_Left_Value", "Time_Left", "0 h 0 m 0 s"})
      EXPECT_FALSE(a.Find(claim)) << tab << ": " << claim;
  };
  claimsNothing("level");
  Shot(a, "ranks-waiting");
  for (const char* tab : {"RankList_Tab_1", "RankList_Tab_2"}) {
    Must(a.Tap(tab));
    Must(a.Wait(30));
    claimsNothing(tab);
  }
  Shot(a, "ranks-waiting-friends");

  MPMSG::MsgRCW week{};
  week.weekEnd = static_cast<std::int32_t>(std::time(nullptr) + 3 * 3600);
  week.level = 40;
  week.levelPrizes = {{{0, 20000}, {0, 10000}, {0, 5000}}};
  for (const auto& [rank, name] : {std::pair(1, "Gabriel"), std::pair(2, "Annie")}) {
    MPMSG::RankMkqCoinsWeek entry{};
    entry.rank = static_cast<std::int16_t>(rank);
    entry.userId = rank == 2 ? annie.id : 9001;
    entry.name = name;
    entry.experience = static_cast<std::uint64_t>(ExperienceOfLevel(40));
    entry.coinsWon = 900 - 300 * rank;
    week.lists.world.push_back(entry);
    week.lists.level.push_back(entry);
  }
  week.lists.myWorld = week.lists.myLevel = week.lists.level.back();
  servers_.Inject(annie.id, "login", MPMSG::Encode(MPMSG::MsgRCH{}));
  servers_.Inject(annie.id, "login", MPMSG::Encode(week));
  // The rank lists' answer is not the friends'.
  Must(a.Wait(60));
  claimsNothing("friends after the rank lists");
  Must(a.Tap("RankList_Tab_1"));
  Must(a.Until("Gabriel"));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("RankList_Waiting"));
  EXPECT_TRUE(a.Find("RankRow_1"));
  EXPECT_THAT(TextOf(a, "Time_Left_Value"), testing::MatchesRegex("[0-9]+ h [0-9]+ m [0-9]+ s"));
  EXPECT_NE(TextOf(a, "Time_Left_Value"), "0 h 0 m 0 s");
  Shot(a, "ranks-answered");
  Must(a.Tap("RankList_Tab_0"));
  Must(a.Wait(30));
  EXPECT_EQ(TextOf(a, "RankList_Prize_0"), "20K");
  EXPECT_FALSE(a.Find("RankList_Waiting"));

  Must(a.Tap("RankList_Tab_2"));
  servers_.Inject(annie.id, "login", MPMSG::Encode(MPMSG::MsgFIN{}));
  Must(a.Until("RankRow_0"));
  Must(a.Wait(30));
  EXPECT_FALSE(a.Find("RankList_Waiting"));
  EXPECT_TRUE(a.Find("Annie"));
}

const auto kScreens = testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}, Screen{"960x640", "en"},
                                      Screen{"1136x640", "zh-CN"});
INSTANTIATE_TEST_SUITE_P(Screens, SocialRoads, kScreens, ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, Ranks, kScreens, ScreenName);

}  // namespace
}  // namespace test
