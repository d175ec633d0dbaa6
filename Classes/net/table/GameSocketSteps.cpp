// The running game: the player's steps on their way out, and the server's on their way to the desk.
#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "net/room/RgsServerManager.h"
#include "net/table/GameSocket.h"
#include "rules/common/TableAccess.h"

using namespace MPMSG;
using MPLOGIC_JKQ::JkqStepKind;
using MPLOGIC_SKQ::SkqStepKind;
using rules::StepPackage;

namespace {

// With less on the clock, the server may have begun to play for the player by the time the shot arrives.
constexpr float kSafeSeconds = 5;
constexpr int kPrivileges[] = {426, 427, 428};

// Compares the three fields that SendUseCue fills in.
bool IsSameCue(const rules::Equipment& a, const rules::Equipment& b) {
  return a.cueIndex == b.cueIndex && a.cueLevel == b.cueLevel && a.cueSkin == b.cueSkin;
}

int EquippedCue() { return UserDoc().GetCurEquipProp(PropItemType::Cue); }

}  // namespace

// Callers take a non-null result as leave to use desk_ as well, so the desk is part of the test.
CPoolBase* GameSocket::DeskTable() const {
  return desk_ && IsLoggedIn() ? desk_->GetTableRules().GetKqGameBase() : nullptr;
}

template <class Kind>
void GameSocket::SendStep(const StepPackage<Kind>& step) {
  // The cancel goes out ahead of the step, and just once, as CancelAuto lowers the flag.
  if (game_.autoPlayOn) CancelAuto();
  SendStepPackage(step.Write());
}

template <class Kind>
void GameSocket::ApplyAndSend(const StepPackage<Kind>& step) {
  // Applied here without waiting for the server; ShouldHandOn later sorts out the echo. Needs a
  // desk, which the callers check through DeskTable.
  desk_->GetTableRules().Step(ownSeat_, step);
  LogOwnStep(static_cast<int>(step.kind));
  SendStep(step);
}

// Seat 1 with kind 3 appends "013,".
void GameSocket::LogOwnStep(int kind) { game_.stepLog += fmt::format("0{}{},", ownSeat_, kind); }

void GameSocket::SendMove(VectorF2 point) {
  WithStepKinds([&]<class Kind>(Kind) { SendStep(StepPackage<Kind>{Kind::Move, point}); });
}

void GameSocket::SendCueBallMove() {
  if (const CPoolBase* table = DeskTable()) SendMove(table->BallPoint(kCueBall));
}

void GameSocket::SendMoveAimer() {
  if (const CPoolBase* table = DeskTable()) SendMove(table->AimerPoint());
}

void GameSocket::SendSetCueBall() {
  if (const CPoolBase* table = DeskTable())
    WithStepKinds([&]<class Kind>(Kind) { ApplyAndSend(StepPackage<Kind>{Kind::Place, table->BallPoint(kCueBall)}); });
}

void GameSocket::SendGetCueBall() {
  if (const CPoolBase* table = DeskTable())
    WithStepKinds([&]<class Kind>(Kind) { ApplyAndSend(StepPackage<Kind>{Kind::PickUp, table->BallPoint(kCueBall)}); });
}

void GameSocket::SendSpecHole(int pocket) {
  if (!DeskTable() || IsSnooker()) return;
  const MPLOGIC_JKQ::JkqCallStep call{static_cast<std::uint16_t>(pocket)};
  SendStep(MPLOGIC_JKQ::JkqStepPackage{.kind = JkqStepKind::Call, .data = wire::Write(call)});
}

void GameSocket::SendSnookerChoice(SkqStepKind kind, std::uint32_t value) {
  if (DeskTable() && IsSnooker() && IsSeated()) SendStep(MPLOGIC_SKQ::SkqStepPackage{.kind = kind, .value = value});
}

void GameSocket::sendSnRepeat() { SendSnookerChoice(SkqStepKind::Repeat, 0); }

