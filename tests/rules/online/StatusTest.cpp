/*
 * Checks how a server and its peers keep the same game state through packed bytes. The first tests
 * pin the check value and the byte offsets of the status package. The Peers fixture starts a peer
 * from the server's start block, lets a robot play on the server and sends each step across as
 * bytes, after which SetStatus compares or repairs the peer. The remaining tests cover restarts,
 * resumed games and packages that are too short.
 */
#include <gtest/gtest.h>

#include "Games.h"

namespace test {
namespace {

using rules::StatusResult;

TEST(CheckValue, IsTheXorOfLittleEndianWords) {
  EXPECT_EQ(rules::CheckValue({}), 0u);
  EXPECT_EQ(rules::CheckValue(wire::Bytes{1, 0, 0, 0, 0, 0, 0, 2}), 0x0200000000000001u);
  // A short last word is filled with zeros, so the ninth byte works on the lowest one: 1 ^ 0xFF =
  // 0xFE.
  EXPECT_EQ(rules::CheckValue(wire::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0xFF}), 0xFEu);
}

TEST(StatusPackage, HasItsFieldsWherePeersExpectThem) {
  EightBall::Client pool;
  Rack<EightBall>(pool, 1);
  pool.Status().seats[1].equipment.cueSkin = 9;
  const wire::Bytes package = pool.PackageStatus();
  EXPECT_EQ(package.size(), 2584u);
  EXPECT_EQ(wire::Bytes(package.begin(), package.begin() + 8), (wire::Bytes{0, 255, 1, 0, 1, 0, 254, 0}));
  EXPECT_EQ(package[48 + 31], 9);

  Snooker::Client snooker;
  // Comes before Rack, since the frame is expected to open with 10 reds, the byte at offset 12.
  snooker.RestoreConfig({.tenReds = 1});
  Rack<Snooker>(snooker, 1);
  snooker.Status().seats[1].score = 77;
  snooker.Status().seats[1].equipment.cueSkin = 9;
  const wire::Bytes frame = snooker.PackageStatus();
  EXPECT_EQ(frame.size(), 3536u);
  EXPECT_EQ((wire::Bytes{frame[4], frame[12], frame[13], frame[64 + 20], frame[64 + 30]}),
            (wire::Bytes{1, 10, 6, 77, 9}));
}

// A server and a peer that has joined by the server's start block.
template <class Game>
class Peers : public testing::Test {
 protected:
  void Start(int seed) {
    Rack<Game>(server_, seed);
    Game::Prepare(peer_);
    ASSERT_TRUE(peer_.RestoreGame(server_.PackageGame()));
    robot_.SetAIParam({.RobotIQ = 800, .SmartRate = 850});
    // Seeding the dice makes a failing game repeatable from its seed.
    robot_.Finder().SetDice(HERO_ZONE::Dice::Seeded(static_cast<unsigned>(seed)));
  }

  // Every step reaches the peer as bytes. Returns whether the game is over, with the peer still to be checked.
  bool PlayTurn() {
    // Read once, as the whole plan belongs to the seat that was on turn when it was made.
    const int seat = server_.Status().whoIsTurn;
    robot_.CreateActions(server_);
    for (const auto& step : TakePlan<Game>(robot_)) {
      // The peer gets the step parsed back from its bytes while the server gets the original, so a
      // field lost in packing shows up as a difference.
      typename Game::Holder received;
      EXPECT_TRUE(received.Create(step.Write()));
      EXPECT_EQ(server_.Step(seat, step), GameStepResult::Accepted);
      EXPECT_EQ(peer_.Step(seat, *received.Get()), GameStepResult::Accepted);
    }
    // The snooker peer only lets its balls come to rest here; its verdict runs when the server's
    // status check arrives in SetStatus.
    if constexpr (std::is_same_v<Game, EightBall>)
      FinishShot(peer_);
    else
      RunToRest(peer_.Table());
    return FinishShot(server_);
  }

