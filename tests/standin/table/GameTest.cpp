#include <fmt/format.h>
#include <gmock/gmock.h>

#include "TableClient.h"
#include "net/messages/PlayerMessages.h"

namespace test {
namespace {

using namespace MPLOGIC_JKQ;
using namespace MPLOGIC_SKQ;
using Outcome = GameEndUserInfo::Outcome;

class Games : public QuietTables {
 protected:
  template <class Client>
  void PlayWholeGame(std::string_view room, std::int64_t stake) {
    Client ann(servers_, "Annie", room), bob(servers_, "Bobby", room), cat(servers_, "Cathy", room);
    StartGame(ann, bob);
    cat.Watch(ann.account.id);
    // The game goes on only while bob answers his turns, so he cannot wait for ann's PlayOut to
    // return. cat has no seat and merely follows.
    auto others = std::array{PlayOutAside(bob), PlayOutAside(cat)};
    const MsgGDF end = ann.PlayOut();
    // Joining comes before the checks: until then the other threads still write to bob and cat.
    // get() also rethrows whatever stopped a client.
    for (auto& other : others) other.get();

    for (const Client* client : {&ann, &bob, &cat}) {
      EXPECT_EQ(client->corrections, 0);
      // One status follows each shot, so the two counts differ if a status is lost or doubled.
      EXPECT_EQ(std::ranges::count(client->steps, decltype(Client::Step::kind)::Shot, &Client::Step::kind),
                client->statuses);
      EXPECT_EQ(client->game.PackageStatus(), ann.game.PackageStatus());
    }
    // Once the game is over, whoIsTurn holds the seat of the winner.
    const int winner = ann.game.Status().whoIsTurn;
    EXPECT_EQ(end.results.at(winner).outcome, Outcome::Won);
    EXPECT_EQ(end.results[1 - winner].coinChange, -stake);
    // Both began with the 10000 of kRich, and what one wins the other loses: at a stake of 2500, a
    // win leaves ann with 12500 and bob with 7500.
    EXPECT_EQ(CoinsOf(ann), 10000 + end.results[0].coinChange);
    EXPECT_EQ(CoinsOf(bob), 10000 - end.results[0].coinChange);
    // PlayOut stopped at the result, so this is a seat list sent after it, with the experience
    // already added.
    EXPECT_EQ(ann.template Next<MsgGST>().users[0].experience, 5000u + end.results[0].experienceChange);
  }
};

TEST_F(Games, EightBallIsPlayedToTheEndAndWatched) { PlayWholeGame<PoolClient>("pool-london", 2500); }

TEST_F(Games, SnookerIsPlayedToTheEndAndWatched) {
  servers_.Set(R"({"freeSeating": false})");
  PlayWholeGame<SnookerClient>("snooker-shanghai", 200);
}

TEST_F(Games, ALonePlayerGetsARobotThatAimsVisiblyAndAFirstLevel) {
  servers_.Control("robots on");
  // Seat 1 breaks, so the first step that ann records is the robot's.
  servers_.Control("breaker 1");
  PoolClient ann(servers_, "Annie", "pool-hongkong", "");
  ann.Sit();
  ann.Command(TableCommand::Ready);
  ann.PlayOut();
  EXPECT_EQ(ann.corrections, 0);
  EXPECT_EQ(ann.steps[0].kind, JkqStepKind::Move);
  EXPECT_TRUE(servers_.Books(ann.seats.at(1).userId)["robot"].asBool());
  // PlayOut returns on reading the result, so GDF is the last message heard and RLA has to come
  // right before it.
  EXPECT_THAT(std::vector(ann.heard.end() - 2, ann.heard.end()), testing::ElementsAre(MsgId::RLA, MsgId::GDF));
}

TEST_F(Games, ADroppedPlayerResumesWithTheSameBalls) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  bob.table.reset();
  bob.room.reset();
  // The table moves on while bob is away, so the balls his client still holds are out of date.
  ann.PlayTurn();
  ann.UntilJudged();

  bob.EnterRoom();
  // This takes the place of the MsgSIT that Sit sends; the room then has to answer with a seat all
  // the same.
  bob.room->Send(MsgRLG{});
  bob.OpenTable();
  EXPECT_EQ(bob.Next<MsgGAM>().kind, MsgGAM::Kind::Resume);
  // Compared before play goes on, because afterwards the two clients advance on separate threads.
  EXPECT_EQ(bob.game.PackageStatus(), ann.game.PackageStatus());
  auto other = PlayOutAside(bob);
  ann.PlayOut();
  other.get();
  EXPECT_EQ(bob.corrections, 0);
}

TEST_F(Games, ASecondLoginTakesTheTableOverButKeepsTheSeat) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  WireClient first(servers_.LoginPort());
  first.LogIn(bob.account);
  // `first` stays connected to the end of the test, so this login meets one that is still open.
  WireClient second(servers_.LoginPort());
  second.LogIn(bob.account);
  EXPECT_EQ(bob.Next<MsgERR>().code, LoginError::kTableTakenOver);
  bob.table->AwaitClose();
  EXPECT_EQ(second.Ask<MsgRMG>(MsgQMG{}).games.size(), 1u);
}

