#include <list>

#include "TableClient.h"

namespace test {
namespace {

constexpr std::string_view kRoom = "knockout-macao";
constexpr int kFee = 500;

class Knockouts : public QuietTables {
 protected:
  Knockouts() { servers_.Set(R"({"knockout": true})"); }

  // Opens no table: the seat is given only once the cup begins, and OpenTable waits for it.
  static void SignUp(PoolClient& player) {
    player.EnterRoom();
    player.room->Send(MsgMCERequest{.signUp = 1});
    player.room->Ask<MsgRoomEntered>(MsgSIT{});
  }

  static MsgMCE NextProgress(PoolClient& player) {
    for (;;)
      if (MsgMCE news = player.room->Await<MsgMCE>(); news.kind == MsgMCE::Kind::Progress) return news;
  }

  // Returns the number of games won.
  static int PlayUntilOut(PoolClient& player) {
    player.OpenTable();
    int wins = 0;
    // With three wins the loop ends before another PlayOut, which would wait for a fourth game
    // that never starts. PlayOut is finished before `seat` is read, so a seat changed by the new
    // round is the one used.
    while (wins < 3 && player.PlayOut().results.at(player.seat).outcome == GameEndUserInfo::Outcome::Won)
      EXPECT_EQ(player.info.tableValue, wins++);
    EXPECT_EQ(player.room->Await<MsgSeatResult>().state, RoomSeatState::Standing);
    EXPECT_EQ(player.corrections, 0);
    return wins;
  }

  // Follows all seven results and returns the wins of each place, most first.
  static std::vector<int> FinalWins(PoolClient& player) {
    // The first progress message names the places, and at() throws if a later result is for anyone
    // else. Each result carries the wins so far, so it replaces the count and is not added.
    std::map<UserId, int> wins;
    for (const MatchProgressElem& place : NextProgress(player).bracket) wins[place.userId] = place.result;
    for (int game = 0; game < 7; ++game)
      for (const MatchResult& result : NextProgress(player).results) wins.at(result.userId) = result.result;
    std::vector<int> counts;
    for (const auto& [user, count] : wins) counts.push_back(count);
    std::ranges::sort(counts, std::greater{});
    return counts;
  }

  // Seven games give seven wins: 3 for the champion, 2 for the other finalist, 1 for each loser of
  // a semi-final.
  const std::vector<int> kWholeBracket{3, 2, 1, 1, 0, 0, 0, 0};
};

TEST_F(Knockouts, EightPlayersReachAChampionThroughSevenGames) {
  // A list never moves its elements, so the references held by the threads stay valid.
  std::list<PoolClient> players;
  for (int i = 0; i < 8; ++i) SignUp(players.emplace_back(servers_, "Player" + std::to_string(i), kRoom));
  std::vector<std::future<int>> runs;
  for (PoolClient& player : players) runs.push_back(std::async(std::launch::async, PlayUntilOut, std::ref(player)));

  auto run = runs.begin();
  for (PoolClient& player : players) {
    const int wins = run++->get();
    // The champion ends with 10000 - 500 + 3000 = 12500, the other finalist with 10500 and the
    // rest with 9500.
    EXPECT_EQ(CoinsOf(player), 10000 - kFee + (wins == 3 ? 3000 : wins == 2 ? 1000 : 0));
    EXPECT_EQ(servers_.Books(player.account.id)["games"]["knockoutTitles"].asInt(), wins == 3);
  }
  EXPECT_EQ(FinalWins(players.front()), kWholeBracket);
}

TEST_F(Knockouts, RobotsFillThePlacesAndAWithdrawalMovesTheOpponentOn) {
  PoolClient ann(servers_, "Annie", kRoom), bob(servers_, "Bobby", kRoom);
  SignUp(ann);
  SignUp(bob);
  // Let in only now, so that ann and bob have the first two places and meet in the first round.
  servers_.Control("robots on");
  ann.OpenTable();
  bob.OpenTable();
  bob.UntilStarted();
  EXPECT_EQ(bob.Next<MsgSSY>().seconds.size(), 2u);
  // Once the cup runs, the room refuses to let a player stand up; during the sign-up the same
  // request gets code 0.
  EXPECT_EQ(bob.room->Ask<MsgRER>(MsgSTD{}).code, 1);
  bob.table->Send(MsgRunAway{});
  EXPECT_TRUE(ann.Next<MsgGDF>().results[1].RanAway());

  // The value counts rounds won, so ann has moved on by bob's withdrawal alone.
  EXPECT_EQ(ann.Next<MsgMIL>().tableValue, 1);
  ann.UntilStarted();
  // ann gives up her second game, and the remaining ones are played without her.
  ann.Send({MPLOGIC_JKQ::JkqStepKind::Dead});
  EXPECT_EQ(FinalWins(ann), kWholeBracket);
}

TEST_F(Knockouts, LeavingTheSignUpCostsNothing) {
  PoolClient ann(servers_, "Annie", kRoom), bob(servers_, "Bobby", kRoom);
  SignUp(ann);
  SignUp(bob);
  EXPECT_EQ(bob.room->Ask<MsgRER>(MsgSTD{}).code, 0);
  // ann alone, then with bob, then alone again.
  for (const std::uint32_t count : {1, 2, 1}) EXPECT_EQ(ann.room->Await<MsgMatchUserCount>().count, count);
  EXPECT_EQ(CoinsOf(bob), 10000);
}

TEST_F(Knockouts, ASeatWhoseGameTimeIsUsedUpLoses) {
  servers_.Control("game-clock 0.01");
  servers_.Control("robots on");
  PoolClient ann(servers_, "Annie", kRoom);
  SignUp(ann);
  ann.OpenTable();
  EXPECT_EQ(ann.Next<MsgGDF>().results[0].outcome, GameEndUserInfo::Outcome::Lost);
  // No shot was judged, so the time alone decided the game.
  EXPECT_EQ(ann.statuses, 0);
}

}  // namespace
}  // namespace test
