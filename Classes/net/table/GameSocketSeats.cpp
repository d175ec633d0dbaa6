// Who sits at the table, and the player's commands to come and go.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "net/table/GameSocket.h"

using namespace MPMSG;

namespace {

void SetFlag(std::uint8_t& state, std::uint8_t flag, bool on) {
  state = static_cast<std::uint8_t>(on ? state | flag : state & ~flag);
}

void PushUser(std::string_view notification, UserId user) {
  PushNotification(notification, static_cast<std::int32_t>(user));
}

}  // namespace

// Seats are tried from 0 up, so the lowest free one wins. A seat beyond the end of the list counts
// as free, which makes the answer 0 after a Clear.
int GameSocket::HaveFreeSeat() const {
  for (int seat = 0; seat < rules::kSeatCount; ++seat)
    if (!seats_.At(seat)) return seat;
  return rules::kNoSeat;
}

GameSocket::VsScore GameSocket::GetStaticVsScore() const {
  const int own = GetLeftSeat();
  return rules::IsSeat(own) ? VsScore{scores_[own], scores_[rules::OtherSeat(own)]} : VsScore{};
}

// The null test covers an ownSeat_ that outlived its record: DissolveSeats empties the list but
// leaves the index.
bool GameSocket::OwnSeatHas(std::uint8_t flag) const {
  return seats_.At(ownSeat_) && (seats_.At(ownSeat_)->state & flag);
}

void GameSocket::SendCommand(TableCommand command, std::uint32_t argument) {
  SendPackMsg(MsgMCT{.command = command, .argument = argument});
}

// Below kLeaveTable the argument packs the seat in the upper 16 bits and the table in the lower:
// 0x00010007 is seat 1 at table 7. From kLeaveTable up it names no seat, and its sign selects one
// of two requests. False means that nothing was sent.
bool GameSocket::SendSelTable(std::uint32_t argument) {
  if (IsWatching() || table_.mode != MsgMIL::kPlayersChoose) return false;
  if (argument >= MsgMCT::kLeaveTable) {
    argument = static_cast<std::int32_t>(argument) < 0 ? MsgMCT::kAnyTable : MsgMCT::kLeaveTable;
  } else {
    const auto table = static_cast<std::uint16_t>(argument);
    // Refuses a seat that the list shows as taken, and table 0 while the player is at no table.
    if (seats_.At(static_cast<int>(argument >> 16)) || (table == 0 && table_.table == 0)) return false;
  }
  SendCommand(TableCommand::Choose, argument);
  return true;
}

bool GameSocket::ChooseTableSeat(std::uint16_t table, std::uint8_t seat) {
  return SendSelTable(MsgMCT::SeatChoice(table, seat));
}

// Table 0 is the one that the player is at.
bool GameSocket::AutoSitSeat() {
  const int seat = HaveFreeSeat();
  return !IsSeated() && seat != rules::kNoSeat && ChooseTableSeat(0, static_cast<std::uint8_t>(seat));
}

bool GameSocket::LeaveTable() { return SendSelTable(MsgMCT::kLeaveTable); }

bool GameSocket::AutoChooseTable() {
  seats_.Clear();
  return SendSelTable(MsgMCT::kAnyTable);
}

void GameSocket::SendReady() {
  if (OwnSeatHas(SeatFlag::kMayReady)) SendCommand(TableCommand::Ready);
}

// SendReady sends nothing while the own seat lacks kMayReady, so the flag makes OnGST try again
// with every seat message.
void GameSocket::SendAutoReady() {
  SendReady();
  autoReady_ = true;
}

void GameSocket::SendRest() { SendCommand(TableCommand::Rest); }

void GameSocket::SendContinue() { SendCommand(TableCommand::Continue); }

// AutoChooseTable has emptied the seats by the time SendAutoReady runs, so no ready command goes
// out yet; autoReady_ lets OnGST send it once the new seat allows it.
void GameSocket::AskForOtherTable() {
  LeaveTable();
  AutoChooseTable();
  SendAutoReady();
}

void GameSocket::AskForRematch() {
  SendRest();
  SendContinue();
}

void GameSocket::LeaveMatch() {
  game_.state = GameState::Over;
  SendCommand(TableCommand::LeaveMatch);
}

void GameSocket::RunAwayMatch() {
  game_.state = GameState::Over;
  SendPackMsg(MsgRunAway{});
}

void GameSocket::QuitObServer() {
  game_.state = GameState::Over;
  SendPackMsg(MsgQuitObserver{request_.watchedUser});
}

void GameSocket::OnMIL(const MsgMIL& message) {
  table_ = message;
  // The next OnSSY then takes the server's clocks as they are.
  game_.clocksSynced = false;
  // The exchange zeroes the target, so a later MIL does not start the same challenge again.
  if (request_.mode == ServerSocketType::Challenge && request_.challengeTarget != 0)
    GameData().LmStartChallenge(std::exchange(request_.challengeTarget, 0), request_.roomName, table_.table);
}

