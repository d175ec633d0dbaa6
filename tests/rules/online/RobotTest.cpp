/*
 * Checks the robots by playing out their plans on the simulated table and looking at what the
 * balls did. StageRobot lays out a few balls, asks the finder for a shot or the robot for a list
 * of actions, and strikes with the result; seeded dice make the choices repeatable. Plans and
 * shots work on the same table, so a prediction has to be taken before the shot is played. The
 * last test lets two robots play whole games of both kinds through the client, which must accept
 * each step.
 */
#include <gtest/gtest.h>

#include "Games.h"
#include "rules/robot/CHeroRobot.h"

namespace test {
namespace {

using namespace HERO_ZONE;
using Type = CHeroActionElem::Type;

TEST(RobotParameters, AreClampedAndCompleted) {
  CHeroRobotAI finder;
  finder.SetAIParam({.RobotIQ = 1500, .SmartRate = 900});
  EXPECT_EQ(finder.GetAIParam().RobotIQ, 1000);
  EXPECT_EQ(std::pair(finder.GetAIParam().MinFoolDegree, finder.GetAIParam().MaxFoolDegree),
            (std::pair<short, short>(15, 25)));
  finder.SetAIParam({.RobotIQ = -3, .MinFoolDegree = 40, .MaxFoolDegree = 5});
  EXPECT_EQ(finder.GetAIParam().RobotIQ, 0);
  EXPECT_FLOAT_EQ(finder.GetRandDegree(500), 4);
  EXPECT_EQ(finder.GetRandDegree(1000), 0);
}

TEST(RobotGeometry, AVerticalLineMeetsTheBallOnTheCueBallsSide) {
  // The line x = 13 passes 3 from the centre (10, 20) of a circle of radius 5, so it meets it 4 to
  // either side, at y 16 and 24. Coming from y 0, the near point is 16; the next check comes from
  // y 40 and gets 24. The last line passes 6 away and meets nothing.
  EXPECT_EQ(NearIntersection({13, 0}, {13, 20}, {10, 20}, 5), (HEROVECTOR3{13, 16}));
  EXPECT_EQ(NearIntersection({7, 40}, {7, 20}, {10, 20}, 5), (HEROVECTOR3{7, 24}));
  EXPECT_EQ(NearIntersection({0, 23}, {9, 23}, {10, 20}, 5), (HEROVECTOR3{6, 23}));
  EXPECT_FALSE(NearIntersection({0, 26}, {9, 26}, {10, 20}, 5));
}

// The stage robot on the standard table, which is 60.3 by 30.5 with pocket 1 at its (+, +) corner.
class StageRobot : public testing::Test {
 protected:
  StageRobot() {
    int seed = 1;
    table_.NewGame(&seed);
    robot_.SetAIParam(kStrongest);
    robot_.Finder().SetDice(Dice::Seeded(1));
  }

  std::optional<tacticResult> Find(unsigned combo = 0) {
    return robot_.Finder().GetAIAimerPos({table_, {}, kSolids, 0.8f}, combo);
  }

  void Play(const tacticResult& shot) {
    table_.InitCueHit();
    // This is the power that Find plans with; at another one the balls would not roll as planned.
    table_.SetHitPercent(0.8f);
    table_.SetAimerPos(shot.aim.x, shot.aim.y);
    ASSERT_TRUE(table_.DoCueHit(1));
    RunToRest(table_);
  }

  std::vector<CHeroActionElem> TakeActions() {
    std::vector<CHeroActionElem> actions;
    for (CHeroActionElem action; robot_.GetFirst(action); robot_.PopFirst()) actions.push_back(action);
    return actions;
  }

  // Replays the placements and the last action, which must carry the whole shot, and skips the
  // others, such as calls. The list must not be empty.
  void PlayActions(const std::vector<CHeroActionElem>& actions, bool anywhere) {
    for (const CHeroActionElem& action : actions) {
      if (action.type != Type::Place) continue;
      EXPECT_TRUE(rules::TryPlaceCueBall(table_, action.x, action.y, anywhere));
      rules::SetCueBallInHand(table_, false);
    }
    ASSERT_TRUE(rules::RestoreShot(table_, *actions.back().GetVarParam()));
    ASSERT_TRUE(table_.DoCueHit(1));
    RunToRest(table_);
  }

