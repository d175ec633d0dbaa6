/*
 * Checks the eight-ball rules by feeding CJkqPoolStatus described shots instead of simulated ones.
 * A Shot lists what happened, ScriptedTable turns it into the pool summary and the pocket queries,
 * and Play hands both to Step, which updates the status in place. Break, Open and Solids build the
 * starting states, with seat 0 on turn. Since the status carries over from one Play to the next,
 * the tests of runs and foul limits depend on the order of their shots.
 */
#include <gtest/gtest.h>

#include "rules/eightball/CJkqPoolStatus.h"

namespace MPLOGIC_JKQ {
namespace {

using Result = JkqResult;
using End = JkqEndReason;

// A shot told the way a spectator would.
struct Shot {
  // Ball 0 is the cue ball, so 0 here means that no ball was hit. The default of one cushion below
  // keeps a shot free of the no-cushion foul.
  int first = 0;
  int cushions = 1;
  std::vector<std::pair<int, int>> pots{};  // ball and pocket, in order
  std::vector<int> offTable{};
};

class ScriptedTable final : public CJkqPoolHelper {
 public:
  explicit ScriptedTable(const Shot& shot) : shot_(shot) {}

  int GetBallInWhichHole(int ball) const override {
    for (const auto& [potted, pocket] : shot_.pots)
      if (potted == ball) return pocket;
    return -1;
  }

  int GetLastHoleBalls(char* balls, int) const override {
    for (const auto& [ball, pocket] : shot_.pots) *balls++ = static_cast<char>(ball);
    return static_cast<int>(shot_.pots.size());
  }

  CPoolInfo Summary() const {
    CPoolInfo info{.cushionBallCount = std::uint8_t(shot_.cushions), .firstContact = std::uint8_t(shot_.first)};
    for (const auto& [ball, pocket] : shot_.pots) {
      // The cue ball and the black are sorted out first, since 0 would otherwise count as a solid;
      // what remains above 8 is a stripe.
      ++(ball == 0   ? info.cuePocketed
         : ball == 8 ? info.blackPocketed
         : ball < 8  ? info.solidsPocketed
                     : info.stripesPocketed);
      // Holds the first potted ball that belongs to a group, and 0 stands for none. Pots of 8, 2
      // and 12 in that order give 2.
      if (ball != 0 && ball != 8 && info.firstPocketed == 0) info.firstPocketed = std::uint8_t(ball);
    }
    for (const int ball : shot_.offTable)
      ++(ball == 0   ? info.cueOnFloor
         : ball == 8 ? info.blackOnFloor
         : ball < 8  ? info.solidsOnFloor
                     : info.stripesOnFloor);
    return info;
  }

