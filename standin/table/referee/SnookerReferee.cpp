/*
 * Referees snooker on top of the shared flow of RefereeOf. Around each shot it keeps the state
 * from before the strike, so that a player can ask for the balls to be put back, and it counts
 * shots without a pot to offer a draw. Before the verdict it works out on a copy whether the next
 * player is snookered, and hands that to the game as a finding. Robots plan on a restored copy as
 * well.
 */
#include "rules/snooker/CSkqRobot.h"
#include "standin/table/referee/RefereeOf.h"
#include "standin/table/referee/Snookered.h"

namespace standin {
namespace {

using namespace MPLOGIC_SKQ;

constexpr std::uint8_t kRepeatLimit = 3;
constexpr int kStalemateShots = 40;  // without a pot, after which both are asked whether to stop

class SnookerReferee final : public RefereeOf<CSkqClient, SkqStepKind> {
 public:
  SnookerReferee(const GameSetup& setup, Meddling& meddling) : RefereeOf(meddling) {
    // A simple game gets a limit of 0, any other the usual 3.
    game_.RestoreConfig({.repeatLimit = setup.simple ? std::uint8_t{0} : kRepeatLimit});
    Rack(setup);
    // The lowest bit of the seed decides: 7 gives 1 and 8 gives 0.
    game_.Status().blackFirst = static_cast<std::int8_t>(setup.seed & 1);
    // Rack changes the table after the status was reset, so the counts must be taken again from
    // the balls that are there.
    if (!setup.layout.empty()) CountBalls();
  }

  Feats FeatsOf(int seat) const override { return {.highestBreak = game_.Status().seats[seat].breakMax}; }

  Planner PlanTurn(const HERO_ZONE::CHeroAIParam& skill, std::uint32_t seed, bool mayConcede) const override {
    return [block = StartBlock(), skill, seed, mayConcede]() -> std::vector<wire::Bytes> {
      CSkqClient game;
      game.RestoreGame(block);
      // An open question comes before everything else, and a robot answers it with yes. Only then
      // may it concede or play.
      if (game.Status().requestFlag != 0) return {Answer(true).Write()};
      if (mayConcede && game.IsCanGivein()) return {Step{.kind = SkqStepKind::Concede}.Write()};
      return RobotSteps<CSkqRobot>(game, skill, seed);
    };
  }

 private:
  static Step Answer(bool yes) { return {.kind = SkqStepKind::Answer, .value = yes}; }

  void CountBalls() {
    CSkqPoolStatus& status = game_.Status();
    status.redsLeft = static_cast<std::uint8_t>(rules::CountOnTable(game_.Table(), kFirstRed, rules::kLastRed));
    status.colorsLeft = static_cast<std::uint8_t>(rules::CountOnTable(game_.Table(), kFirstColour, kSnookerBlack));
    // With one red left a red is on; with none the colours follow in order.
    status.ballOnType = status.redsLeft > 0 ? SkqBallOn::Red : SkqBallOn::ColoursInOrder;
    status.cueInHand = game_.Table().IsCueBallInHand();
  }

  std::optional<Ruling> Rule(int seat, const Step& step) override {
    if (step.kind == SkqStepKind::PlaceAnywhere) return std::nullopt;
    if (step.kind == SkqStepKind::Answer) return TakeAnswer(seat, step);
    // The data sent by the player is dropped for the referee's own record, so the table can only
    // go back to where it really was.
    if (step.kind == SkqStepKind::Repeat && step.value == kRepeatPutBack)
      return Apply(seat, {.kind = step.kind, .value = step.value, .data = beforeLastShot_});
    return Apply(seat, step);
  }

  // After a first yes the other seat gets a clock of its own.
  std::optional<Ruling> TakeAnswer(int seat, const Step& step) {
    std::optional<Ruling> ruling = Apply(seat, step);
    if (!ruling) return std::nullopt;
    ruling->newTurn = true;
    // Apply has already noted whether the game is over; this adds that it ended by agreement, so
    // that Winner() names nobody.
    drawn_ = game_.Status().endResult == SkqEndReason::Agreed;
    return ruling;
  }

  // Taken before the step is applied, as that already changes the game.
  void BeforeShot() override { atStrike_ = game_.PackagePrevData(); }

  bool Judge() override {
    // Only a shot that came to rest gets this far, so one that was refused after the strike was
    // recorded does not replace the position to go back to.
    beforeLastShot_ = atStrike_;
    shotsWithoutPot_ = game_.Table().GetSnookerInfo()->firstPocketed != 0 ? 0 : shotsWithoutPot_ + 1;
    // The exchange stands first so that a test's request is used up even when the count would ask
    // anyway. After 39 shots without a pot, the next such shot asks.
    const bool ask = std::exchange(meddling_.question, false) || shotsWithoutPot_ >= kStalemateShots;
    // Starting over gives the players another 40 shots before they are asked again.
    if (ask) shotsWithoutPot_ = 0;
    // LeavesSnooker empties the findings on its way. As an argument it has finished before these
    // are set, and ProcessStepOver must come after both.
    game_.SetFindings({LeavesSnooker() ? SkqDeskStatus::Snookered : SkqDeskStatus::Open, ask});
    return game_.ProcessStepOver();
  }

  // The verdict needs this answer, and the answer needs the next ball on and the colours back on their spots: so the
  // shot is first judged on a copy.
  bool LeavesSnooker() {
    CSkqClient next;
    next.RestoreGame(StartBlock());
    game_.SetFindings({});
    next.Status().Step(*game_.Table().GetSnookerInfo(), game_);
    // When the shot ends the game there is no next ball on, so the table is not examined.
    return next.ProcessStepOverInternal() != GameStepResult::GameOver && IsSnookered(next);
  }

  wire::Bytes atStrike_;  // also of a shot that the table then refused
  wire::Bytes beforeLastShot_;
  int shotsWithoutPot_ = 0;
};

}  // namespace

std::unique_ptr<Referee> MakeSnookerReferee(const GameSetup& setup, Meddling& meddling) {
  return std::make_unique<SnookerReferee>(setup, meddling);
}

}  // namespace standin