  EightBall::Client game_;
  // Bound to the table of game_, so game_ has to be declared, and thus built, before it.
  CPoolBase& table_ = game_.Table();
  CHeroRobot robot_;
};

TEST_F(StageRobot, PotsTheBallItPlannedInThePocketItPlanned) {
  for (const VectorF2 cue : {VectorF2{0, 0}, {-20, -10}, {25, -12}, {5, 12}, {-28, 3}}) {
    LayOut(table_, {{0, cue}, {1, {22, 9}}, {2, {-10, -6}}, {8, {0, -12}}, {9, {10, -3}}});
    const auto shot = Find();
    ASSERT_TRUE(shot && shot->kind == TacticKind::Pot && !shot->bank);
    Play(*shot);
    EXPECT_EQ(table_.GetBallInWhichHole(shot->target), shot->pocket);
  }
}

// With no pocket planned, the prediction tells the pocket that the ball really drops into, which the robot then calls.
TEST_F(StageRobot, APredictionWithNoPlannedPocketTellsWhereTheBallDropped) {
  for (const VectorF2 cue : {VectorF2{0, 0}, {-20, -10}, {25, -12}, {-28, 3}}) {
    LayOut(table_, {{0, cue}, {1, {22, 9}}, {2, {-10, -6}}, {8, {0, -12}}, {9, {10, -3}}});
    const auto shot = Find();
    ASSERT_TRUE(shot && shot->kind == TacticKind::Pot);
    const ShotContext context{table_, {}, kSolids, 0.8f};
    tacticHitInfo called;
    // The prediction is made before Play, which moves the balls of this same table.
    ASSERT_EQ(robot_.Finder().TryTestHit(context, {shot->target, kNone, shot->aim.x, shot->aim.y}, &called),
              TryVerdict::Success);
    Play(*shot);
    EXPECT_EQ(called.ball, shot->target);
    EXPECT_EQ(called.pocket, table_.GetBallInWhichHole(shot->target));
  }
}

// A ball that banks off a cushion touches it from the bed, one radius inside its face.
TEST_F(StageRobot, EveryBankPointLiesOnTheBed) {
  const float radius = robot_.Finder().GetPoolParam().BallRadius();
  const TableOutline outline(table_, radius);
  const auto banks = outline.GetReflectionPos({-10, 5}, {10, -5});
  struct Bank {
    int cushion;
    bool alongX;  // the cushion runs along the table's length
  };
  // These follow the order in which the banks are returned: top, bottom, right and left.
  constexpr Bank kBanks[] = {{0, true}, {2, true}, {1, false}, {4, false}};
  for (int i = 0; i < 4; ++i) {
    BoundaryInfo cushion;
    ASSERT_TRUE(table_.GetBoundaryInfo(kBanks[i].cushion, &cushion));
    const float face = kBanks[i].alongX ? cushion.points[1].y : cushion.points[1].x;
    const float at = kBanks[i].alongX ? banks[i].point.y : banks[i].point.x;
    ASSERT_TRUE(banks[i].usable) << i;
    EXPECT_NEAR(std::abs(face) - std::abs(at), radius, 1e-4f) << i;
    // The distance check alone would also accept a point beside the opposite cushion.
    EXPECT_EQ(face > 0, at > 0) << i;
  }
}

// Only a cushion can turn a ball: a bank through a pocket's mouth would drop into it.
TEST_F(StageRobot, NoBankPointLiesInAPocketsMouth) {
  const TableOutline outline(table_, robot_.Finder().GetPoolParam().BallRadius());
  struct Case {
    VectorF2 from, to;
    std::array<bool, 4> usable;  // on the top, bottom, right and left cushions
  };
  // Balls at x -10 and 10 with nearly equal y bank off the long cushions close to x 0, where the
  // middle pockets are. With the second ball at y -5, as in the last case, the bank points move
  // well to either side and all four cushions can be used.
  const Case cases[] = {{{-10, 5}, {10, 3}, {false, false, true, true}},   // the middle pockets
                        {{28, 10}, {30, 9}, {false, false, false, true}},  // the right corner pockets
                        {{-10, 5}, {10, -5}, {true, true, true, true}}};
  for (const Case& one : cases) {
    const auto banks = outline.GetReflectionPos({one.from.x, one.from.y}, {one.to.x, one.to.y});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(banks[i].usable, one.usable[i]) << one.from.x << " " << one.to.x << " " << i;
  }
}

TEST_F(StageRobot, BanksAroundAWall) {
  // The straight line from the cue ball to ball 1 crosses x = 0 at y = -11 * 10 / 36, about -3.1,
  // between the stripes at -4.4 and -2.2, so the direct way is shut.
  LayOut(table_, {{0, {-10, 0}}, {1, {26, -11}}, {9, {0, -6.6f}}, {10, {0, -4.4f}}, {11, {0, -2.2f}}, {12, {0, 0}}});
  const auto shot = Find();
  ASSERT_TRUE(shot && shot->bank);
  Play(*shot);
  EXPECT_EQ(table_.GetPoolInfo()->firstContact, 1);
  EXPECT_TRUE(table_.GetPoolInfo()->cueCushions & kCueCushionBeforeContact);
}

TEST_F(StageRobot, PlaysSafeWhenEveryPocketIsCovered) {
  // Ball 1 lies in the middle, and a stripe stands in front of each of the six pockets.
  LayOut(table_, {{0, {-20, 0}},
                  {1, {0, 0}},
                  {9, {0, 12}},
                  {10, {0, -12}},
                  {11, {24, 12}},
                  {12, {24, -12}},
                  {13, {-24, 12}},
                  {14, {-24, -12}}});
  const auto shot = Find();
  ASSERT_TRUE(shot && shot->safety);
  Play(*shot);
  EXPECT_EQ(table_.GetPoolInfo()->firstContact, 1);
}

TEST_F(StageRobot, MissesOnPurposeAfterItsLongestRunButStillHits) {
  // Equal bounds fix the degree of the miss, so it does not hang on the dice. A run of two is
  // still under MaxComboToFool, and a run of three reaches it.
  robot_.SetAIParam({.SmartRate = 999, .MaxComboToFool = 3, .MinFoolDegree = 120, .MaxFoolDegree = 120});
  LayOut(table_, {{0, {0, -2}}, {1, {12, 4}}, {8, {-20, 0}}});
  EXPECT_FALSE(Find(2)->fool);
  const auto shot = Find(3);
  ASSERT_TRUE(shot->fool);
  Play(*shot);
  EXPECT_EQ(table_.GetPoolInfo()->firstContact, 1);
  EXPECT_NE(table_.GetBallInWhichHole(1), shot->pocket);
}

TEST_F(StageRobot, PlacesTheCueBallForAPotAndCallsItsPocketFirst) {
  for (const bool anywhere : {true, false}) {
    // Without ball 0 in the layout the cue ball is off the table, so the robot has to place it.
    LayOut(table_, {{1, {20, 8}}, {8, {-25, 10}}, {9, {5, -10}}});
    robot_.CreateActions(table_, {}, {.group = kSolids, .anywhere = anywhere, .specify = true});
    // Planning must leave the cue ball in hand; the real placing happens in PlayActions.
    EXPECT_TRUE(table_.IsCueBallInHand());
    const auto actions = TakeActions();
    ASSERT_EQ(actions.front().type, Type::Call);
    EXPECT_GE(actions.size(), 9u);
    PlayActions(actions, anywhere);
    EXPECT_EQ(table_.GetBallInWhichHole(1), actions.front().pocket);
  }
}

TEST_F(StageRobot, TriesSpinToKeepTheCueBallOutOfThePocket) {
  int withSpin = 0;
  for (float gap = 4; gap < 24; gap += 2) {
    // Both balls lie on a diagonal towards the corner, so a plain hit tends to send the cue ball
    // in after the target. At gap 4 the cue ball starts at (23, 8.1).
    LayOut(table_, {{0, {27 - gap, 12.1f - gap}}, {1, {27, 12.1f}}, {2, {-20, 0}}});
    const auto hit = robot_.Finder().TryTestHitAdjust({table_, {}, kSolids, 0.6f}, {1, 1, 27, 12.1f}, 0.6f);
    // A gap without a solution is passed over. The count checked after the loop keeps the test
    // from passing when no shot was played or none needed spin.
    if (!hit) continue;
    withSpin += hit->hitX != 0 || hit->hitY != 0;
    table_.SetHitPoint(hit->hitX, hit->hitY);
    table_.DoCueHit(1);
    RunToRest(table_);
    EXPECT_TRUE(table_.IsBallOnPool(kCueBall) && !table_.IsBallOnPool(1)) << gap;
  }
  EXPECT_GT(withSpin, 0);
}

TEST_F(StageRobot, BreaksAnUntouchedRackFromCloseByWhenItMay) {
  robot_.CreateActions(table_, {}, {.anywhere = true});
  const auto actions = TakeActions();
  const auto place = std::ranges::find(actions, Type::Place, &CHeroActionElem::type);
  ASSERT_NE(place, actions.end());
  EXPECT_NEAR(place->x, 12.815f, 1e-3f);
  PlayActions(actions, true);
  // The rack no longer counts as untouched, which shows that the break really took place.
  EXPECT_FALSE(robot_.IsAtBeginning(table_));
}

TEST_F(StageRobot, ABlindPlanHasNoPointerMoves) {
  robot_.CreateBlindActions(table_, false, true);
  const auto actions = TakeActions();
  // The plan with pointer moves in an earlier test has at least nine actions; this one has just
  // three, and the last must still carry the shot.
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].type, Type::Call);
  PlayActions(actions, false);
}

