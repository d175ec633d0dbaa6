/*
 * Searches for a winning list of shots by simulation, one cue at a time. Search replays a kept
 * list from a new game, adds a shot from ShotSampler and scores where the balls come to rest; the
 * best few lists go on to the next round. Positions are stored as shots, not as table states, so
 * the puzzle object is shared and is restarted for each try.
 */
#include "tools/stages/authoring/Solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rules/robot/Dice.h"

namespace stages {
namespace {

using namespace HERO_ZONE;

// How many positions survive each round, so a round makes at most 4 times shotsPerPosition tries.
constexpr std::size_t kBeamWidth = 4;
constexpr int kLongestWait = 150;
constexpr int kHardestShot = 70;  // percent; harder ones are flukes that take long to simulate

// What a position is worth. Stars count most, because the last target ends the stage.
constexpr int kStarWorth = 5;
// Subtracted for each target still left, so a position's worth can be negative.
constexpr int kTargetWorth = 3;
constexpr int kEventWorth = 2;

struct Position {
  Solution shots;
  int worth = 0;
};

// Invents shots for the position on the puzzle's table.
class ShotSampler {
 public:
  // Holds references, so the puzzle must outlive the sampler and keep the same table through its
  // new games.
  explicit ShotSampler(const CHeroNewPuzzleLogic& puzzle) : puzzle_(puzzle), table_(*puzzle.Table()) {}

  Shot Next() {
    const int kind = dice_.Below(4);
    // Two of the four kinds go for a pot, though AtPot and AtMechanism may fall back to another
    // kind.
    const VectorF2 aim = kind == 0 ? AnyDirection() : kind == 1 ? AtMechanism() : AtPot();
    // Waiting matters only while a track moves, so otherwise no roll is spent on it.
    const int wait = puzzle_.Mechanisms().IsAnyTrackTurnOn() ? dice_.Below(kLongestWait) : 0;
    // The inner roll limits the outer one, which favours soft shots: an inner roll of 20 leaves a
    // power of 3 to 23.
    const int power = 3 + dice_.Below(1 + dice_.Below(kHardestShot));
    // Gives -40, 0 or 40.
    const int follow = 40 * (dice_.Below(3) - 1);
    // The aim is cut to whole hundredths, the unit that Strike divides back. The try is played
    // from these rounded numbers, so writing the shot out as text loses nothing.
    return {wait, static_cast<int>(aim.x * 100), static_cast<int>(aim.y * 100), power, follow};
  }

 private:
  float Around(float reach) const { return dice_.Between(-1000, 1000) / 1000 * reach; }
  float Radius() const { return puzzle_.StageSize().ballRadius * puzzle_.Scale(); }

  VectorF2 AnyDirection() const {
    const VectorF2 cue = table_.BallPoint(kCueBall);
    const float angle = Around(std::numbers::pi_v<float>);
    return {cue.x + 5 * Radius() * std::cos(angle), cue.y + 5 * Radius() * std::sin(angle)};
  }

  VectorF2 AtMechanism() const {
    const CHeroMechanisms& set = puzzle_.Mechanisms();
    const int count = static_cast<int>(set.GetMechanismCount());
    const auto* mechanism = count > 0 ? set.GetMechanismByIndex(static_cast<unsigned>(dice_.Below(count))) : nullptr;
    // Without a mechanism, or with one that isn't a circle, there is no radius to aim within.
    if (!mechanism || mechanism->GetMechanismType() != MechanismType::kCircle) return AnyDirection();
    MechanismRound shape;
    mechanism->GetMechanismShape(&shape, sizeof shape);
    return {shape.x + Around(shape.radius), shape.y + Around(shape.radius)};
  }