TEST_F(Games, TheServerPlaysForASeatThatRunsOutOfTimeUntilItIsDead) {
  servers_.Control("clock 0.01");
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  // Neither client plays a step. ann only reads, up to the result.
  const MsgGDF end = ann.Next<MsgGDF>();
  EXPECT_GE(ann.statuses, 2);
  EXPECT_EQ(ann.corrections, 0);
  EXPECT_EQ(ann.game.Status().endResult, JkqEndReason::SeatDead);
  EXPECT_EQ(end.results[ann.game.Status().whoIsTurn].outcome, Outcome::Won);
}

TEST_F(Games, APlayerWhoseOwnClockRanOutHasThePlacedCueBallPickedUpFirst) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  ann.Send({JkqStepKind::Place, {-20, 0}});
  ann.table->Send(MsgUAT{1});
  EXPECT_TRUE(bob.Next<MsgGAT>().autoPlay);
  bob.UntilJudged();
  // steps[0] is ann's own Place, so the server's first step for her must take the ball up again.
  EXPECT_EQ(bob.steps.at(1).kind, JkqStepKind::PickUp);
}

TEST_F(Games, ALeaverIsDeadLosesTheStakeAndIsAnnouncedAfterTheResult) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  bob.Command(TableCommand::Choose, MsgMCT::kLeaveTable);
  bob.table->Send(MsgRunAway{});
  bob.Command(TableCommand::LeaveMatch);
  EXPECT_EQ(bob.room->Await<MsgSeatResult>().state, RoomSeatState::Standing);

  EXPECT_TRUE(ann.Next<MsgGDF>().results[1].RanAway());
  EXPECT_EQ(ann.steps.back().kind, JkqStepKind::Dead);
  // The seat list changes only when a new one is read, so two entries here show that the result
  // came first.
  EXPECT_EQ(ann.seats.size(), 2u);
  ann.Until([&] { return ann.seats.size() == 1; });
  EXPECT_EQ(CoinsOf(bob), 9900);
  EXPECT_EQ(CoinsOf(ann), 10100);
}

TEST_F(Games, OnlyOwnedPropsAndTheSeatOnTurnReachTheTable) {
  PoolClient ann(servers_, "Annie", "pool-hongkong");
  PoolClient bob(servers_, "Bobby", "pool-hongkong",
                 R"({"coins": 500, "bag": {"50": {"count": 1, "level": 2, "durability": 9}}})");
  StartGame(ann, bob);
  // ann breaks, so this Place is out of turn, and bob's bag holds prop 50 but not 70. Of his four
  // requests only the last may become a step.
  bob.Send({JkqStepKind::Place, {-20, 0}});
  bob.Send({.kind = JkqStepKind::Item, .data = wire::Write(JkqItemStep{.id = 70})});
  bob.table->Send(MsgUSE{{{.propId = 70, .count = 1}}});
  bob.table->Send(MsgUSE{{{.propId = 50, .skin = 1, .count = 1}}});
  ann.Until([&] { return !ann.steps.empty(); });
  // Durability 9 fills four bytes, low byte first; then come level 2 from the bag and skin 1 from
  // the request.
  EXPECT_EQ(wire::Write(ann.game.Status().seats[1].equipment), (wire::Bytes{9, 0, 0, 0, 2, 1}));
  EXPECT_GT(ann.game.StrikeOf(1).powerFactor, ann.game.StrikeOf(0).powerFactor);

  // bob's first step is his own prop. If the NaN move were passed on, it would be his second, in
  // place of the one to -21.
  ann.Send({JkqStepKind::Move, {std::nanf(""), 0}});
  ann.Send({JkqStepKind::Move, {-21, 0}});
  bob.Until([&] { return bob.steps.size() == 2; });
  EXPECT_EQ(bob.steps[1].point.x, -21);
}

TEST_F(Games, AForgedStatusIsAdoptedAndPlayGoesOnFromIt) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  servers_.Control("forge 3 -28 3");
  auto other = PlayOutAside(bob);
  ann.PlayOut();
  other.get();
  // Only the forged status may differ. A second correction would mean that ann and the servers
  // played on from different tables.
  EXPECT_EQ(ann.corrections, 1);
}

