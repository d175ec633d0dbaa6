/*
 * Runs a game of 8-ball from steps, finished shots and server messages. CJkqClient takes items and
 * dead steps itself and passes the others through CheckStep before CJkqGame::Step applies them to
 * the table. Once a shot has come to rest, ProcessStepOver has the rule state judge it, carries
 * the verdict over to the table and works out whether the next shot needs a call. SetStatus either
 * compares states with the server or racks again from its seed.
 */
#include "rules/eightball/CJkqClient.h"

namespace MPLOGIC_JKQ {
namespace {

using rules::AcceptedIf;
using rules::StatusResult;

enum class StatusKind : std::uint32_t { Check = 0, Restart = 1 };

}  // namespace

CPoolBase* CreatePoolBaseObject2() { return GetPoolBaseObject2(); }

void DestroyPoolBaseObject(CPoolBase* table) {
  if (table) table->Delete();
}

CJkqGame::CJkqGame() : TableGame(CreatePoolBaseObject2()) {
  Table().InitPool(kPoolViewSize.length, kPoolViewSize.width, kPoolViewSize.ballRadius);
}

bool CJkqGame::SetPoolType(int type) {
  // The type starts as 0, so asking a fresh game for type 0 returns false and keeps the
  // constructor's sizes.
  if (type == poolType_) return false;
  poolType_ = type;
  const TableSize size = PoolViewSize(type);
  Table().InitPoolEx(size.length, size.width, size.ballRadius, type);
  return true;
}

bool CJkqGame::CheckStep(int seat, const JkqStepPackage& step) const {
  if (!rules::IsSeat(seat) || seat != Status().whoIsTurn) return false;
  const bool inHand = Table().IsCueBallInHand();
  const bool placed = inHand && Status().cuePlaced;
  switch (step.kind) {
    case JkqStepKind::Move:
      return inHand || Table().IsCueBallReady();
    case JkqStepKind::Place:
      return inHand;
    case JkqStepKind::PickUp:
      return placed;
    case JkqStepKind::Preview:
      // A preview sets up a shot on the table, so it needs a cue ball that is out of hand or
      // placed. It is refused on a limited break, where Shoot overrides the spin and angle anyway.
      return !IsCueBallUnplaced() && !IsBreakLimited();
    case JkqStepKind::Shot:
      // A call that is still pending blocks the shot, and a cue ball in hand must have been placed
      // first.
      return Status().specHole != kCallPending && (Table().IsCueBallReady() || placed);
    case JkqStepKind::Call:
      return Status().specHole != kNoCallNeeded;
    default:
      return false;
  }
}

GameStepResult CJkqGame::Step(int seat, const JkqStepPackage& step) {
  const auto [x, y] = step.point;
  switch (step.kind) {
    case JkqStepKind::Move:
      // While the cue ball is in hand and not yet placed, a move drags the ball; otherwise it
      // moves the aim.
      if (IsCueBallUnplaced())
        Table().SetBallPos(kCueBall, x, y);
      else
        Table().SetAimerPos(x, y);
      return GameStepResult::Accepted;
    case JkqStepKind::Place:
      // Only after JkqResult::Foul may the ball go anywhere. BreakFoul also gives ball in hand,
      // but with the narrower check.
      Status().cuePlaced = rules::TryPlaceCueBall(Table(), x, y, Status().lastResult == JkqResult::Foul);
      return AcceptedIf(Status().cuePlaced);
    case JkqStepKind::PickUp:
      // The ball stays where it lies; clearing the flag is what lets the next move drag it again.
      Status().cuePlaced = false;
      return GameStepResult::Accepted;
    case JkqStepKind::Preview:
      return AcceptedIf(rules::RestoreShot(Table(), step.data));
    case JkqStepKind::Shot:
      return AcceptedIf(Shoot(seat, step.data));
    case JkqStepKind::Call:
      return AcceptedIf(Call(step.data));
    default:
      return GameStepResult::Refused;
  }
}

bool CJkqGame::Shoot(int seat, wire::ByteView record) {
  if (!rules::RestoreShot(Table(), record)) return false;
  // This has to follow RestoreShot, which would otherwise bring back the hit point and angle from
  // the seat's record.
  if (IsBreakLimited()) {
    Table().SetHitPoint(0, 0);
    Table().SetUpperAngle(0);
  }
  const bool wasInHand = Table().IsCueBallInHand();
  // The ball leaves the hand before the strike. If the strike fails the flag is put back, and
  // cuePlaced is still set, so the seat can shoot again without placing anew.
  if (wasInHand) rules::SetCueBallInHand(Table(), false);
  const bool struck = Strike(seat);
  if (struck) Status().cuePlaced = false;
  if (!struck && wasInHand) rules::SetCueBallInHand(Table(), true);
  return struck;
}

bool CJkqGame::Call(wire::ByteView data) {
  const auto call = wire::Read<JkqCallStep>(data);
  // Only a pocket can be called: a step that names a particular ball is refused.
  if (!call || call->ball != JkqCallStep::kAnyBall || call->pocket >= kPocketCount) return false;
  Status().specHole = static_cast<std::int8_t>(call->pocket);
  return true;
}

void CJkqGame::OnDead(int seat) {
  Status().lastResult = JkqResult::GameOver;
  Status().endResult = JkqEndReason::SeatDead;
  Status().whoIsTurn = rules::OtherSeat(seat);
}

void CJkqGame::Restart(int seed) {
  Table().Reset();
  Table().NewGame(&seed);
  // The status goes after the rack and keeps the configuration, which OnBallInited reads next.
  Status().NewGame(Status().whoIsTurn);
  OnBallInited();
}

void CJkqGame::TryRestart(int seed) {
  if (Status().lastResult == JkqResult::Rerack) Restart(seed);
}

void CJkqGame::OnBallInited() {
  if (Status().config.cueOnSpot == 0) return;
  // A length of 100 gives 103 * 0.25 = 25.75, cut to 25 and negated to -25 stage units; the next
  // line scales that to view units.
  const int headString = -static_cast<int>((viewLength() + 3) * 0.25f);
  Table().SetBallPos(kCueBall, static_cast<float>(headString) * kViewUnitsPerStageUnit, 0);
  rules::SetCueBallInHand(Table(), false);
}

GameStepResult CJkqGame::ProcessStepOverInternal() {
  const JkqResult result = Status().lastResult;
  if (result == JkqResult::GameOver) Table().EndGame();
  if (result == JkqResult::Foul || result == JkqResult::BreakFoul) rules::SetCueBallInHand(Table(), true);
  if (Status().outBall != 0) Table().GetBallOut({static_cast<std::uint8_t>(Status().outBall)});
  return result == JkqResult::GameOver ? GameStepResult::GameOver : GameStepResult::Accepted;
}

void CJkqClient::BeginGame(const CJkqRuler* ruler) {
  // Without a ruler the table keeps its present type, but the game is still reset.
  if (ruler) SetPoolType(static_cast<int>(ruler->poolType));
  Reset();
}

GameStepResult CJkqClient::Step(int seat, const JkqStepPackage& step) {
  // Items and dead steps are taken out here because CheckStep refuses both kinds.
  if (step.kind == JkqStepKind::Item) return StepItem(seat, step.data);
  if (step.kind == JkqStepKind::Dead && rules::IsSeat(seat)) {
    OnDead(seat);
    return GameStepResult::GameOver;
  }
  return CheckStep(seat, step) ? CJkqGame::Step(seat, step) : GameStepResult::Refused;
}

bool CJkqClient::ProcessStepOver() {
  Status().Step(*Table().GetPoolInfo(), *this);
  ResetItemUsedStatus();
  // After a re-rack verdict the table is left untouched and no call is worked out; Restart and the
  // CalcSpecInfo after it in SetStatus do that.
  if (Status().lastResult == JkqResult::Rerack) return false;
  const GameStepResult result = ProcessStepOverInternal();
  // Needs the verdict's whoIsTurn and lastResult, so it cannot run before Status().Step.
  Status().CalcSpecInfo();
  return result == GameStepResult::GameOver;
}

StatusResult CJkqClient::SetStatus(wire::ByteView message, bool adoptItems) {
  wire::Reader reader(message);
  // Every kind other than Check is read as a restart, which then needs a seed to be accepted.
  if (reader.Read<StatusKind>() == StatusKind::Check) {
    const auto check = reader.Read<JkqStatusSubCheck>();
    return check ? CheckStatus(check->checkValue, reader.Rest(), adoptItems) : StatusResult::Malformed;
  }
  const auto seed = reader.Read<std::int32_t>();
  if (!seed) return StatusResult::Malformed;
  Restart(*seed);
  Status().CalcSpecInfo();
  return StatusResult::Unchanged;
}

wire::Bytes CJkqClient::PackageStatusCheck() const {
  // The value stands ahead of the package it covers, so a peer whose own value matches can stop
  // there.
  wire::Bytes message = wire::Write(StatusKind::Check, JkqStatusSubCheck{GetMagicNumber()});
  wire::AppendBytes(message, PackageStatus());
  return message;
}

wire::Bytes CJkqClient::PackageRestart(int seed) { return wire::Write(StatusKind::Restart, std::int32_t{seed}); }

}  // namespace MPLOGIC_JKQ
