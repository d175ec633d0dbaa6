/*
 * Tests the eight-ball verdicts without a table or physics. Each shot is described by hand, turned
 * into the summary that the table would give, and passed to the status class, whose state after
 * the last shot is compared. Shots build on one another, so a case lists the whole round from the
 * break. Seat 0 breaks, and after RoundOver the turn names the winner.
 */
#include <gtest/gtest.h>

#include "rules/stage/normal/CHeroStatus.h"

namespace HERO_ZONE {
namespace {

using enum HeroShotResult;
using enum HeroCueInHand;

// A first contact of 0 means that no ball was touched. One ball at a cushion is enough for a legal
// shot after the break, so cases can leave that field out.
struct Shot {
  int firstContact = 0;
  HeroBallList pocketed{};
  int cushionBalls = 1;
};

// The black always drops into pocket 4.
class Referee final : public CHeroStatus {
 public:
  explicit Referee(bool specify = false) : specify_(specify) { Restart(kPlayerSeat); }

  // Lets a test set what normally comes from items or calls, such as shots left or the called
  // pocket.
  HeroRoundState& State() { return status_; }

  void Play(const Shot& shot) {
    CPoolInfo info;
    info.firstContact = static_cast<std::uint8_t>(shot.firstContact);
    info.cushionBallCount = static_cast<std::uint8_t>(shot.cushionBalls);
    for (const int ball : shot.pocketed) {
      // The chain picks one counter by number: 0 is the cue ball, 8 the black, 1 to 7 solids and
      // the rest stripes.
      ++(ball == 0   ? info.cuePocketed
         : ball == 8 ? info.blackPocketed
         : ball < 8  ? info.solidsPocketed
                     : info.stripesPocketed);
      // The order of the list matters, since the first ball that is neither cue ball nor black
      // decides the groups. With {9, 2} it is 9, so seat 0 gets the stripes.
      if (ball % 8 != 0 && info.firstPocketed == 0) info.firstPocketed = static_cast<std::uint8_t>(ball);
    }
    Handle(info, shot.pocketed);
  }

 private:
  bool GetSpecifyMode() const override { return specify_; }
  int GetBallInWhichHole(int) const override { return 4; }

  bool specify_;
};

// A ball potted on the break leaves the groups open; the next pot assigns them. After kBreak,
// kClearSolids therefore gives seat 0 the solids and removes the last six of them.
const Shot kBreak{1, {1}};
const Shot kTakeSolids{2, {2}};
const Shot kClearSolids{2, {2, 3, 4, 5, 6, 7}};

// A break that pots nothing needs four balls at a cushion: three are a foul, four a plain miss.
// Scratching on the black is normally a foul, but it loses the round once both groups are gone. In
// the last case seat 0 misses the black, seat 1 clears the stripes and then scratches, so seat 0
// wins.
TEST(NormalVerdict, FollowsTheRulesOfEightBall) {
  const struct {
    const char* what;
    std::vector<Shot> shots;
    HeroShotResult result;
    int turn, solidsOwner;
    HeroCueInHand inHand;
  } cases[] = {
      {"soft break", {{1, {}, 3}}, BreakFoul, 1, -1, BehindHeadString},
      {"dry break", {{1, {}, 4}}, Missed, 1, -1, No},
      {"pot on the break", {kBreak}, Potted, 0, -1, No},
      {"black on the break", {{1, {8}}}, Rerack, 1, -1, BehindHeadString},
      {"first pot decides", {kBreak, {2, {9, 2}}}, Potted, 0, 1, No},
      {"black first on an open table", {kBreak, {8, {2}}}, Foul, 1, -1, Anywhere},
      {"black on an open table", {kBreak, {2, {8}}}, RoundOver, 1, -1, No},
      {"a group gone on a foul", {kBreak, {2, {2, 3, 4, 5, 6, 7, 0}}}, Foul, 1, 0, Anywhere},
      {"wrong group first", {kBreak, kTakeSolids, {9, {3}}}, Foul, 1, 0, Anywhere},
      {"no cushion", {kBreak, kTakeSolids, {3, {}, 0}}, Foul, 1, 0, Anywhere},
      {"only the other group down", {kBreak, kTakeSolids, {3, {9}, 0}}, Missed, 1, 0, No},
      {"black with the last ball", {kBreak, kTakeSolids, {3, {3, 4, 5, 6, 7, 8}}}, RoundOver, 1, 0, No},
      {"black in turn", {kBreak, kClearSolids, {8, {8}}}, RoundOver, 0, 0, No},
      {"black and cue ball", {kBreak, kClearSolids, {8, {8, 0}}}, RoundOver, 1, 0, No},
      {"scratch on the black", {kBreak, kClearSolids, {8, {0}}}, Foul, 1, 0, Anywhere},
      {"scratch with both on the black",
       {kBreak, kClearSolids, {8, {}}, {9, {9, 10, 11, 12, 13, 14, 15}}, {8, {0}}},
       RoundOver,
       0,
       0,
       No},
  };
  for (const auto& c : cases) {
    Referee referee;
    for (const Shot& shot : c.shots) referee.Play(shot);
    const HeroRoundState& state = referee.Status();
    EXPECT_EQ(std::tuple(state.lastResult, int{state.turn}, int{state.solidsOwner}, state.cueInHand),
              std::tuple(c.result, c.turn, c.solidsOwner, c.inHand))
        << c.what;
  }
}

// The shot is taken from shotsLeft, 2 to 1, and the turn stays. Ball in hand follows only from the
// scratch, where the cue ball has left the table; a foul for touching nothing leaves it where it
// lies.
TEST(NormalVerdict, AnExtraShotAbsorbsAMissOrAFoul) {
  const std::tuple<Shot, HeroShotResult, HeroCueInHand> cases[] = {
      {{2, {}}, MissedWithShotLeft, No}, {{0, {}}, Foul, No}, {{2, {0}}, Foul, Anywhere}};
  for (const auto& [shot, result, inHand] : cases) {
    Referee referee;
    referee.Play(kBreak);
    referee.State().shotsLeft = 2;
    referee.Play(shot);
    const HeroRoundState& state = referee.Status();
    EXPECT_EQ(std::tuple(state.lastResult, state.cueInHand, int{state.turn}, int{state.shotsLeft}),
              std::tuple(result, inHand, kPlayerSeat, 1));
  }
}

TEST(NormalVerdict, TheBlackMustDropWhereItWasCalled) {
  for (const int called : {3, 4}) {
    Referee referee(true);
    referee.Play(kBreak);
    EXPECT_EQ(referee.Status().calledPocket, HeroRoundState::kNoCall);
    referee.Play(kClearSolids);
    EXPECT_EQ(referee.Status().calledPocket, HeroRoundState::kCallNeeded);
    // The break pots one ball and the next shot six, which marks six of the seven entries. The
    // black is the eighth in a row and marks the last, even when it drops into the wrong pocket
    // and loses the round.
    EXPECT_EQ(referee.Status().shot.runsReached, (std::array<std::uint8_t, 7>{1, 1, 1, 1, 1, 1, 0}));
    referee.State().calledPocket = static_cast<std::uint8_t>(called);
    referee.Play({8, {8}});
    EXPECT_EQ(referee.Status().turn, called == 4 ? kPlayerSeat : kRobotSeat);
    EXPECT_EQ(referee.Status().IsPerfectHit(kPlayerSeat), called == 4);
    EXPECT_EQ(referee.Status().shot.runsReached.back(), 1);
  }
}

}  // namespace
}  // namespace HERO_ZONE
