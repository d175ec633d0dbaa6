#pragma once

#include <map>

#include "rules/eightball/CJkqRobot.h"
#include "rules/snooker/CSkqRobot.h"

// Games in the states that tests, fuzzers and benchmarks start from.
namespace test {

inline constexpr HERO_ZONE::CHeroAIParam kStrongest{.RobotIQ = 1000, .SmartRate = 1000, .UseHitPoint = 1};
inline constexpr HERO_ZONE::CHeroAIParam kWeakest{.RobotIQ = 0, .SmartRate = 0};

struct EightBall {
  using Client = MPLOGIC_JKQ::CJkqClient;
  using Robot = MPLOGIC_JKQ::CJkqRobot;
  using Step = MPLOGIC_JKQ::JkqStepPackage;
  using Holder = MPLOGIC_JKQ::CJkqStep;
  using Kind = MPLOGIC_JKQ::JkqStepKind;

  static void Prepare(Client& game) { game.SetPoolType(3); }
};

struct Snooker {
  using Client = MPLOGIC_SKQ::CSkqClient;
  using Robot = MPLOGIC_SKQ::CSkqRobot;
  using Step = MPLOGIC_SKQ::SkqStepPackage;
  using Holder = MPLOGIC_SKQ::CSkqStep;
  using Kind = MPLOGIC_SKQ::SkqStepKind;

  static void Prepare(Client& game) { game.Status().config.repeatLimit = 2; }
};

// A fresh rack that seat 0 breaks.
template <class Game>
void Rack(typename Game::Client& game, int seed) {
  Game::Prepare(game);
  MPINTERFACE::mp_srand(static_cast<unsigned>(seed));
  game.Table().NewGame(&seed);
  game.Status().NewGame(0);
}

// Leaves only these balls on the table.
inline void LayOut(CPoolBase& table, const std::map<int, VectorF2>& balls) {
  for (int ball = 0; ball < table.GetBallCount(); ++ball) table.SetBallStatus(ball, !balls.contains(ball));
  for (const auto& [ball, at] : balls) table.SetBallPos(ball, at.x, at.y);
}

inline void RunToRest(CPoolBase& table) {
  while (!table.IsStopped()) table.Next();
}

// Runs the shot and judges it, racking again when the rules ask for that. True when the game is over.
template <class Client>
bool FinishShot(Client& game) {
  RunToRest(game.Table());
  const bool over = game.ProcessStepOver();
  if constexpr (requires { game.TryRestart(0); }) game.TryRestart(7);
  return over;
}

template <class Game>
std::vector<typename Game::Step> TakePlan(typename Game::Robot& robot) {
  std::vector<typename Game::Step> steps;
  for (typename Game::Step step; robot.GetFirst(step); robot.PopFirst()) steps.push_back(step);
  return steps;
}

}  // namespace test