  // Roughly where the cue ball must be to send a playable ball towards a pocket.
  VectorF2 AtPot() const {
    const CHeroNewPuzzleData& data = puzzle_.Data();
    // Balls are numbered by role, with targets and then friends right after the cue ball. Two
    // targets and one friend make this pick ball 1, 2 or 3.
    const int ball = 1 + dice_.Below(data.CountOf(HeroBallRole::Target) + data.CountOf(HeroBallRole::Friend));
    if (!table_.IsBallOnPool(ball)) return AtMechanism();
    HoleInfo pocket;
    table_.GetHoleInfo(dice_.Below(kPocketCount), &pocket);
    const VectorF2 at = table_.BallPoint(ball);
    // The angle points from the pocket to the ball, with a spread of at most 0.1 radian. Touching
    // balls have their centres two radii apart, so the aim lies that far behind the ball: with the
    // pocket at (0, 0), the ball at (10, 0) and radius 1 it is (12, 0) before the spread.
    const float angle = std::atan2(at.y - pocket.y, at.x - pocket.x) + Around(0.1F);
    return {at.x + 2 * Radius() * std::cos(angle), at.y + 2 * Radius() * std::sin(angle)};
  }

  const CHeroNewPuzzleLogic& puzzle_;
  const CPoolBase& table_;
  // The fixed seed makes runs repeatable. The dice are not reset between positions, so each gets
  // other shots.
  Dice dice_ = Dice::Seeded(1);
};

class Search {
 public:
  Search(CHeroNewPuzzleLogic& puzzle, int shotsPerPosition) : puzzle_(puzzle), shotsPerPosition_(shotsPerPosition) {}

  std::optional<Solution> Run() {
    // One position without shots, which stands for the opening of the game.
    std::vector<Position> beam(1);
    for (int cue = 0; cue < puzzle_.Data().totalCues && !solution_; ++cue) {
      std::vector<Position> reached;
      for (const Position& from : beam) Expand(from.shots, reached);
      // Best first. The stable sort keeps equal positions in the order found, so the cut below is
      // repeatable.
      std::ranges::stable_sort(reached, std::greater{}, &Position::worth);
      reached.resize(std::min(reached.size(), kBeamWidth));
      beam = std::move(reached);
    }
    return solution_;
  }

 private:
  // Every try starts a new game, so that what is found is exactly what a replay does.
  void Expand(const Solution& shots, std::vector<Position>& reached) {
    // The replay is part of the condition, so it runs before each try and a refused one ends the
    // loop.
    for (int tries = 0; tries < shotsPerPosition_ && !solution_ && PlayFromStart(puzzle_, shots); ++tries) {
      Solution longer = shots;
      const HeroRunResult result = Play(puzzle_, longer.emplace_back(sampler_.Next()));
      if (result == HeroRunResult::Idle || !WasClean()) continue;
      if (IsSolved(puzzle_)) solution_ = longer;
      // Worth reads the live puzzle, so it must be taken now, before the next try starts a new
      // game.
      if (result == HeroRunResult::Continue) reached.push_back({std::move(longer), Worth()});
    }
  }

  bool WasClean() const {
    return puzzle_.Status().state == HeroPuzzleState::Playing && puzzle_.Status().lastResult != HeroShotResult::Foul;
  }

  // Two stars, one target left and one mechanism turned on give 10 - 3 + 2 = 9.
  int Worth() const {
    int worth = kStarWorth * puzzle_.Mechanisms().GetStar() - kTargetWorth * puzzle_.Status().targetsLeft;
    for (const auto& mechanism : puzzle_.Mechanisms()) worth += mechanism->IsTurnOn() ? kEventWorth : 0;
    return worth;
  }

  CHeroNewPuzzleLogic& puzzle_;
  int shotsPerPosition_;
  // Declared after puzzle_, because members are initialised in this order and the sampler needs
  // that reference.
  ShotSampler sampler_{puzzle_};
  std::optional<Solution> solution_;
};

}  // namespace

std::optional<Solution> Solve(CHeroNewPuzzleLogic& puzzle, int shotsPerPosition) {
  return Search(puzzle, shotsPerPosition).Run();
}

}  // namespace stages
