/*
 * Referees 8-ball on top of the shared flow of RefereeOf, which plays a shot to rest and then
 * calls Judge and StatusMessage in that order. The constructor racks the balls and, for a layout
 * that lacks some of them, puts the game into its course. Robot turns are planned on a second
 * client restored from the start block.
 */
#include "rules/eightball/CJkqRobot.h"
#include "standin/table/referee/RefereeOf.h"

namespace standin {
namespace {

using namespace MPLOGIC_JKQ;

constexpr CJkqRuler kRuler{.poolType = 3};

class EightBallReferee final : public RefereeOf<CJkqClient, JkqStepKind> {
 public:
  EightBallReferee(const GameSetup& setup, Meddling& meddling) : RefereeOf(meddling), seed_(setup.seed) {
    game_.BeginGame(&kRuler);
    game_.RestoreConfig({.specHoleMode = static_cast<JkqCallMode>(setup.pocketCall)});
    Rack(setup);
    // A full rack is left open. With a solid or stripe missing, the groups are handed out at once.
    if (rules::CountOnTable(game_.Table(), kFirstSolid, rules::kLastStripe) < rules::kLastStripe) GiveSolidsToBreaker();
  }

  Feats FeatsOf(int seat) const override {
    // In a draw Winner() is empty and equals no seat, so nobody gets the feat.
    return {.perfectGame = Winner() == seat && game_.Status().IsPerfectHit(seat)};
  }

  Planner PlanTurn(const HERO_ZONE::CHeroAIParam& skill, std::uint32_t seed, bool) const override {
    // Everything is captured by value, the game as a packed block, so the plan never reaches back
    // into this referee.
    return [block = StartBlock(), skill, seed] {
      CJkqClient game;
      game.BeginGame(&kRuler);
      game.RestoreGame(block);
      std::vector<wire::Bytes> steps = RobotSteps<CJkqRobot>(game, skill, seed);
      // A player who has put the cue ball down ignores a second placement of it.
      if (game.Status().cuePlaced) steps.insert(steps.begin(), Step{.kind = JkqStepKind::PickUp}.Write());
      return steps;
    };
  }

 private:
  void GiveSolidsToBreaker() {
    CJkqPoolStatus& status = game_.Status();
    status.OnRestored(game_.Table());
    status.firstCue = false;
    status.whoIsSingle = status.whoIsTurn;
    // The exchange moves the open count to the breaker and leaves zero behind; the other seat gets
    // the stripes in the same way.
    status.seats[status.whoIsTurn].ballCount = std::exchange(status.openSolids, 0);
    status.seats[rules::OtherSeat(status.whoIsTurn)].ballCount = std::exchange(status.openStripes, 0);
    status.CalcSpecInfo();
  }

  bool Judge() override { return game_.ProcessStepOver(); }

  wire::Bytes StatusMessage() override {
    if (game_.Status().lastResult != JkqResult::Rerack) return game_.PackageStatusCheck();
    // After a rerack the same package goes to the players and into the referee's own game, so that
    // both go on from one restart.
    wire::Bytes restart = CJkqClient::PackageRestart(MPINTERFACE::mp_rand(&seed_));
    game_.SetStatus(restart, false);
    return restart;
  }

  int seed_;
};

}  // namespace

std::unique_ptr<Referee> MakeEightBallReferee(const GameSetup& setup, Meddling& meddling) {
  return std::make_unique<EightBallReferee>(setup, meddling);
}

wire::Bytes EightBallRuleSet() { return kRuler.Package(); }

}  // namespace standin