TEST(SnookerRobot, AvoidsAnEarlierAimAndPrefersTheHighestColour) {
  Snooker::Client game;
  Rack<Snooker>(game, 1);
  LayOut(game.Table(), {{0, {250, 0}}, {16, {400, -160}}, {21, {380, 140}}});
  MPLOGIC_SKQ::CSkqAI finder;
  finder.SetAIParam(kStrongest);
  const ShotContext shot{game.Table(), game.StrikeOf(0), MPLOGIC_SKQ::kColours, 0.7f};
  const auto first = finder.GetAIAimerPos(shot, 0, {});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->target, 21);
  // The first aim is handed in as one to avoid, so the finder must come up with another.
  EXPECT_NE(finder.GetAIAimerPos(shot, 0, {first->aim})->aim, first->aim);
}

template <class Game>
class OnlineRobot : public testing::Test {};
using BothGames = testing::Types<EightBall, Snooker>;
TYPED_TEST_SUITE(OnlineRobot, BothGames);

TYPED_TEST(OnlineRobot, TheStrongestBeatsTheWeakest) {
  constexpr int kGames = std::is_same_v<TypeParam, EightBall> ? 20 : 4;
  int wins = 0;
  for (int seed = 0; seed < kGames; ++seed) {
    typename TypeParam::Client game;
    typename TypeParam::Robot robots[2];
    // Rack gives the break to seat 0, so swapping seats lets each robot break in half of the
    // games.
    const int strongest = seed % 2;
    Rack<TypeParam>(game, seed);
    for (const int seat : {0, 1}) {
      robots[seat].SetAIParam(seat == strongest ? kStrongest : kWeakest);
      // Each robot in each game gets a seed of its own: game 3 uses 6 and 7.
      robots[seat].Finder().SetDice(Dice::Seeded(static_cast<unsigned>(2 * seed + seat)));
    }
    int shots = 0;
    do {
      // The cap turns a game that neither robot can finish into a failure instead of an endless
      // loop.
      ASSERT_LT(++shots, 400);
      const int seat = game.Status().whoIsTurn;
      robots[seat].CreateActions(game);
      for (const auto& step : TakePlan<TypeParam>(robots[seat]))
        ASSERT_EQ(game.Step(seat, step), GameStepResult::Accepted);
    } while (!FinishShot(game));
    // When the game is over, the turn rests with the winner.
    wins += game.Status().whoIsTurn == strongest;
  }
  // That is 15 of the 20 games of eight-ball, or 3 of the 4 of snooker.
  EXPECT_GE(wins, kGames * 3 / 4);
}

}  // namespace
}  // namespace test
