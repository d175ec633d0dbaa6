/*
 * Checks who is seated with whom before and between games: rematches, a change of opponent, fixed
 * seating, challenges and several tables at once. Games whose course does not matter are cut short
 * by a layout that the breaker can finish alone. The loser then only has to read, and one thread
 * can serve both clients in turn.
 */
#include <list>

#include "TableClient.h"

namespace test {
namespace {

constexpr std::string_view kRoom = "pool-hongkong";
// The breaker has only the black left, in front of a pocket.
constexpr std::string_view kLastShot = "layout 0 10 0  8 26 11  9 -20 0";

class Seating : public QuietTables {
 protected:
  // Ann wins.
  void PlayQuickGame() {
    // The layout has to be in place before both are ready, since that starts the game.
    servers_.Control(kLastShot);
    StartGame(ann_, bob_);
    ann_.PlayOut();
    bob_.Next<MsgGDF>();
  }

  PoolClient ann_{servers_, "Annie", kRoom};
  // A defeat costs 100 here, so 250 coins become 150 and then 50, too few for a third game.
  PoolClient bob_{servers_, "Bobby", kRoom, R"({"coins": 250, "experience": 5000})"};
  PoolClient cat_{servers_, "Cathy", kRoom};
};

TEST_F(Seating, RematchesKeepTheScoreUntilOneCannotPay) {
  PlayQuickGame();
  EXPECT_EQ(ann_.Next<MsgAGG>().scores, (std::array{1, 0}));
  servers_.Control(kLastShot);
  bob_.Command(TableCommand::Ready);
  // ann holds back until her own seat list shows that bob is ready.
  ann_.Until([&] { return ann_.seats.at(1).state & SeatFlag::kReady; });
  ann_.Command(TableCommand::Ready);
  ann_.PlayOut();
  EXPECT_EQ(ann_.Next<MsgAGG>().scores, (std::array{2, 0}));

  bob_.Command(TableCommand::Ready);
  EXPECT_EQ(bob_.room->Await<MsgSeatResult>().state, RoomSeatState::Dismissed);
  // A player who can pay gets MsgRoomEntered for this request; bob gets a MsgRER that names it.
  EXPECT_EQ(bob_.room->Ask<MsgRER>(MsgSIT{}).request, MsgId::SIT);
}

TEST_F(Seating, ChangingOpponentFindsSomeoneElseInBothModes) {
  PlayQuickGame();
  // cat waits at a table before ann comes to it, so cat has seat 0 and the break, and wins with
  // the last-shot layout.
  cat_.Sit();
  cat_.Command(TableCommand::Ready);
  ann_.Command(TableCommand::Choose, MsgMCT::kLeaveTable);
  ann_.Command(TableCommand::Choose, MsgMCT::kAnyTable);
  servers_.Control(kLastShot);
  ann_.Command(TableCommand::Ready);
  cat_.PlayOut();
  EXPECT_EQ(ann_.Next<MsgGDF>().results[0].userId, cat_.account.id);

  bob_.Command(TableCommand::Ready);
  // The second way to change: cat rests and continues, and is brought together with bob, who is
  // waiting. Her new seat is not fixed, hence the 1 - seat below.
  cat_.Command(TableCommand::Rest);
  cat_.Command(TableCommand::Continue);
  cat_.UntilStarted();
  EXPECT_EQ(cat_.seats.at(1 - cat_.seat).userId, bob_.account.id);
}

TEST_F(Seating, FixedSeatingOffersNoChoiceOfTables) {
  ann_.Sit();
  EXPECT_EQ(ann_.info.mode, MsgMIL::kPlayersChoose);
  // Counts for those who sit down from now on: bob is put straight beside ann and sees two seats
  // at once.
  servers_.Set(R"({"freeSeating": false})");
  bob_.Sit();
  EXPECT_NE(bob_.info.mode, MsgMIL::kPlayersChoose);
  EXPECT_EQ(bob_.seats.size(), 2u);
}

TEST_F(QuietTables, AChallengeSeatsItsTwoPlayersAndNobodyElse) {
  // Robots are let in and cat waits with a challenge of her own, yet neither may take the free
  // seat at ann's table.
  servers_.Control("robots on");
  PoolClient ann(servers_, "Annie", "duel-hongkong"), bob(servers_, "Bobby", "duel-hongkong");
  PoolClient cat(servers_, "Cathy", "duel-hongkong");
  for (PoolClient* challenger : {&cat, &ann}) {
    challenger->Sit();
    challenger->Command(TableCommand::Ready);
  }
  // Naming ann's table is what brings bob to her and not to cat.
  bob.Sit(ann.info.table);
  bob.Until([&] { return bob.seats.size() == 2; });
  bob.Command(TableCommand::Ready);
  ann.UntilStarted();
  EXPECT_EQ(ann.seats.at(1).userId, bob.account.id);
}

TEST_F(QuietTables, EightPlayAtOnceBesideAConnectionThatSendsGarbage) {
  std::list<PoolClient> players;
  for (int i = 0; i < 8; ++i) players.emplace_back(servers_, "Player" + std::to_string(i), kRoom).Sit();
  std::vector<std::future<MsgGDF>> games;
  for (PoolClient& player : players) {
    player.Command(TableCommand::Ready);
    games.push_back(PlayOutAside(player));
  }
  PoolClient vandal(servers_, "Vandal", kRoom);
  vandal.Sit();
  vandal.table->SendMessage(EncodeRaw(MsgId::Step, wire::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1}));
  // The servers end this connection while the eight games are running; those must still finish
  // without a correction.
  vandal.table->AwaitClose();
  for (auto& game : games) game.get();
  for (const PoolClient& player : players) EXPECT_EQ(player.corrections, 0);
}

}  // namespace
}  // namespace test