 private:
  // Only a reference, so the shot must outlive the table.
  const Shot& shot_;
};

void Play(CJkqPoolStatus& status, const Shot& shot) {
  const ScriptedTable table(shot);
  status.Step(table.Summary(), table);
}

CJkqPoolStatus Break() {
  CJkqPoolStatus status;
  status.NewGame(0);
  return status;
}

CJkqPoolStatus Open() {
  CJkqPoolStatus status = Break();
  // With the break over, a legal pot can pick the group.
  status.firstCue = false;
  return status;
}

// Seat 0 is on turn with the solids.
CJkqPoolStatus Solids(int ownDown, int otherDown = 0, int call = kNoCallNeeded) {
  CJkqPoolStatus status = Open();
  // This is the seat that has the solids, or -1 while the table is open. Seven balls down put a
  // seat on the black, so after Solids(7) it may win with it, while after Solids(6) hitting it
  // first is a foul.
  status.whoIsSingle = 0;
  status.seats[0].ballCount = std::uint8_t(ownDown);
  status.seats[1].ballCount = std::uint8_t(otherDown);
  status.specHole = std::int8_t(call);
  return status;
}

TEST(EightBallVerdict, FollowsTheRules) {
  // Each row gives a state, a shot and the outcome. The fouls are bits that can combine: hitting
  // nothing and no cushion gives 0x18, which is the 0x10 of the no-cushion row and 0x08 for the
  // missing contact. The solids column is the seat that has them, or -1 while the table is open.
  // The end stays 0 until the game is decided, and the turn then names the winner.
  const struct {
    const char* name;
    CJkqPoolStatus before;
    Shot shot;
    int result, fouls, turn, solids;
    int end = 0;
  } cases[] = {
      {"break, four cushions", Break(), {3, 4}, 2, 0, 1, -1},
      {"break, three cushions", Break(), {3, 3}, 6, 0x40, 1, -1},
      {"a pot on the break gives no group", Break(), {3, 0, {{5, 1}}}, 1, 0, 0, -1},
      {"scratch on the break", Break(), {3, 5, {{0, 1}}}, 6, 0x02, 1, -1},
      {"black on the break", Break(), {3, 5, {{8, 1}}}, 7, 0x01, 1, -1},
      {"black off on the break", Break(), {3, 5, {}, {8}}, 7, 0x01, 1, -1},
      {"the first pot picks the group", Open(), {2, 0, {{12, 0}, {2, 1}}}, 1, 0, 0, 1},
      {"a foul picks none", Open(), {2, 1, {{2, 1}, {0, 2}}}, 4, 0x02, 1, -1},
      {"open, black first", Open(), {8}, 4, 0x04, 1, -1},
      {"open, nothing hit", Open(), {0, 0}, 4, 0x18, 1, -1},
      {"open, black down", Open(), {2, 1, {{8, 0}}}, 5, 0x01, 1, -1, 2},
      {"own ball", Solids(2), {3, 0, {{3, 0}}}, 1, 0, 0, 0},
      {"only the other's ball", Solids(2), {3, 0, {{11, 0}}}, 2, 0, 1, 0},
      {"no cushion", Solids(2), {3, 0}, 4, 0x10, 1, 0},
      {"other's ball first", Solids(2), {11, 1, {{3, 0}}}, 4, 0x04, 1, 0},
      {"black first too early", Solids(6), {8}, 4, 0x04, 1, 0},
      {"ball off the table", Solids(2), {3, 1, {}, {4}}, 4, 0x80, 1, 0},
      {"called pocket met by the second ball", Solids(2, 0, 3), {3, 1, {{3, 1}, {4, 3}}}, 1, 0, 0, 0},
      {"called pocket met by the other's ball", Solids(2, 0, 3), {3, 1, {{3, 1}, {12, 3}}}, 4, 0x20, 1, 0},
      {"last solid and black together", Solids(6), {3, 1, {{3, 0}, {8, 1}}}, 5, 0x01, 1, 0, 2},
      {"black wins", Solids(7), {8, 0, {{8, 4}}}, 5, 0, 0, 0, 1},
      {"black in the called pocket", Solids(7, 0, 3), {8, 0, {{8, 3}}}, 5, 0, 0, 0, 1},
      {"black in another pocket", Solids(7, 0, 3), {8, 1, {{8, 4}}}, 5, 0x20, 1, 0, 4},
      {"black and cue ball", Solids(7), {8, 1, {{8, 4}, {0, 1}}}, 5, 0x02, 1, 0, 3},
      {"black off a stripe", Solids(7), {9, 1, {{8, 4}}}, 5, 0x04, 1, 0, 5},
      {"black off the table", Solids(7), {8, 1, {}, {8}}, 5, 0, 1, 0, 6},
      {"scratch on the black", Solids(7, 6), {8, 1, {{0, 1}}}, 4, 0x02, 1, 0},
      {"scratch with both on the black", Solids(7, 7), {8, 1, {{0, 1}}}, 5, 0x02, 1, 0, 7},
  };
  for (const auto& c : cases) {
    CJkqPoolStatus status = c.before;
    Play(status, c.shot);
    EXPECT_EQ(std::tuple(int(status.lastResult), int(status.foulResult), int(status.whoIsTurn), int(status.whoIsSingle),
                         int(status.endResult)),
              std::tuple(c.result, c.fouls, c.turn, c.solids, c.end))
        << c.name;
  }
}

TEST(EightBallVerdict, CreditsBallsOnceGroupsAreKnown) {
  CJkqPoolStatus status = Break();
  Play(status, {1, 5, {{2, 0}, {3, 0}, {9, 1}}});
  // The break gave no group, yet its pots are credited now: stripes 9 and 10 to seat 0, solids 2
  // and 3 to seat 1.
  Play(status, {10, 1, {{10, 0}}});
  EXPECT_EQ(status.whoIsSingle, 1);
  EXPECT_EQ(status.seats[0].ballCount, 2);
  EXPECT_EQ(status.seats[1].ballCount, 2);
  EXPECT_EQ(status.seats[0].multiCount, 4);

  // A foul still credits balls: the potted 4 brings seat 1 to three, and the 12 off the table
  // brings seat 0 to three.
  Play(status, {11, 1, {{4, 0}}, {12}});
  EXPECT_EQ(status.seats[0].ballCount, 3);
  EXPECT_EQ(status.seats[1].ballCount, 3);
  EXPECT_EQ(std::tuple(status.seats[0].comboMax, status.seats[0].comboCur, status.seats[0].scoreCur),
            std::tuple(2u, 0u, 1u));
}

TEST(EightBallVerdict, AGroupThatIsGoneFallsToTheShooterEvenOnAFoul) {
  CJkqPoolStatus status = Open();
  // Six stripes are already gone, so potting the 9 clears the group. A scratch would otherwise
  // leave the table open, but here seat 0 takes the stripes and seat 1 the solids.
  status.openStripes = 6;
  Play(status, {9, 1, {{9, 0}, {0, 0}}});
  EXPECT_EQ(status.whoIsSingle, 1);
  EXPECT_TRUE(status.seats[0].IsOnBlack());
}

TEST(EightBallVerdict, TheFoulLimitCountsFoulsInARow) {
  CJkqPoolStatus status = Solids(0);
  status.config.foulLimit = 3;
  // The seats alternate, and seat 1 hits its stripe 9 legally each time. Seat 0 fouls once, clears
  // its count with the legal hit on ball 1, then fouls twice more, so only its next foul is the
  // third in a row.
  for (const int first : {0, 9, 1, 9, 0, 9, 0, 9}) Play(status, {first});
  EXPECT_EQ(status.lastResult, Result::Miss);
  Play(status, {0});
  EXPECT_EQ(status.endResult, End::TooManyFouls);
  EXPECT_EQ(status.whoIsTurn, 1);
}

TEST(EightBallVerdict, ASpareShotKeepsTheTurn) {
  CJkqPoolStatus status = Solids(0);
  status.leftShots = 2;
  Play(status, {1});
  EXPECT_EQ(status.lastResult, Result::MissAgain);
  EXPECT_EQ(status.whoIsTurn, 0);
}

TEST(EightBallVerdict, AsksForCallsByTheRoomsRule) {
  // Here -1 means that a call is due and -2 that none is. The seat on turn decides: in Solids(6,
  // 7) only the other seat is on the black, so OnBlack asks for nothing.
  const std::tuple<JkqCallMode, CJkqPoolStatus, int> cases[] = {{JkqCallMode::Never, Solids(7), -2},
                                                                {JkqCallMode::OnBlack, Solids(6, 7), -2},
                                                                {JkqCallMode::OnBlack, Solids(7), -1},
                                                                {JkqCallMode::OnceGrouped, Open(), -2},
                                                                {JkqCallMode::OnceGrouped, Solids(0), -1}};
  for (auto [mode, status, expected] : cases) {
    status.config.specHoleMode = mode;
    status.CalcSpecInfo();
    EXPECT_EQ(status.specHole, expected) << int(mode);
  }
}

TEST(EightBallBonus, AddsThePartsThatTheMaskSelects) {
  CJkqPoolStatus status = Solids(7, 2);
  status.seats[0].comboMax = 5;             // 100
  status.seats[0].multiCount = 2;           // 40
  status.seats[1].foulCount = 9;            // 200, and 150 for the five balls left
  status.seats[0].solidsVisit = 7;          // 50
  status.seats[0].equipment.deskIndex = 2;  // 80
  // The parts noted above add up to 620; the other 100 is there without them.
  EXPECT_EQ(status.GetMultipleWithExp(0), 720);
  // Bits 0, 3 and 5 are set, so only some of the parts count. What the winner gains, the other
  // seat loses.
  status.config.bonusMask = 0b101001;
  EXPECT_EQ(status.GetWinnerScoreMultiple(0, {2, 3}), (std::array{380, -380}));
  status.seats[0].comboMax = 10;
  status.seats[0].solidsDone = 1;
  EXPECT_EQ(status.CalcRetR1(0) + status.CalcRetR5(0), 0);
  EXPECT_EQ(Open().CalcRetR4(0), 20);
}

}  // namespace
}  // namespace MPLOGIC_JKQ