void GameSocket::sendSnGiveIn() { SendSnookerChoice(SkqStepKind::Concede, 0); }

void GameSocket::sendSnRequest(bool answer) { SendSnookerChoice(SkqStepKind::Answer, answer); }

bool GameSocket::SendHitCue() {
  const CPoolBase* table = DeskTable();
  if (!table) return false;
  return WithStepKinds([&]<class Kind>(Kind) {
    // Packed before DoStep, which plays the shot and so changes the table it is read from.
    const StepPackage<Kind> shot{.kind = Kind::Shot, .data = rules::PackShot(*table)};
    // Remembered so that ShouldHandOn drops the echo of a shot already played. When false, the
    // shot is played as the echo arrives.
    const bool atOnce = game_.ownHitApplied = MayApplyOwnHit();
    if (atOnce) {
      desk_->DoStep(ownSeat_, shot);
      LogOwnStep(static_cast<int>(shot.kind));
    }
    SendStep(shot);
    return atOnce;
  });
}

// While a change of cue is on its way, the server would strike with another cue than we do.
bool GameSocket::MayApplyOwnHit() {
  // The seat is checked first because it selects the equipment. The cues are equal once a reported
  // change has reached the desk. Exactly 5 seconds left is not enough.
  return rules::IsSeat(ownSeat_) && IsSameCue(desk_->GetTableRules().GetEquipment(ownSeat_), game_.reportedCue) &&
         desk_->Clocks().m_fTurnTimeLeft > kSafeSeconds;
}

void GameSocket::UserUseCue() {
  if (IsWatching() || !desk_ || !desk_->V_IsUserOnStep() || desk_->IsPractice()) return;
  const int cue = EquippedCue();
  if (cue > 0)
    SendUseCue();
  else
    SendUseDefautCue();
  UserDoc().LocAddUserProp(cue, 0, 0, -1);
}

void GameSocket::SendUseCue() {
  const int cue = EquippedCue();
  const int star = UserDoc().GetUserCueStar(cue);
  const CueSkinType skin = UserDoc().GetUserCueConfig(cue).skin;
  SendUSE(cue, 1, skin);
  // MayApplyOwnHit compares this with the desk's equipment. Stars count from 1 and levels from 0:
  // 3 stars give level 2, and no star gives kCueInvalid.
  game_.reportedCue = {.cueIndex = static_cast<std::uint8_t>(cue - rules::item::kCueBase),
                       .cueLevel = star == 0 ? rules::Equipment::kCueInvalid : static_cast<std::uint8_t>(star - 1),
                       .cueSkin = skin};
}

// Goes out as an item step, since SendUSE drops ids that are not positive. Unlike SendUSE, this
// way also ends auto-play, through SendStep.
void GameSocket::SendUseDefautCue() {
  if (!DeskTable()) return;
  const wire::Bytes item = wire::Write(rules::ItemStep{.id = rules::item::kDefaultCue});
  WithStepKinds([&]<class Kind>(Kind) { SendStep(StepPackage<Kind>{.kind = Kind::Item, .data = item}); });
  game_.reportedCue = {};
}

void GameSocket::SendUseDesk() {
  const int table = UserDoc().GetCurEquipProp(PropItemType::Table);
  if (GameData().GetPropType(table) == PropItemType::Table) SendUSE(table, 1, 0);
}

void GameSocket::SendPrivilege() {
  const auto owned = std::ranges::find_if(kPrivileges, [](int id) { return UserDoc().GetUserHaveProp(id); });
  if (owned != std::end(kPrivileges)) SendUSE(*owned, 1, 0);
}

// The free cue and the free table, whose ids are negative, are no props to the server.
void GameSocket::SendUSE(int propId, int count, std::uint8_t skin) {
  if (propId > 0 && count != 0) SendPackMsg(MsgUSE{{{static_cast<std::uint16_t>(propId), 0, skin, count}}});
}

