/*
 * Runs a frame of snooker: checks and applies the steps of the seats, and turns the verdict on a
 * shot into changes on the table. A step enters at CSkqClient::Step, passes CheckStep unless it is
 * of a kind open to either seat, and is carried out by CSkqGame::Step. After a shot, SetStatus
 * stores the server's findings, ProcessStepOver lets the rule state judge the shot, and that state
 * reads the findings back through the CSkqPoolHelper overrides. Only then are the balls put back
 * and the two states compared.
 */
#include "rules/snooker/CSkqClient.h"

#include <algorithm>

namespace MPLOGIC_SKQ {
namespace {

using rules::AcceptedIf;
using rules::IsSeat;
using rules::OtherSeat;

constexpr int kRedAndBlack = 1 + kBlackValue;

// The value of the `count` highest colours.
int ColoursValue(int count) { return count * (2 * kBlackValue + 1 - count) / 2; }

}  // namespace

CPoolBase* CreatePoolBaseObject3() { return GetPoolBaseObject3(); }

void DestroyPoolBaseObject(CPoolBase* table) {
  if (table) table->Delete();
}

CSkqGame::CSkqGame() : TableGame(CreatePoolBaseObject3()) {
  Table().InitPool(kSnookerViewSize.length, kSnookerViewSize.width, kSnookerViewSize.ballRadius);
}

// With all six colours left this is the first colour, with one left the black. The clamp keeps it
// on the black when none is left.
int CSkqGame::GetMinColorBallIndex() const {
  return std::clamp(kSnookerBallCount - Status().colorsLeft, kFirstColour, kSnookerBlack);
}

bool CSkqGame::IsUserOnStep(int seat) const {
  if (Status().requestFlag == 0) return seat == Status().whoIsTurn;
  // One bit for each seat that still owes an answer: 3 means both, 2 means seat 1 alone.
  return IsSeat(seat) && (Status().requestFlag >> seat & 1) != 0;
}

bool CSkqGame::CheckStep(int seat, const SkqStepPackage& step) const {
  if (!IsSeat(seat) || !IsUserOnStep(seat)) return false;
  if (Status().requestFlag != 0) return step.kind == SkqStepKind::Answer;
  // Two different things: Status().cueInHand is the right the rules grant, `inHand` is whether the
  // ball is off the bed now. PickUp needs the right and a ball already put down.
  const bool inHand = Table().IsCueBallInHand();
  switch (step.kind) {
    case SkqStepKind::Move:
      return inHand || Table().IsCueBallReady();
    case SkqStepKind::Place:
      return Status().cueInHand;
    case SkqStepKind::PickUp:
      return Status().cueInHand && !inHand;
    case SkqStepKind::Repeat:
      return step.value <= kRepeatAsTheyLie && IsCanRepeat();
    case SkqStepKind::Concede:
      return step.value == 0 && IsCanGivein(seat);
    case SkqStepKind::Preview:
      return !inHand;
    case SkqStepKind::Shot:
      return Table().IsCueBallReady();
    default:
      return false;
  }
}

GameStepResult CSkqGame::Step(int seat, const SkqStepPackage& step) {
  switch (step.kind) {
    case SkqStepKind::Move:
      if (Table().IsCueBallInHand())
        Table().SetBallPos(kCueBall, step.point.x, step.point.y);
      else
        Table().SetAimerPos(step.point.x, step.point.y);
      return GameStepResult::Accepted;
    case SkqStepKind::Place:
      return Place(step.point, false);
    case SkqStepKind::PickUp:
      rules::SetCueBallInHand(Table(), true);
      return GameStepResult::Accepted;
    case SkqStepKind::Repeat:
      return Repeat(step);
    case SkqStepKind::Answer:
      return Answer(seat, step.value != 0);
    case SkqStepKind::Concede:
      return EndFrame(SkqEndReason::Conceded, OtherSeat(seat));
    case SkqStepKind::Preview:
      return AcceptedIf(rules::RestoreShot(Table(), step.data));
    case SkqStepKind::Shot:
      // The shot's data must be restored before the strike; when that fails, nothing is struck and
      // the step is refused.
      return AcceptedIf(rules::RestoreShot(Table(), step.data) && Strike(seat));
    default:
      return GameStepResult::Refused;
  }
}

// A refused spot also puts the cue ball back in hand, even if it had been lying on the table.
GameStepResult CSkqGame::Place(const VectorF2& point, bool anywhere) {
  const bool valid = rules::TryPlaceCueBall(Table(), point.x, point.y, anywhere);
  rules::SetCueBallInHand(Table(), !valid);
  return AcceptedIf(valid);
}

// The foul has already passed the turn, so switching it again brings the offender back. The
// put-back data is restored first, so that a refusal leaves the mode and the turn as they were.
GameStepResult CSkqGame::Repeat(const SkqStepPackage& step) {
  CSkqPoolStatus& status = Status();
  if (step.value == kRepeatPutBack) {
    if (!RestorePrevData(step.data)) return GameStepResult::Refused;
    status.repeatMode = SkqRepeatMode::PutBack;
    status.cueInHand = false;
  } else {
    status.repeatMode = SkqRepeatMode::AsTheyLie;
    // A free ball belongs to the player who was fouled; the offender who plays on only faces the
    // snooker.
    if (status.HasFreeBall()) status.deskStatus = SkqDeskStatus::Snookered;
  }
  status.whoIsTurn = OtherSeat(status.whoIsTurn);
  return GameStepResult::Answered;
}

GameStepResult CSkqGame::Answer(int seat, bool yes) {
  if (!IsSeat(seat)) return GameStepResult::Refused;
  // Yes clears the seat's own bit, no clears both and so withdraws the question. From 3, a yes of
  // seat 1 leaves 1, and a yes of seat 0 then ends the frame.
  Status().requestFlag &= yes ? ~(1 << seat) : 0;
  if (!yes) return GameStepResult::Answered;
  return Status().requestFlag != 0 ? GameStepResult::Accepted : EndFrame(SkqEndReason::Agreed, Status().whoIsTurn);
}

// From here on whoIsTurn names the winner. The table itself is ended later, by
// ProcessStepOverInternal.
GameStepResult CSkqGame::EndFrame(SkqEndReason reason, int winner) {
  Status().lastResult = SkqResultType::FrameOver;
  Status().endResult = reason;
  Status().whoIsTurn = static_cast<std::int8_t>(winner);
  return GameStepResult::GameOver;
}

void CSkqGame::OnDead(int seat) { EndFrame(SkqEndReason::SeatDead, OtherSeat(seat)); }

// The scores are not part of the data, so the penalty for the foul stands after the balls are put
// back. The order here must match RestorePrevData.
wire::Bytes CSkqGame::PackagePrevData() const {
  const CSkqPoolStatus& status = Status();
  wire::Bytes data =
      wire::Write(SkqPrevStatus{status.ballOnType, status.deskStatus, status.redsLeft, status.colorsLeft});
  rules::AppendSized(data, rules::PackBalls(Table()));
  return data;
}

bool CSkqGame::RestorePrevData(wire::ByteView data) {
  wire::Reader reader(data);
  const auto before = reader.Read<SkqPrevStatus>();
  const auto balls = before ? rules::TakeSized(reader) : std::nullopt;
  // The rule state is written only after the balls were taken, so bad data leaves it untouched.
  if (!balls || !rules::RestoreBalls(Table(), *balls)) return false;
  Status().ballOnType = before->ballOnType;
  Status().deskStatus = before->deskStatus;
  Status().redsLeft = before->redsLeft;
  Status().colorsLeft = before->colorsLeft;
  return true;
}

int CSkqGame::GetMaxScoreOnTable(bool withFreeBall) const {
  const bool freeBall = withFreeBall && Status().HasFreeBall();
  // Each red can bring 1 + 7, and the colours 27 at the end: 15 reds give 15 * 8 + 27 = 147. While
  // a colour is due, its red is already off the count, hence the extra 7 below.
  const int fullTable = Status().redsLeft * kRedAndBlack + ColoursValue(kColourCount);
  switch (Status().ballOnType) {
    case SkqBallOn::Red:
      return fullTable + (freeBall ? kRedAndBlack : 0);
    case SkqBallOn::AnyColour:
      return fullTable + kBlackValue;
    default:
      // With three colours left, 3 * (15 - 3) / 2 = 18, that is 5 + 6 + 7.
      return ColoursValue(Status().colorsLeft) + (freeBall ? ColourValue(GetMinColorBallIndex()) : 0);
  }
}

int CSkqGame::GetBehindIndex() const { return Status().seats[1].score < Status().seats[0].score ? 1 : 0; }

bool CSkqGame::IsCanGivein(int seat) const {
  if (!IsSeat(seat)) return false;
  // Widened so that the difference of the scores cannot overflow. With 27 left, 28 behind is
  // enough to concede, while 27 is not.
  const std::int64_t deficit = std::int64_t{Status().seats[OtherSeat(seat)].score} - Status().seats[seat].score;
  return deficit > 0 && deficit > GetMaxScoreOnTable(false);
}

bool CSkqGame::IsCanRepeat() const {
  const CSkqPoolStatus& status = Status();
  // A repeat already chosen blocks a second request until the next verdict resets the mode.
  return status.lastResult == SkqResultType::Foul && status.repeatMode == SkqRepeatMode::None &&
         status.repeatCount < status.config.repeatLimit && !IsCanGivein(GetBehindIndex());
}

// A finished frame returns before any ball is put back.
GameStepResult CSkqGame::ProcessStepOverInternal() {
  const CSkqPoolStatus& status = Status();
  if (status.lastResult == SkqResultType::FrameOver) {
    Table().EndGame();
    return GameStepResult::GameOver;
  }
  if (status.lastResult == SkqResultType::RespottedBlack && status.config.respotInPlace)
    Table().GetBallOut({OutBallInfo::kDecider});
  else if (status.cueInHand)
    rules::SetCueBallInHand(Table(), true);
  if (status.respotMask != 0)
    Table().GetBallOut(OutBallInfo::OfBalls(std::uint32_t{status.respotMask} << kFirstColour));
  return GameStepResult::Accepted;
}

// These three kinds must be handled before CheckStep, which refuses them. One that fails its
// condition here falls through and is refused there.
GameStepResult CSkqClient::Step(int seat, const SkqStepPackage& step) {
  if (step.kind == SkqStepKind::Item) return StepItem(seat, step.data);
  if (step.kind == SkqStepKind::PlaceAnywhere && Status().cueInHand) return Place(step.point, true);
  if (step.kind == SkqStepKind::Dead && IsSeat(seat)) {
    OnDead(seat);
    return GameStepResult::GameOver;
  }
  return CheckStep(seat, step) ? CSkqGame::Step(seat, step) : GameStepResult::Refused;
}

// Hides the base version instead of overriding it. CheckStep calls the base one, having dealt with
// pending questions beforehand.
bool CSkqClient::IsCanRepeat() const { return Status().requestFlag == 0 && CSkqGame::IsCanRepeat(); }

bool CSkqClient::IsCanGivein() const { return Status().requestFlag == 0 && CSkqGame::IsCanGivein(Status().whoIsTurn); }

bool CSkqClient::ProcessStepOver() {
  // Must come before the table is changed, because the verdict reads the pots of the finished
  // shot.
  Status().Step(*Table().GetSnookerInfo(), *this);
  ResetItemUsedStatus();
  return ProcessStepOverInternal() == GameStepResult::GameOver;
}

rules::StatusResult CSkqClient::SetStatus(wire::ByteView message, bool adoptItems) {
  wire::Reader reader(message);
  const auto head = reader.Read<SkqStatusHead>();
  if (!head) return rules::StatusResult::Malformed;
  // The verdict asks for these findings, so they must be in place before ProcessStepOver.
  SetFindings(head->findings);
  ProcessStepOver();
  return CheckStatus(head->checkValue, reader.Rest(), adoptItems);
}

wire::Bytes CSkqClient::PackageStatusCheck() const {
  wire::Bytes message = wire::Write(SkqStatusHead{GetMagicNumber(), Findings()});
  wire::AppendBytes(message, PackageStatus());
  return message;
}

}  // namespace MPLOGIC_SKQ
