#include "standin/table/DuelRoom.h"

namespace standin {

using namespace MPMSG;

std::vector<Table*> DuelRoom::Tables() const {
  std::vector<Table*> tables;
  for (const auto& table : tables_) tables.push_back(table.get());
  return tables;
}

Table* DuelRoom::TableOf(UserId user) const {
  for (const auto& table : tables_)
    if (table->Seats(user)) return table.get();
  return nullptr;
}

Room::Presence DuelRoom::PresenceOf(UserId user) const {
  const Table* table = TableOf(user);
  if (table && table->IsPlaying()) return Presence::Playing;
  return visitors_.contains(user) ? Presence::Waiting : Presence::Absent;
}

void DuelRoom::OnSIT(UserId user, bool payWithGems) {
  if (PresenceOf(user) != Presence::Absent || venue_.host.Admit(user, venue_.rules, payWithGems))
    Readmit(user);
  else
    Refuse(user, MsgId::SIT);
}

// The table is chosen only when the table connection asks for it, so nobody waits for a player who never comes.
void DuelRoom::Readmit(UserId user) {
  visitors_.try_emplace(user);
  const Table* table = TableOf(user);
  Tell(user, MsgRoomEntered{});
  Tell(user, MsgSeatResult{table ? table->Number() : std::uint16_t{0}, RoomSeatState::Seated});
}

// It races the table connection's GLG, so the user may have been seated already.
void DuelRoom::OnSTB(UserId user, const MsgSTB& choice) {
  if (choice.choice != MsgSTB::Choice::Desk || PresenceOf(user) != Presence::Waiting) return;
  visitors_[user].invitedTo = choice.deskId;
  Table* inviting = TableOf(user) ? FindOpponent(user) : nullptr;
  if (inviting) MoveTo(user, *inviting);
}

void DuelRoom::OnGLG(UserId user) {
  if (Table* table = TableOf(user))
    table->Welcome(user);
  else if (visitors_.contains(user))
    Seat(user);
  else
    venue_.links.Close(user, LoginRole::Player);
}

void DuelRoom::OnMCT(UserId user, const MsgMCT& command) {
  switch (command.command) {
    case TableCommand::LeaveMatch:
      return Remove(user);
    case TableCommand::Ready:
      return SetReady(user);
    case TableCommand::Choose:
      // A search for another opponent may cross the start of the game at this table: that game is played. Leaving a
      // running game takes a run-away or a leave of the match.
      if (PresenceOf(user) == Presence::Playing) return;
      return command.argument == MsgMCT::kLeaveTable ? StandUp(user) : Seat(user);
    case TableCommand::Rest:
      // A waiting player asks for another table now and then, which may cross the start of their game.
      if (PresenceOf(user) != Presence::Playing) StandUp(user);
      return;
    case TableCommand::Continue:
      Seat(user);
      return SetReady(user);
  }
}

void DuelRoom::OnLinkLost(UserId user, LoginRole role) {
  if (PresenceOf(user) != Presence::Playing) StandUp(user);
  if (role == LoginRole::Room) visitors_.erase(user);
}

void DuelRoom::Seat(UserId user) {
  if (TableOf(user) || !visitors_.contains(user)) return;
  std::erase_if(tables_, [](const auto& table) { return table->IsDeserted(); });
  Table* table = FindOpponent(user);
  if (!table) {
    const Table::Stakes stakes{.winnerGain = venue_.rules.stake, .loserGain = -venue_.rules.stake};
    table = tables_.emplace_back(std::make_unique<Table>(venue_, NextNumber(), stakes)).get();
  }
  MoveTo(user, *table);
}

void DuelRoom::MoveTo(UserId user, Table& table) {
  StandUp(user);
  visitors_[user].invitedTo = 0;
  table.Sit({user});
  table.Welcome(user);
}

Table* DuelRoom::FindOpponent(UserId user) const {
  const Visitor& visitor = visitors_.at(user);
  for (const auto& table : tables_) {
    const bool suits = visitor.invitedTo != 0 ? table->Number() == visitor.invitedTo
                                              : !venue_.rules.challengesOnly && table->Number() != visitor.lastTable;
    if (suits && table->IsWaiting() && !table->Seats(user)) return table.get();
  }
  return nullptr;
}

// Two who wait at different tables are brought together.
void DuelRoom::SetReady(UserId user) {
  Table* table = TableOf(user);
  if (!table || PresenceOf(user) != Presence::Waiting) return;
  const bool isBroke = static_cast<std::int64_t>(venue_.CardOf(user).coins) < venue_.rules.stake;
  if (isBroke && (visitors_[user].hasPlayed || table->HasPlayed(user))) return Dismiss(user, RoomSeatState::Dismissed);
  if (Table* other = table->HasFreeSeat() ? FindOpponent(user) : nullptr) MoveTo(user, *other);
  TableOf(user)->SetReady(user);
}

void DuelRoom::StandUp(UserId user) {
  Table* table = TableOf(user);
  if (!table) return;
  if (const auto visitor = visitors_.find(user); visitor != visitors_.end()) {
    visitor->second.lastTable = table->Number();
    visitor->second.hasPlayed |= table->IsPlaying() || table->HasPlayed(user);
  }
  table->Leave(user);
}

void DuelRoom::Dismiss(UserId user, RoomSeatState state) {
  StandUp(user);
  if (visitors_.erase(user) > 0) Tell(user, MsgSeatResult{0, state});
}

}  // namespace standin
