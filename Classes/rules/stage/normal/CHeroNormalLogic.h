#pragma once

#include "rules/robot/PlanAhead.h"
#include "rules/stage/logic/HeroScored.h"
#include "rules/stage/normal/CHeroAI.h"
#include "rules/stage/normal/CHeroStatus.h"

namespace HERO_ZONE {

// What an item has done to the robot's next shot.
enum class HeroRobotModifier : std::uint8_t { None = 0, Blind = 1, PlaysForPlayer = 2 };

// What a plan of the robot depends on besides the robot and the table.
struct RobotTurn {
  PoolTurn pool;
  HitParamSp strike;
  bool blind = false;
};

struct CHeroNormalData {
  struct Rules {
    std::uint16_t totalRounds = 1;
    std::uint16_t roundsToWin = 1;
    bool specify = false;  // the black must be called
  };
  struct Game {
    std::uint16_t roundsPlayed = 0;
    std::uint16_t roundsWon = 0;
    std::int8_t breaker = kNoSeat;
    std::array<std::uint8_t, 4> itemUses{};  // by HeroItemType
  };
  struct Round {
    std::int32_t seed = 0;  // before the rack
    HeroRobotModifier modifier = HeroRobotModifier::None;
    std::int64_t score = 0;
  };

  Rules rules;
  Game game;
  Round round;
};

// "normal": rounds of 8-ball against the robot. The scores of the rounds that the player wins make up the stage score.
class CHeroNormalLogic final : public HeroScored<HeroRecordedLogic>, public CHeroStatus {
 public:
  HeroLogicType GetLogicType() const override { return HeroLogicType::Normal; }
  bool IsCanUseItem(int seat, const HeroCheckItemNode& item) const override;
  bool IsUserTurn() const override { return IsStopped() && status_.turn == kPlayerSeat; }
  bool IsTargetBall(int ball) const override;
  std::int64_t GetCurrentScore() const override { return data_.round.score; }

  const CHeroNormalData& Data() const { return data_; }
  const CHeroAI& AI() const { return ai_; }
  // Whether another round is to be played.
  bool IsCanRestart() const;
  // The robot's next act, which the caller turns into a step. False unless the balls rest and it is the robot's turn.
  // The plan of a turn is made by the first call, or taken from PrepareAIAction, whose plan is the same.
  bool GetAIAction(CHeroActionElem& action);
  // Starts the plan of the robot's turn on another thread, to be waited for by GetAIAction. Nothing unless the balls
  // rest and it is the robot's turn with nothing planned.
  void PrepareAIAction();
  // A plan of PrepareAIAction is still being made.
  bool IsPlanningAhead() const { return ahead_.IsStarted() && !ahead_.IsReady(); }

 private:
  void OnReset() override;
  void OnResetStatus(bool full) override;
  bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) override;
  void OnSetPoolType() override;
  bool OnNewGame() override;
  bool OnNewRound() override { return IsCanRestart() && OnNewGame(); }
  bool OnSkipRound(unsigned count) override;
  bool OnStep(const HeroCheckNode& node) override;
  bool OnSpecify(const HeroCheckNode& node) override;
  bool OnUseItem(const HeroCheckNode& node) override;
  HeroRunResult OnStop() override;
  bool OnIsFreeBall(bool anywhere) const override;
  bool OnIsWinner() const override { return data_.game.roundsWon >= data_.rules.roundsToWin; }
  HeroNodeList& OpenNodes() override { return roundNodes_; }
  bool GetSpecifyMode() const override { return data_.rules.specify; }
  int GetBallInWhichHole(int ball) const override { return table_->GetBallInWhichHole(ball); }

  void PassBreak() { data_.game.breaker = static_cast<std::int8_t>((data_.game.breaker + 1) % 2); }
  void ApplyVerdictToTable();
  void ScoreShot(HeroBallList pocketed, bool tableWasOpen);
  HeroRunResult EndRound();
  void RecordLostRound();
  int LuckyRange() const;

  bool IsRobotTurn() const { return IsStopped() && status_.turn == kRobotSeat; }
  HeroBallList RobotBallsOffTable() const;
  void ReturnRobotBall();
  void PlanRobotTurn();
  RobotTurn CurrentRobotTurn() const;

  CHeroNormalData data_;
  CHeroAI ai_;
  PlanAhead ahead_;
  HeroNodeList roundNodes_;  // they join the record only when the player wins the round
};

}  // namespace HERO_ZONE
