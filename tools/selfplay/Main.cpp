// Seeded games between the online robots, to see how their play ends. The same arguments give the same figures. Fails
// when a game never ends, or when a robot loses by calling a pocket other than the one its own prediction potted in.
#include <charconv>
#include <iostream>
#include <string_view>

#include "tests/rules/online/Games.h"

namespace {

using namespace test;

// A frame still running after this many shots is one that would never end.
constexpr int kShotLimit = 3000;

// Where the robot's own prediction of the shot on the table, at its own step budget, drops the black; -1 for nowhere.
int PredictedBlackPocket(CPoolBase& table, const HitParamSp& strike, const HERO_ZONE::CHeroAIParam& param, int group,
                         wire::ByteView shot) {
  const PoolTablePtr copy(table.NewPool());
  if (!copy || !rules::RestoreShot(table, shot)) return -1;
  TryHitInfoEx trial;
  trial.rule = static_cast<TryRule>(group);
  trial.stepBudget = static_cast<std::int16_t>(param.RobotIQ / 10 + 10);
  trial.cushionsNotCounted = param.CalcIgnoreHitBoundaryTimes;
  trial.cushionCutPercent = param.HitBoundaryReduceRate;
  trial.targetBall = kEightBall;
  trial.privateTable = copy.get();
  table.TryDirectCueHitExSp(&trial, &strike);
  return copy->IsBallOnPool(kEightBall) ? -1 : copy->GetBallInWhichHole(kEightBall);
}

struct EightBallTally {
  int games = 0;
  int unfinished = 0;
  int blackInWrongPocket = 0;
  int predictedElsewhere = 0;  // of those, the robot's own prediction had the black in the pocket it went to
};

// Default robots, with a call needed on the black.
void PlayEightBall(int seed, EightBallTally& tally) {
  using namespace MPLOGIC_JKQ;
  EightBall::Client game;
  EightBall::Robot robots[2];
  game.Status().config.specHoleMode = JkqCallMode::OnBlack;
  Rack<EightBall>(game, seed);
  for (const int seat : {0, 1}) {
    robots[seat].SetAIParam({});
    robots[seat].Finder().SetDice(HERO_ZONE::Dice::Seeded(static_cast<unsigned>(2 * seed + seat)));
  }
  ++tally.games;
  int predicted = -1;
  for (int shots = 0; shots < kShotLimit; ++shots) {
    const int seat = game.Status().whoIsTurn;
    const int group = game.Status().IsOpenTable()         ? HERO_ZONE::kAnyBall
                      : game.Status().whoIsSingle == seat ? HERO_ZONE::kSolids
                                                          : HERO_ZONE::kStripes;
    robots[seat].CreateActions(game);
    for (const auto& step : TakePlan<EightBall>(robots[seat])) {
      if (step.kind == JkqStepKind::Shot)
        predicted = PredictedBlackPocket(game.Table(), game.StrikeOf(seat), robots[seat].Finder().GetAIParam(), group,
                                         step.data);
      if (game.Step(seat, step) != GameStepResult::Accepted) break;
    }
    const int called = game.Status().specHole;
    if (!FinishShot(game)) continue;
    if (game.Status().endResult == JkqEndReason::BlackInWrongPocket) {
      ++tally.blackInWrongPocket;
      if (predicted >= 0 && predicted != called) ++tally.predictedElsewhere;
    }
    return;
  }
  ++tally.unfinished;
}

// The weakest robots, which miss most of their shots.
int UnfinishedSnookerFrames(int frames) {
  int unfinished = 0;
  for (int seed = 0; seed < frames; ++seed) {
    Snooker::Client game;
    Snooker::Robot robots[2];
    Rack<Snooker>(game, seed);
    for (const int seat : {0, 1}) {
      robots[seat].SetAIParam(kWeakest);
      robots[seat].Finder().SetDice(HERO_ZONE::Dice::Seeded(static_cast<unsigned>(2 * seed + seat)));
    }
    int shots = 0;
    do {
      const int seat = game.Status().whoIsTurn;
      robots[seat].CreateActions(game);
      for (const auto& step : TakePlan<Snooker>(robots[seat]))
        if (game.Step(seat, step) != GameStepResult::Accepted) break;
    } while (!FinishShot(game) && ++shots < kShotLimit);
    if (shots == kShotLimit) {
      ++unfinished;
      std::cout << "snooker frame " << seed << " still running after " << kShotLimit << " shots\n";
    }
  }
  return unfinished;
}

std::optional<int> Count(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= 0 ? std::optional(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view game = argc == 3 ? argv[1] : "";
  const std::optional<int> count = argc == 3 ? Count(argv[2]) : std::nullopt;
  if (!count || (game != "eightball" && game != "snooker")) {
    std::cerr << "usage: pelmora-selfplay eightball|snooker COUNT\n";
    return 2;
  }
  if (game == "snooker") {
    const int unfinished = UnfinishedSnookerFrames(*count);
    std::cout << *count << " snooker frames, " << unfinished << " unfinished\n";
    return unfinished == 0 ? 0 : 1;
  }
  EightBallTally tally;
  for (int seed = 0; seed < *count; ++seed) PlayEightBall(seed, tally);
  std::cout << tally.games << " 8-ball games, " << tally.unfinished << " unfinished, " << tally.blackInWrongPocket
            << " lost by the black in another pocket, " << tally.predictedElsewhere
            << " of them where the robot's own prediction put it there\n";
  return tally.unfinished == 0 && tally.predictedElsewhere == 0 ? 0 : 1;
}