void GameSocket::OnGST(const MsgGST& message) {
  // Taken before the list changes, because a user who left can no longer be looked up when
  // AnnounceSeats names them.
  const SeatUsers before{seats_.UserAt(0), seats_.UserAt(1)};
  if (message.full) seats_.Replace(message.users);
  for (const GameUserInfoEx& user : message.users) {
    if (!message.full) seats_.Update(user, table_.table);
    if (user.userId != 0) GameData().WebDownLoadUserInfo(user.userId);
  }
  ownSeat_ = seats_.SeatOf(login_.user.userId);
  for (const GameUserInfoEx& user : seats_.Seated()) UserDoc().UpUserInfo(user);
  // A partial message does not trigger this. After a full one, an unseated player asks for a free
  // seat here, and for any table if that request cannot be sent.
  if (message.full && !IsSeated() && !IsWatching() && !AutoSitSeat()) AutoChooseTable();
  if (autoReady_) SendReady();
  AnnounceSeats(before);
  if (OwnSeatHas(SeatFlag::kAutoPlayOn)) game_.autoPlayOn = true;
}

void GameSocket::AnnounceSeats(const SeatUsers& before) {
  PushNotification("Notification_DeskUserInfoUp");
  if (!IsSeated()) return PushUser("Notification_OtherLeave", login_.user.userId);
  // The player is seated at this point, so the empty seat is the opponent's. One that was empty
  // before too is not announced.
  if (const int empty = HaveFreeSeat(); empty != rules::kNoSeat) {
    if (before[empty] != 0) PushUser("Notification_OtherLeave", before[empty]);
  } else if (const GameUserInfoEx& other = *seats_.At(rules::OtherSeat(ownSeat_)); other.state & SeatFlag::kReady) {
    PushUser("Notification_OtherReady", other.userId);
  }
}

void GameSocket::OnGAT(const MsgGAT& message) {
  GameUserInfoEx* user = seats_.At(seats_.SeatOf(message.userId));
  if (!user) return;
  if (message.mask & MsgGAT::kAutoPlay) {
    // Must read the old flag before it is overwritten below. Only a change from off to on counts,
    // so a repeated report does not undo a CancelAuto, which leaves the seat's flag set.
    const bool turnedOn = message.autoPlay && !(user->state & SeatFlag::kAutoPlayOn);
    if (turnedOn && message.userId == login_.user.userId) game_.autoPlayOn = true;
    SetFlag(user->state, SeatFlag::kAutoPlayOn, message.autoPlay);
    SetFlag(user->state, SeatFlag::kAutoPlayOff, !message.autoPlay);
  }
  if (message.mask & MsgGAT::kFirstMark) SetFlag(user->state, SeatFlag::kFirstMark, message.firstMark);
  if (message.mask & MsgGAT::kSecondMark) SetFlag(user->state, SeatFlag::kSecondMark, message.secondMark);
  PushNotification("Notification_DeskUserInfoUp");
}

void GameSocket::OnLGS(const MsgLGS& message) {
  if (message.userId == login_.user.userId) ownSeat_ = rules::kNoSeat;
  if (const int seat = seats_.SeatOf(message.userId); rules::IsSeat(seat)) seats_.Vacate(seat);
  PushUser("Notification_OtherLeave", message.userId);
}

void GameSocket::OnAGG(const MsgAGG& message) {
  // Cleared before the kind is checked, so a message of another kind leaves the scores at zero.
  scores_ = {};
  if (message.kind != MsgAGG::kScores) return;
  scores_ = message.scores;
  PushNotification("Notification_DeskScoreUpdata");
}

void GameSocket::OnMCT(const MsgMCT& message) {
  if (GameConfig::getInstance()->getbFreeSitMode()) return;
  if (message.type == MsgMCT::Type::Command && message.command == TableCommand::Rest) OnRest();
  if (message.type == MsgMCT::Type::TableDissolved && message.argument == 1) DissolveSeats();
  if (message.type == MsgMCT::Type::AskToContinue && message.argument != 0) AskForRematch();
}

void GameSocket::OnRest() {
  PushNotification("Notification_OtherLeave");
  // Asked before DissolveSeats, which clears the record that holds the ready flag.
  if (OwnSeatHas(SeatFlag::kReady)) {
    AskForRematch();
    rematchPending_ = true;
  }
  DissolveSeats();
  if (desk_) desk_->UpdataUserInfo();
  if (std::exchange(rematchPending_, false) && desk_) desk_->ShowRematchLayer();
}

void GameSocket::DissolveSeats() {
  seats_.Clear();
  PushNotification("Notification_DeskUserInfoUp");
  PushNotification("Notification_OtherLeave");
}