void GameSocket::SendCSY(float seconds) {
  constexpr float kLargest = 2e9f;
  // Converting a float beyond the range of int32 is undefined, so it is clamped to 2e9, just
  // inside the limit of 2147483647. The fraction is cut off: 12.9 becomes 12.
  SendPackMsg(MsgCSY{static_cast<std::int32_t>(std::clamp(seconds, -kLargest, kLargest))});
}

void GameSocket::SendAuto() { SendUAT(true); }

// The local flag drops at once, while SendAuto leaves raising it to the server's answer in OnGAT
// or OnGST.
void GameSocket::CancelAuto() {
  SendUAT(false);
  game_.autoPlayOn = false;
}

void GameSocket::OnRUL(const MsgRUL& message) {
  // Dropped first, so that snooker, or data that Create refuses, leaves no ruler and StartGame
  // passes null.
  game_.ruler.reset();
  if (MPLOGIC_JKQ::CJkqRuler ruler; !IsSnooker() && ruler.Create(message.data)) game_.ruler = ruler;
}

// The server echoes the player's own steps, of which some have been applied already.
template <class Kind>
bool GameSocket::ShouldHandOn(const MsgGAM& message) {
  rules::StepHolder<Kind> step;
  if (!step.Create(message.data)) return false;
  if (message.seat != ownSeat_) return true;
  const Kind kind = step.Get()->kind;
  // One flag covers one echo: the exchange lets the next shot through, such as one the server
  // plays for the player.
  if (kind == Kind::Shot) return !std::exchange(game_.ownHitApplied, false);
  // These led up to a shot that has been played here, and would disturb the table that it left.
  if (game_.ownHitApplied && kind != Kind::Item && kind != Kind::Dead) return false;
  // A Place is passed on only while GetVirCueOnTable is false and a PickUp only while it is true,
  // so a step whose result the table already shows is dropped.
  if (kind == Kind::Place) return !desk_->GetTableRules().GetVirCueOnTable();
  return kind != Kind::PickUp || desk_->GetTableRules().GetVirCueOnTable();
}

void GameSocket::OnGAM(const MsgGAM& message) {
  if (!IsSeated() && !IsWatching()) return;
  // Comes before the desk test because StartGame has work to do without a desk too.
  if (message.StartsGame()) return StartGame(message);
  if (!desk_) return;
  if (message.kind == MsgGAM::Kind::Status) return desk_->CheckStatus(message);
  if (message.kind == MsgGAM::Kind::Step &&
      WithStepKinds([&]<class Kind>(Kind) { return ShouldHandOn<Kind>(message); }))
    desk_->DoStep(message);
}

void GameSocket::StartGame(const MsgGAM& message) {
  KeepTableValue();
  SendUseDesk();
  if (ServerSocket* room = Rooms().GetServerWithName(GameData().GetCurRoomName())) room->ClearMatchReady();
  if (desk_) desk_->StartNetGame(message, game_.ruler ? &*game_.ruler : nullptr);
  // A shot whose echo never came would otherwise swallow the player's first shot of the new game.
  game_.ownHitApplied = false;
  game_.stepLog.clear();
}

// After the first, a clock that shows too much is corrected and one that shows too little is left alone.
void GameSocket::OnSSY(const MsgSSY& message) {
  const bool first = !std::exchange(game_.clocksSynced, true);
  for (int seat = 0; desk_ && seat < rules::kSeatCount; ++seat) {
    const auto seconds = message.ClockOf(seat);
    float& clock = desk_->Clocks().m_fGameTime[seat];
    // With tolerance 2 and 30 seconds from the server, a clock at 33.7 is set to 30, while 32.9
    // stays, as does 20. Summing in 64 bits keeps large values from overflowing.
    if (seconds && (first || std::int64_t{*seconds} + message.tolerance < static_cast<std::int64_t>(clock)))
      clock = static_cast<float>(*seconds);
  }
}