  typename Game::Client server_;
  typename Game::Client peer_;
  typename Game::Robot robot_;
};

using BothGames = testing::Types<EightBall, Snooker>;
TYPED_TEST_SUITE(Peers, BothGames);

TYPED_TEST(Peers, AgreeAfterEveryShotOfWholeGames) {
  for (const int seed : {1, 2, 3}) {
    // Seeds 1 to 3 give call modes 0 to 2, set before Start so that the game is packed with them.
    if constexpr (std::is_same_v<TypeParam, EightBall>)
      this->server_.Status().config.specHoleMode = MPLOGIC_JKQ::JkqCallMode(seed - 1);
    this->Start(seed);
    bool over = false;
    for (int shot = 0; !over; ++shot) {
      // Stops a game that does not finish instead of looping forever.
      ASSERT_LT(shot, 400);
      over = this->PlayTurn();
      // Has to come before the packages are compared, because it completes the snooker peer's
      // shot.
      ASSERT_EQ(this->peer_.SetStatus(this->server_.PackageStatusCheck(), false), StatusResult::Unchanged) << shot;
      ASSERT_EQ(this->peer_.PackageStatus(), this->server_.PackageStatus());
    }
    EXPECT_TRUE(this->peer_.Table().IsGameEnd());
  }
}

TYPED_TEST(Peers, AdoptTheServersStateOnceABallHasMoved) {
  this->Start(4);
  this->PlayTurn();
  this->peer_.Table().SetBallPos(3, 1, 1);
  EXPECT_EQ(this->peer_.SetStatus(this->server_.PackageStatusCheck(), false), StatusResult::Adopted);
  EXPECT_EQ(this->peer_.PackageStatus(), this->server_.PackageStatus());
}

TYPED_TEST(Peers, MendADifferenceInEquipmentAloneWhenAsked) {
  this->Start(4);
  this->PlayTurn();
  this->server_.Status().seats[1].equipment.deskIndex = 3;
  // The balls agree, so the answer is still Unchanged, yet the flag has the equipment copied
  // across.
  EXPECT_EQ(this->peer_.SetStatus(this->server_.PackageStatusCheck(), true), StatusResult::Unchanged);
  EXPECT_EQ(this->peer_.Status().seats[1].equipment.deskIndex, 3);
}

TYPED_TEST(Peers, RefuseStartBlocksWhoseLengthsDoNotAddUp) {
  this->Start(5);
  const std::uint64_t before = this->peer_.GetMagicNumber();
  // Makes the block differ from the peer's state, so a block that was partly applied would change
  // the magic number.
  this->server_.Status().whoIsTurn = 1;
  const wire::Bytes head = wire::Write(this->server_.PackageConfig(), this->server_.PackageStatusBase());
  const wire::Bytes balls = rules::PackBalls(this->server_.Table());
  const auto size = static_cast<std::uint32_t>(balls.size());
  // One byte too many, a length that wraps when added to an offset, and a cue table whose size
  // wraps. The first cue has one word and each other cue one per level, so the last asks for 1 +
  // 0x8000 * 0x8000 words, or 0x100000004 bytes, which is 4 in 32 bits.
  const std::tuple<std::uint16_t, std::uint16_t, std::uint32_t> tails[] = {
      {0, 0, size + 1}, {0, 0, 0xFFFFFFF0}, {0x8001, 0x8000, size}};
  for (const auto& [cueCount, cueLevels, rest] : tails) {
    wire::Bytes block = head;
    wire::Append(block, cueCount, cueLevels, rest);
    wire::AppendBytes(block, balls);
    EXPECT_FALSE(this->peer_.RestoreGame(block));
    EXPECT_EQ(this->peer_.GetMagicNumber(), before);
  }
}

TEST(EightBallStatus, ARestartRacksByItsSeedForTheSeatOnTurn) {
  EightBall::Client games[2];
  for (const int i : {0, 1}) {
    Rack<EightBall>(games[i], 10 + i);
    games[i].Status().whoIsTurn = 1;
    games[i].Status().config.cueOnSpot = 1;
    // The second word is the seed, 42, and one byte short of it is refused. The two games were
    // racked from different seeds, so they can only match at the end if the restart racked them
    // anew.
    EXPECT_EQ(games[i].SetStatus(wire::Bytes{1, 0, 0, 0, 42, 0, 0}, false), StatusResult::Malformed);
    EXPECT_EQ(games[i].SetStatus(wire::Bytes{1, 0, 0, 0, 42, 0, 0, 0}, false), StatusResult::Unchanged);
  }
  EXPECT_EQ(games[0].PackageStatus(), games[1].PackageStatus());
  EXPECT_TRUE(games[0].IsUserOnStep(1) && games[0].Table().IsCueBallReady());
  EXPECT_NEAR(games[0].Table().BallPoint(kCueBall).x, -15.4f, 1e-4f);
}

TEST(EightBallStatus, AResumedOpenTableCountsTheBallsThatAreGone) {
  EightBall::Client server, peer;
  Rack<EightBall>(server, 1);
  // Status 1 takes a ball off the table; 2 and 3 are solids and 12 is a stripe.
  for (const int ball : {2, 3, 12}) server.Table().SetBallStatus(ball, 1);
  server.SetCueTable({2, 2, {7, 8, 9}});
  ASSERT_TRUE(peer.RestoreGame(server.PackageGame()));
  EXPECT_EQ(peer.Status().openSolids, 2);
  EXPECT_EQ(peer.Status().openStripes, 1);
  EXPECT_EQ(peer.GetCurrentCueProp(0), 7u);
}

TEST(SnookerStatus, EveryWholeHeadRunsTheVerdict) {
  Snooker::Client game;
  EXPECT_EQ(game.SetStatus(wire::Bytes(12), false), StatusResult::Malformed);  // nobody is on turn yet
  Rack<Snooker>(game, 1);
  EXPECT_EQ(game.SetStatus(wire::Bytes(11), false), StatusResult::Malformed);
  EXPECT_EQ(game.Status().seats[1].score, 0u);
  EXPECT_EQ(game.SetStatus(wire::Bytes(12), false), StatusResult::Malformed);
  // The twelve zero bytes are still refused, but the verdict has already run: nothing was hit, so
  // seat 1 has 4 points.
  EXPECT_EQ(game.Status().seats[1].score, 4u);
}

}  // namespace
}  // namespace test