TEST_F(Games, ChatReachesPlayersAndWatchersUnderTheSendersOwnId) {
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  PoolClient cat(servers_, "Cathy", "pool-hongkong");
  StartGame(ann, bob);
  cat.Watch(bob.account.id);
  EXPECT_EQ(ann.Next<MsgCHE>().line.text, "@" + std::to_string(cat.account.id) + " Cathy");
  // ann names bob as the sender, yet cat must receive her own id.
  ann.table->Send(MsgCHT{bob.account.id, {1003}});
  EXPECT_EQ(cat.Next<MsgCHT>().sender, ann.account.id);
  // If this text were passed on, ann would read it before the phrase and the check would find
  // phrase 0 instead of 104. The zero ids have to be filled in by the servers.
  cat.table->Send(MsgCHE{0, 0, {0, "@1 Forged"}});
  cat.table->Send(MsgCHE{0, 0, {104}});
  const MsgCHE chat = ann.Next<MsgCHE>();
  EXPECT_EQ(std::tuple(chat.watcher, chat.watched, chat.line.phrase), std::tuple(cat.account.id, bob.account.id, 104));
}

TEST_F(Games, ABlackOnTheBreakBringsANewRackForTheOpponent) {
  std::string layout = "layout 0 0 5";
  // Ball 8 gets x = 3 * 8 - 24 = 0 and y = 14, in a straight line with the cue ball at (0, 5) and
  // the aim at (0, 12). The others lie at y = -9, ball 1 at x = -21, out of the way.
  for (int ball = 1; ball < kPoolBallCount; ++ball)
    layout += fmt::format(" {} {} {}", ball, 3 * ball - 24, ball == 8 ? 14 : -9);
  servers_.Control(layout);
  PoolClient ann(servers_, "Annie", "pool-hongkong"), bob(servers_, "Bobby", "pool-hongkong");
  StartGame(ann, bob);
  ann.Shoot({0, 12}, 0.3f);
  bob.UntilJudged();
  EXPECT_TRUE(bob.game.Status().firstCue && bob.game.IsUserOnStep(1));
  auto other = PlayOutAside(bob);
  // ann has not yet read her own break, and PlayOut looks at her table before it reads. Without
  // this wait she could play the same turn twice.
  ann.UntilJudged();
  ann.PlayOut();
  other.get();
  EXPECT_EQ(bob.corrections, 0);
}

// The cue ball lies behind the blue, with the one red far beyond it.
class SnookerGames : public QuietTables {
 protected:
  // The layout lists ball, x and y. Cue ball 0 at x = -100, ball 19 at 0 and red 1 at 200 share y
  // = 0, so the straight way to the red is blocked.
  SnookerGames() {
    servers_.Control("layout 0 -100 0  1 200 0  16 -273 -76  17 -273 76  18 -273 0  19 0 0  20 171 150  21 380 0");
    StartGame(ann_, bob_);
  }

  // Call it once for each shot: it waits for one further status on both clients and would block if
  // none were due.
  void Judge() {
    ann_.UntilJudged();
    bob_.UntilJudged();
    EXPECT_EQ(ann_.corrections + bob_.corrections, 0);
  }

  SnookerClient ann_{servers_, "Annie", "snooker-birmingham", R"({"coins": 30000, "experience": 20000})"};
  SnookerClient bob_{servers_, "Bobby", "snooker-birmingham", R"({"coins": 30000, "experience": 20000})"};
};

TEST_F(SnookerGames, AFoulThatLeavesASnookerGivesAFreeBallAndAReplay) {
  const wire::Bytes before = rules::PackBalls(ann_.game.Table());
  ann_.Shoot({0, 0}, 0.02f);
  Judge();
  EXPECT_TRUE(bob_.game.Status().HasFreeBall());
  EXPECT_NE(rules::PackBalls(ann_.game.Table()), before);

  // The replay puts the balls back and gives ann the shot again.
  bob_.Send({.kind = SkqStepKind::Repeat});
  ann_.Next<MsgGAM>();
  EXPECT_EQ(rules::PackBalls(ann_.game.Table()), before);
  ann_.Shoot({-100, 100}, 0.1f);
  Judge();
  EXPECT_FALSE(bob_.game.Status().HasFreeBall());
  // A foul in snooker is worth at least 4, so 8 is exactly 4 + 4: the first penalty stands
  // although the shot was replayed.
  EXPECT_EQ(bob_.game.Status().seats[1].score, 8u);
}

TEST_F(SnookerGames, TheQuestionEndsTheFrameOnlyWhenBothAgree) {
  const auto ask = [&](SnookerClient& shooter, bool secondAnswer) {
    servers_.Control("question");
    shooter.Shoot({0, 0}, 0.01f);
    Judge();
    ann_.Send({.kind = SkqStepKind::Answer, .value = 1});
    bob_.Send({.kind = SkqStepKind::Answer, .value = secondAnswer});
  };
  ask(ann_, false);
  // Both clients must see the refused question closed before the next one is put.
  for (SnookerClient* client : {&ann_, &bob_}) client->Until([&] { return client->game.Status().requestFlag == 0; });
  // ann's shot has ended her turn, so bob is the one to shoot now.
  ask(bob_, true);
  EXPECT_EQ(ann_.Next<MsgGDF>().results[0].outcome, Outcome::Draw);
  EXPECT_EQ(CoinsOf(ann_), 30000);
}

}  // namespace
}  // namespace test
