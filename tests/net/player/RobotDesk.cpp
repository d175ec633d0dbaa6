/*
 * Plays a table without drawing it. JoinCurrentTable ties the active socket to the rules, after
 * which the socket calls the desk with starts, steps and verdicts. Steps run through the local
 * rules and every verdict is compared with them, so a difference shows as a fault. PlayTurn sends
 * a robot's plan back through the same socket, once for each clock received. The tallies gather in
 * one JSON object, which Report completes with present values.
 */
#include "tests/net/player/RobotDesk.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/scene/Scene.h"
#include "framework/base/Md5.h"
#include "framework/ui/modal/ModalLayer.h"
#include "net/room/RgsServerManager.h"
#include "tests/rules/online/Games.h"

using MPMSG::MsgGAM;

namespace test {

void RobotDesk::JoinCurrentTable() {
  GameSocket* current = Rooms().GetActiveGameSocket(GameData().GetCurRoomName());
  // The first socket is kept until ForgetSocket clears it, so calling this every frame sets the
  // rules up only once.
  if (socket_ || !current) return;
  socket_ = current;
  current->IsSnooker() ? rules_.InitSkqLogic() : rules_.InitKqLogic();
  current->SetDeskLayer(this);
  // Must come last: the cached messages may start a game, which needs both the rules and the desk
  // in place.
  current->FlushCacheMessage();
}

void RobotDesk::TakeClock(const MsgGAM& message) {
  if (message.clock == MsgGAM::kNoClock) return;
  clocks_.m_fTurnTimeLeft = message.clock;
  // A message with a clock opens a turn; PlayTurn uses the flag up.
  turnIsNew_ = true;
}

void RobotDesk::StartNetGame(const MsgGAM& message, const MPLOGIC_JKQ::CJkqRuler* ruler) {
  socket_->CancelAutoReady();
  rules_.BeginGame(ruler);
  rules_.NewGame();
  Add("faults", !rules_.RestoreGame(message.data));
  inGame_ = true;
  TakeClock(message);
}

void RobotDesk::DoStep(const MsgGAM& message) {
  const auto take = [&](auto holder) {
    if (holder.Create(message.data)) Apply(message.seat, *holder.Get());
  };
  rules_.skqClient() ? take(Snooker::Holder()) : take(EightBall::Holder());
  TakeClock(message);
}

template <class Step>
void RobotDesk::Apply(int seat, const Step& step) {
  if (rules_.Step(seat, step) == GameStepResult::Refused) return Add("faults");
  if (step.kind != decltype(step.kind)::Shot) return;
  turnIsNew_ = false;
  Add("shots");
  // The balls must lie still before the step is closed, since the rules judge the finished shot.
  RunToRest(*rules_.GetKqGameBase());
  rules_.ProcessStepOver();
}

void RobotDesk::CheckStatus(const MsgGAM& message) {
  // The local game should already be in the state the message holds; anything but Unchanged is a
  // fault.
  Add("faults", rules_.SetStatus(message.data, false) != rules::StatusResult::Unchanged);
  Add("verdicts");
  tally_["history"].append(Report()["balls"]);
  TakeClock(message);
}

void RobotDesk::EndNetGame() {
  inGame_ = false;
  Add("games");
}

void RobotDesk::PlayTurn() {
  // The exchange stands last, so the flag is spent only when a turn can really be played.
  if (!V_IsUserOnStep() || !rules_.IsInGame() || !std::exchange(turnIsNew_, false)) return;
  if (rules_.GetSnRequestFlag() != 0) return socket_->sendSnRequest(false);
  rules_.skqClient() ? PlayPlan<Snooker>(*rules_.skqClient()) : PlayPlan<EightBall>(*rules_.kqClient());
}

// Every act goes out as a person's would: set up on the table, then sent by the connection.
template <class Game>
void RobotDesk::PlayPlan(typename Game::Client& game) {
  typename Game::Robot robot;
  robot.SetAIParam(kStrongest);
  // Seeded with the number of shots so far, so the same course of play gives the same choices.
  robot.Finder().SetDice(HERO_ZONE::Dice::Seeded(Count("shots")));
  robot.CreateActions(game);
  for (const auto& step : TakePlan<Game>(robot)) {
    if (step.kind == Game::Kind::Place) {
      game.Table().SetBallPos(kCueBall, step.point.x, step.point.y);
      socket_->SendSetCueBall();
    } else if (step.kind == Game::Kind::Shot) {
      rules::RestoreShot(game.Table(), step.data);
      Add("shotsAtOnce", socket_->SendHitCue());
    } else if (static_cast<int>(step.kind) == static_cast<int>(EightBall::Kind::Call)) {
      const int pocket = wire::Read<MPLOGIC_JKQ::JkqCallStep>(step.data).value().pocket;
      rules_.SetSpecHole(pocket);
      socket_->SendSpecHole(pocket);
    }
  }
}

void RobotDesk::Poke(float power) {
  CPoolBase& table = *rules_.GetKqGameBase();
  table.InitCueHit();
  table.SetAimerPos(0, 0);
  table.SetHitPercent(power);
  socket_->SendHitCue();
}

engine::Ref<ModalLayerEx> RobotDesk::create(const GameBalanceInfo& result, RoomType) {
  Add(result.selfResult.outcome == MPMSG::GameEndUserInfo::Outcome::Won ? "wins" : "defeats");
  Add("coinChange", result.selfResult.coinChange);
  tally_["opponent"] = Json::UInt64{result.emyResult.userId};
  tally_["round"] = result.iMatchRound;
  // No layer is shown; the result lives on in the tallies.
  return nullptr;
}

engine::Ref<engine::Scene> RobotDesk::scene(bool, bool) { return engine::Create<engine::Scene>(); }

engine::Ref<engine::Scene> RobotDesk::scene(const GameBalanceInfo& result) {
  // Goes through create so that knockout results are counted the same way.
  create(result, MPMSG::RoomKind::kKnockout);
  return scene(false, false);
}

Json::Value RobotDesk::Report() {
  // Works on a copy, so the present values stay out of the tallies.
  Json::Value report = tally_;
  report["coins"] = Json::Int64{UserDoc().getuserInfo().coins};
  report["onTurn"] = V_IsUserOnStep();
  report["freeBall"] = rules_.GetSnDeskStatusType() == MPLOGIC_SKQ::SkqDeskStatus::FreeBall;
  if (const CPoolBase* table = rules_.GetKqGameBase()) report["balls"] = Md5Hex(wire::AsText(rules::PackBalls(*table)));
  return report;
}

}  // namespace test
