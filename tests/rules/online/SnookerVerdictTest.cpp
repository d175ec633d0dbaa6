/*
 * Checks what CSkqPoolStatus makes of a finished snooker shot without rolling any balls. A Shot
 * scripts the first ball hit, the balls potted and the table's reports; Play turns it into a
 * CSnookerInfo and a ScriptedTable and hands both to Step. RedOn, ColourOn, InOrder and Free build
 * the status before the shot, and the tests compare the fields Step leaves behind. The last test
 * goes through CSkqClient for the points still to be had and the right to concede.
 */
#include <gtest/gtest.h>

#include "rules/snooker/CSkqClient.h"

namespace MPLOGIC_SKQ {
namespace {

// Reds start at 1 and the colours run from 16 to 21, so a colour is worth its number minus 14:
// pink, 20, scores 6.
enum Ball { kCue, kRed, kOtherRed, kYellow = 16, kGreen, kBrown, kBlue, kPink, kBlack };

struct Shot {
  // 0 is the cue ball's own number and here means that nothing was hit.
  int first = 0;
  std::vector<int> pots{};
  int code = 0;
  bool question = false;
};

class ScriptedTable final : public CSkqPoolHelper {
 public:
  ScriptedTable(const Shot& shot, int colorsLeft) : shot_(shot), colorsLeft_(colorsLeft) {}

  int GetLastHoleBalls(char* balls, int) const override {
    std::ranges::copy(shot_.pots, balls);
    return static_cast<int>(shot_.pots.size());
  }
  // The colours leave in order, so the count gives the lowest one: 6 left is 16, yellow, and 1
  // left is 21, black.
  int GetMinColorBallIndex() const override { return 22 - colorsLeft_; }
  SkqDeskStatus CalcPoolStatus(bool) override { return SkqDeskStatus(shot_.code); }
  bool CalcRequestInterrupt() override { return shot_.question; }

