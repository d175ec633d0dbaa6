// The champion robot planning on another thread, against the same robot planning on the spot.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/stage/StageFiles.h"
#include "rules/common/TableAccess.h"
#include "tests/support/stage/StageRig.h"

namespace HERO_ZONE {
namespace {

constexpr int kMostShots = 60;

using Plan = std::vector<CHeroActionElem>;

// A plan ends with its shot.
Plan TakePlan(CHeroNormalLogic& logic) {
  Plan plan;
  for (CHeroActionElem action; logic.GetAIAction(action);) {
    plan.push_back(action);
    if (action.type == CHeroActionElem::Type::Shot) break;
  }
  return plan;
}

void ExpectSamePlans(const Plan& inline_, const Plan& ahead, const std::string& where) {
  ASSERT_EQ(inline_.size(), ahead.size()) << where;
  for (std::size_t i = 0; i < inline_.size(); ++i) {
    const CHeroActionElem &a = inline_[i], &b = ahead[i];
    EXPECT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y && a.pocket == b.pocket && a.value == b.value)
        << where << " action " << i;
    if (a.GetVarParam() && b.GetVarParam()) {
      EXPECT_EQ(*a.GetVarParam(), *b.GetVarParam()) << where;
    }
  }
}

// What the desk does to the table while it waits: it shows an aim, a power and a hit point of its own.
void Fiddle(const CPoolBaseMutable& table) {
  table.SetAimerPos(3, -2);
  table.SetHitPercent(0.3F);
  table.SetHitPoint(0.2F, -0.1F);
}

// Two copies of a stage play the same game: one plans each robot turn on the spot, the other on another thread
// started before the table was fiddled with and lrand48 drawn from. Every third turn something changes on the
// table after the start, so that plan must be dropped; every fifth the player blinds the robot meanwhile.
void PlayTwins(const MapData& stage, int seed, int& turnsAhead) {
  const auto inlineLogic = test::OpenShippedStage(stage), aheadLogic = test::OpenShippedStage(stage);
  auto& spot = dynamic_cast<CHeroNormalLogic&>(*inlineLogic);
  auto& ahead = dynamic_cast<CHeroNormalLogic&>(*aheadLogic);
  srand48(seed);
  ASSERT_TRUE(spot.NewGame(seed) && ahead.NewGame(seed));
  int robotTurns = 0;
  for (int shot = 0; shot < kMostShots; ++shot) {
    const std::string where = fmt::format("{} seed {} shot {}", StageFiles::MapName(stage), seed, shot);
    HeroRunResult results[2];
    if (spot.IsUserTurn()) {
      ASSERT_TRUE(ahead.IsUserTurn()) << where;
      results[0] = test::Tap(spot);
      results[1] = test::Tap(ahead);
    } else {
      ++robotTurns;
      const Dice::SystemState start = Dice::GetSystemState();
      ahead.PrepareAIAction();
      for (int draw = 0; draw < 3; ++draw) lrand48();
      Fiddle(ahead.MutableTable());
      if (robotTurns % 3 == 0) {
        for (auto* logic : {&spot, &ahead}) logic->Table()->SetBallPos(kCueBall, -20, 1);
      }
      if (robotTurns % 5 == 0) {
        for (auto* logic : {&spot, &ahead}) logic->Step(HeroCheckNode::Item(kPlayerSeat, HeroItemType::BlindRobot));
      }
      const bool changed = robotTurns % 3 == 0 || robotTurns % 5 == 0;
      if (changed) Dice::SetSystemState(start);
      const Plan planned = TakePlan(ahead);
      const Dice::SystemState afterAhead = Dice::GetSystemState();
      const wire::Bytes aheadBalls = rules::PackBalls(*ahead.Table()), aheadCue = rules::PackShot(*ahead.Table());

      Dice::SetSystemState(start);
      const Plan expected = TakePlan(spot);
      EXPECT_EQ(Dice::GetSystemState(), afterAhead) << where;
      ExpectSamePlans(expected, planned, where);
      EXPECT_EQ(rules::PackBalls(*spot.Table()), aheadBalls) << where;
      EXPECT_EQ(rules::PackShot(*spot.Table()), aheadCue) << where;
      if (!changed) ++turnsAhead;
      for (const CHeroActionElem& action : expected) ASSERT_TRUE(test::ApplyAction(spot, action, kRobotSeat));
      for (const CHeroActionElem& action : planned) ASSERT_TRUE(test::ApplyAction(ahead, action, kRobotSeat));
      results[0] = test::RunShot(spot);
      results[1] = test::RunShot(ahead);
    }
    ASSERT_EQ(results[0], results[1]) << where;
    ASSERT_EQ(rules::PackBalls(*spot.Table()), rules::PackBalls(*ahead.Table())) << where;
    if (results[0] == HeroRunResult::NextRound && spot.NewRound() && ahead.NewRound()) continue;
    if (results[0] != HeroRunResult::Continue) return;
  }
}

TEST(PlanAhead, GivesTheInlinePlanOnTheShippedStages) {
  const FolderStageSource source(test::ResourcePath());
  int stages = 0, turnsAhead = 0;
  for (const auto& [name, stage] : test::ShippedStages()) {
    if (stage.mode != MapMode::Normal) continue;
    ++stages;
    for (const int seed : {1, 2}) PlayTwins(stage, seed, turnsAhead);
  }
  EXPECT_GE(stages, 5);
  EXPECT_GE(turnsAhead, 50);
}

TEST(PlanAhead, FollowsTheSequenceOfLrand48) {
  srand48(12345);
  for (int draw = 0; draw < 7; ++draw) lrand48();
  const Dice own = Dice::SystemFrom(Dice::GetSystemState());
  for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(own.Below(1 << 30), lrand48() % (1 << 30)) << draw;
  EXPECT_EQ(own.End(), Dice::GetSystemState());
}

}  // namespace
}  // namespace HERO_ZONE
