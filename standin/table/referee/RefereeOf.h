/*
 * Carries a step from the wire through the game client to a ruling. Play unpacks and checks a
 * package, then sends a shot to Shoot and any other step to Rule; both end in Apply, where the
 * client accepts or refuses it. Shoot also runs the physics until the balls rest and has the
 * derived class judge the result. The flags for a finished and a drawn game are kept here, and
 * derived classes rack the table in their constructors.
 */
#pragma once

#include <cmath>
#include <utility>

#include "rules/common/StepPackage.h"
#include "rules/common/TableAccess.h"
#include "rules/robot/Dice.h"
#include "standin/table/referee/Referee.h"

namespace standin {

// What refereeing with either game's rules client has in common.
template <class Client, class Kind>
class RefereeOf : public Referee {
 public:
  using Step = rules::StepPackage<Kind>;

  wire::Bytes StartBlock() const final { return game_.PackageGame(); }
  bool IsOnStep(int seat) const override { return !over_ && game_.IsUserOnStep(seat); }
  bool IsOver() const final { return over_; }
  std::optional<int> Winner() const final {
    // A decided game leaves the turn with the winner, so this means something only once IsOver()
    // is true.
    return drawn_ ? std::nullopt : std::optional<int>(game_.Status().whoIsTurn);
  }

  std::optional<Ruling> Play(int seat, wire::ByteView package) final {
    rules::StepHolder<Kind> holder;
    // The order matters: the holder has a step to look at only after Create has succeeded.
    if (over_ || !holder.Create(package) || !IsSane(*holder.Get())) return std::nullopt;
    return holder.Get()->kind == Kind::Shot ? Shoot(seat, *holder.Get()) : Rule(seat, *holder.Get());
  }

  std::optional<Ruling> Equip(int seat, const rules::ItemStep& item) final {
    // Does not pass IsSane, which would turn away every item but the default cue.
    return over_ ? std::nullopt : Apply(seat, {.kind = Kind::Item, .data = wire::Write(item)});
  }

  Ruling DeclareDead(int seat) final { return *Apply(seat, {.kind = Kind::Dead}); }

 protected:
  explicit RefereeOf(Meddling& meddling) : meddling_(meddling) {}

  // Every step but a shot.
  virtual std::optional<Ruling> Rule(int seat, const Step& step) { return Apply(seat, step); }
  virtual void BeforeShot() {}
  // Judges the shot that has come to rest; true when it ended the game.
  virtual bool Judge() = 0;
  virtual wire::Bytes StatusMessage() { return game_.PackageStatusCheck(); }

  std::optional<Ruling> Apply(int seat, const Step& step) {
    const GameStepResult result = game_.Step(seat, step);
    if (result == GameStepResult::Refused) return std::nullopt;
    // For a shot this is provisional, as Shoot sets the flag again once the balls have come to
    // rest.
    over_ = result == GameStepResult::GameOver;
    return Ruling{.steps = {{seat, step.Write()}}, .newTurn = result == GameStepResult::Answered};
  }

  // Racks the balls, or lays out those of the setup.
  void Rack(const GameSetup& setup) {
    // NewGame takes the seed by pointer, so it gets a copy and the setup stays as it was.
    int seed = setup.seed;
    game_.SetCueTable(setup.cues);
    game_.Table().NewGame(&seed);
    game_.Status().NewGame(setup.breaker);
    if (setup.layout.empty()) return;
    // First every ball goes off the table, then the listed ones come back. A layout of two balls
    // thus leaves just those two.
    for (int ball = 0; ball < game_.Table().GetBallCount(); ++ball) Put({.ball = ball});
    for (const BallPlace& place : setup.layout) Put(place);
  }

  template <class Robot>
  static std::vector<wire::Bytes> RobotSteps(Client& game, const HERO_ZONE::CHeroAIParam& skill, std::uint32_t seed) {
    Robot robot;
    robot.SetAIParam(skill);
    robot.Finder().SetDice(HERO_ZONE::Dice::Seeded(seed));
    robot.CreateActions(game);
    std::vector<wire::Bytes> steps;
    // GetFirst fills `step` and PopFirst drops that entry, so the plan is written out in the order
    // the robot made it.
    for (Step step; robot.GetFirst(step); robot.PopFirst()) steps.push_back(step.Write());
    return steps;
  }

  Client game_;
  Meddling& meddling_;
  bool over_ = false;
  bool drawn_ = false;

 private:
  // 7200 physics steps, after which a shot that is still moving ends the game as a draw.
  static constexpr int kMaxShotSteps = 60 * 120;
  static constexpr float kMaxCoordinate = 10000;

  // Props are brought in by USE, which checks who owns them; a player may only go back to the default cue.
  static bool IsSane(const Step& step) {
    const auto item = wire::Read<rules::ItemStep>(step.data);
    // The `item` is empty when the data does not hold one, so it is tested before its id is read.
    if (step.kind == Kind::Item && (!item || item->id != rules::item::kDefaultCue)) return false;
    // A coordinate that is not a number fails the comparison and is refused along with those too
    // large.
    return step.data.size() <= kHitParamsSize && std::abs(step.point.x) < kMaxCoordinate &&
           std::abs(step.point.y) < kMaxCoordinate;
  }

  std::optional<Ruling> Shoot(int seat, const Step& step) {
    // Checked before BeforeShot, so that a shot refused here leaves no trace in what the derived
    // class records.
    if (!game_.CheckStep(seat, step)) return std::nullopt;
    BeforeShot();
    std::optional<Ruling> ruling = Apply(seat, step);
    if (!ruling) return std::nullopt;
    int steps = 0;
    for (; !game_.Table().IsStopped() && steps < kMaxShotSteps; ++steps) game_.Table().Next();
    drawn_ = !game_.Table().IsStopped();  // a table that never rests cannot be judged
    // Judge is skipped for a draw. Its answer replaces the flag that Apply has set.
    over_ = drawn_ || Judge();
    // The exchange clears the request, so it touches one shot only. It must come after Judge, or
    // the verdict would rest on the moved ball.
    if (const auto forgery = std::exchange(meddling_.forgery, std::nullopt)) Put(*forgery);
    ruling->status = StatusMessage();
    // The number of steps really played, turned into the time that they stand for.
    ruling->seconds = steps * double{kTableStepSeconds};
    ruling->newTurn = true;
    return ruling;
  }

  void Put(const BallPlace& place) {
    if (place.at) game_.Table().SetBallPos(place.ball, place.at->x, place.at->y);
    // The second argument is true for a ball that is off the table, which is the case when no
    // place was given.
    game_.Table().SetBallStatus(place.ball, !place.at);
  }
};

}  // namespace standin