 private:
  // Held by reference, so the Shot has to outlive the table; Play keeps both alive until Step
  // returns.
  const Shot& shot_;
  int colorsLeft_;
};

void Play(CSkqPoolStatus& status, const Shot& shot) {
  CSnookerInfo info{.firstContact = std::uint8_t(shot.first)};
  // The info carries only counts; the ball numbers reach Step through GetLastHoleBalls. The red
  // test relies on the cue ball being sorted out first, as 0 is below kYellow too.
  for (const int ball : shot.pots)
    ++(ball == kCue ? info.cuePocketed : ball < kYellow ? info.redsPocketed : info.coloursPocketed);
  ScriptedTable table(shot, status.colorsLeft);
  status.Step(info, table);
}

// Seat 0 is on turn in all of these.
CSkqPoolStatus RedOn(int reds = 15) {
  CSkqPoolStatus status;
  status.config.repeatLimit = 5;
  status.NewGame(0);
  // Written after NewGame so that its value is fixed here; the row with the tied last black
  // expects seat 1 on turn.
  status.blackFirst = 1;
  status.redsLeft = std::uint8_t(reds);
  return status;
}

// The reds given are those left after the red just potted, so 0 means the colour that follows the
// last red.
CSkqPoolStatus ColourOn(int reds = 5) {
  CSkqPoolStatus status = RedOn(reds);
  status.ballOnType = SkqBallOn::AnyColour;
  return status;
}

CSkqPoolStatus InOrder(int colours, unsigned own = 0, unsigned other = 0) {
  CSkqPoolStatus status = RedOn(0);
  status.ballOnType = SkqBallOn::ColoursInOrder;
  status.colorsLeft = std::uint8_t(colours);
  status.seats[0].score = own;
  status.seats[1].score = other;
  return status;
}

CSkqPoolStatus Free(CSkqPoolStatus status) {
  status.deskStatus = SkqDeskStatus::FreeBall;
  return status;
}

TEST(SnookerVerdict, FollowsTheRules) {
  // result, fouls, the two scores, turn, ball on, respot mask, reds, colours, end reason
  using Outcome = std::array<int, 10>;
  // Fouls add up as bits: 1 nothing hit, 2 wrong ball first, 4 cue ball potted, 8 wrong ball
  // potted, 0x10 called by the server. A foul gives the other seat at least 4, or the value of the
  // dearest ball involved. Respot bits count from yellow, so yellow and black together give 0x21.
  const struct {
    const char* name;
    CSkqPoolStatus before;
    // A free ball scores as the ball on: black for a red earns 1 and pink for the green earns 3,
    // and either goes back on its spot without lowering the reds or colours.
    Shot shot;
    // Ball on is 0 for a red, 1 for any colour and 2 for colours in order. Where the result is 5
    // the game is over and the turn names the winner. With only the black left, a lead above 7
    // ends it: 19 to 10 does, 17 to 10 does not.
    Outcome expected;
  } cases[] = {
      {"two reds", RedOn(), {kRed, {kRed, kOtherRed}}, {1, 0, 2, 0, 0, 1, 0, 13, 6, 0}},
      {"safety", RedOn(), {kRed}, {3, 0, 0, 0, 1, 0, 0, 15, 6, 0}},
      {"nothing hit", RedOn(), {}, {4, 1, 0, 4, 1, 0, 0, 15, 6, 0}},
      {"blue first", RedOn(), {kBlue}, {4, 2, 0, 5, 1, 0, 0, 15, 6, 0}},
      {"red and pink", RedOn(), {kRed, {kRed, kPink}}, {4, 8, 0, 6, 1, 0, 0x10, 14, 6, 0}},
      {"last red and cue ball", RedOn(1), {kRed, {kRed, kCue}}, {4, 4, 0, 4, 1, 2, 0, 0, 6, 0}},
      {"foul called by the server", RedOn(), {kRed, {kRed}, 65}, {4, 0x10, 0, 4, 1, 0, 0, 14, 6, 0}},
      {"free ball", Free(RedOn()), {kBlack, {kBlack}}, {1, 0, 1, 0, 0, 1, 0x20, 15, 6, 0}},
      {"free ball and a red", Free(RedOn()), {kBlue, {kRed, kBlue}}, {1, 0, 2, 0, 0, 1, 0x08, 14, 6, 0}},
      {"free ball pots another colour", Free(RedOn()), {kBlack, {kBlue}}, {4, 8, 0, 5, 1, 0, 0x08, 15, 6, 0}},
      {"pink", ColourOn(), {kPink, {kPink}}, {1, 0, 6, 0, 0, 0, 0x10, 5, 6, 0}},
      {"colour after the last red", ColourOn(0), {kGreen, {kGreen}}, {1, 0, 3, 0, 0, 2, 0x02, 0, 6, 0}},
      {"that colour missed", ColourOn(0), {kGreen}, {3, 0, 0, 0, 1, 2, 0, 0, 6, 0}},
      {"red first on a colour", ColourOn(), {kRed}, {4, 2, 0, 7, 1, 0, 0, 5, 6, 0}},
      {"colour pots a red", ColourOn(), {kYellow, {kRed}}, {4, 8, 0, 4, 1, 0, 0, 4, 6, 0}},
      {"yellow in order", InOrder(6), {kYellow, {kYellow}}, {1, 0, 2, 0, 0, 2, 0, 0, 5, 0}},
      {"yellow and black", InOrder(6), {kYellow, {kYellow, kBlack}}, {4, 8, 0, 7, 1, 2, 0x21, 0, 6, 0}},
      {"pink missed altogether", InOrder(2), {}, {4, 1, 0, 6, 1, 2, 0, 0, 2, 0}},
      {"free ball for the green", Free(InOrder(5)), {kPink, {kPink}}, {1, 0, 3, 0, 0, 2, 0x10, 0, 5, 0}},
      {"last black wins", InOrder(1, 10, 16), {kBlack, {kBlack}}, {5, 0, 17, 16, 0, 2, 0, 0, 0, 1}},
      {"last black is not enough", InOrder(1, 10, 18), {kBlack, {kBlack}}, {5, 0, 17, 18, 1, 2, 0, 0, 0, 1}},
      {"last black ties", InOrder(1, 10, 17), {kBlack, {kBlack}}, {2, 0, 17, 17, 1, 2, 0x20, 0, 1, 0}},
      {"miss nine ahead", InOrder(1, 19, 10), {kBlack}, {5, 0, 19, 10, 0, 2, 0, 0, 1, 2}},
      {"miss seven ahead", InOrder(1, 17, 10), {kBlack}, {3, 0, 17, 10, 1, 2, 0, 0, 1, 0}},
      {"foul when level", InOrder(1, 10, 10), {}, {5, 1, 10, 17, 1, 2, 0, 0, 1, 2}},
      {"foul ten ahead", InOrder(1, 20, 10), {kBlack, {kBlack, kCue}}, {4, 4, 20, 17, 1, 2, 0x20, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    CSkqPoolStatus s = c.before;
    Play(s, c.shot);
    EXPECT_EQ((Outcome{int(s.lastResult), s.foulResult, int(s.seats[0].score), int(s.seats[1].score), s.whoIsTurn,
                       int(s.ballOnType), s.respotMask, s.redsLeft, s.colorsLeft, int(s.endResult)}),
              c.expected)
        << c.name;
  }
}

TEST(SnookerVerdict, OnlyAFoulTurnsASnookerIntoAFreeBall) {
  CSkqPoolStatus status = RedOn();
  Play(status, {kRed, {}, 1});
  EXPECT_EQ(status.deskStatus, SkqDeskStatus::Snookered);
  // The same table code 1 that meant a snooker after the fair shot means a free ball after this
  // foul. The question raised by the table sets requestFlag to 3, the value from which both seats
  // answer in the client.
  Play(status, {0, {}, 1, true});
  EXPECT_TRUE(status.HasFreeBall());
  EXPECT_EQ(status.missFoulRun, 0);
  EXPECT_EQ(status.requestFlag, 3);
}

TEST(SnookerVerdict, TheThirdMissWithTheBallsPutBackLoses) {
  CSkqPoolStatus status = RedOn();
  for (int miss = 0; miss < 3; ++miss) {
    EXPECT_EQ(status.endResult, SkqEndReason::None);
    // Each foul passes the turn, so it is handed back to let the same seat miss three times.
    status.whoIsTurn = 0;
    status.repeatMode = miss == 0 ? SkqRepeatMode::None : SkqRepeatMode::PutBack;
    Play(status, {});
  }
  EXPECT_EQ(status.endResult, SkqEndReason::ThreeMisses);
  EXPECT_EQ(status.whoIsTurn, 1);
}

TEST(SnookerVerdict, TheLastRepeatGivesBallInHandInsteadOfAFreeBall) {
  CSkqPoolStatus status = RedOn();
  status.config.repeatLimit = 2;
  // With a limit of 2 the first repeat still earns a free ball and the second gives the cue ball
  // in hand.
  for (const bool last : {false, true}) {
    status.repeatMode = SkqRepeatMode::AsTheyLie;
    Play(status, {0, {}, 1});
    EXPECT_EQ(status.cueInHand, last);
    EXPECT_EQ(status.HasFreeBall(), !last);
  }
  Play(status, {kRed});
  EXPECT_EQ(status.repeatCount, 0);
}

TEST(SnookerVerdict, AMaximumNeedsFifteenRealReds) {
  for (const bool freeBall : {false, true}) {
    // The free ball takes the place of one red, so the rack starts with 14 and both runs have
    // fifteen scoring reds.
    CSkqPoolStatus status = freeBall ? Free(RedOn(14)) : RedOn();
    for (int red = 0; red < 15; ++red) {
      const int ball = freeBall && red == 0 ? kBrown : kRed;
      Play(status, {ball, {ball}});
      Play(status, {kBlack, {kBlack}});
    }
    for (int colour = kYellow; colour <= kBlack; ++colour) Play(status, {colour, {colour}});
    EXPECT_EQ(status.seats[0].breakMax, 147);
    // The brown taken as a free ball is counted with the reds. Points, 15 + 15 * 7 + 27 = 147, and
    // tallies are then equal in both runs, and only HasMaximumBreak tells them apart.
    EXPECT_EQ(status.breakBalls, (std::array<std::uint8_t, 7>{15, 1, 1, 1, 1, 1, 16}));
    EXPECT_EQ(status.seats[0].HasMaximumBreak(), !freeBall);
  }
}

TEST(SnookerScore, ASeatMayConcedeOnlyBeyondWhatIsLeft) {
  CSkqClient game;
  // Each red is worth 8 with its black and the colours 27, so 15 reds give 147. A free ball adds 8
  // while reds are on, but only the pink's 6 when pink and black remain: 13 becomes 19.
  const std::pair<CSkqPoolStatus, int> left[] = {
      {RedOn(), 147}, {Free(RedOn()), 155}, {ColourOn(1), 42}, {InOrder(2), 13}, {Free(InOrder(2)), 19}};
  for (const auto& [status, points] : left) {
    game.Status() = status;
    EXPECT_EQ(game.GetMaxScoreOnTable(true), points);
  }
  game.Status() = InOrder(2, 0, 13);
  EXPECT_EQ(game.Step(0, {.kind = SkqStepKind::Concede}), GameStepResult::Refused);
  game.Status() = InOrder(2, 0, 14);
  EXPECT_EQ(game.Step(0, {.kind = SkqStepKind::Concede}), GameStepResult::GameOver);
  EXPECT_EQ(game.Status().whoIsTurn, 1);
}

}  // namespace
}  // namespace MPLOGIC_SKQ
