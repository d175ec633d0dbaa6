/*
 * Connects links to rooms and turns incoming messages into calls on them. Connect ties a link to a
 * user, a role and a room, which is created on first use; Receive finds that entry and decodes the
 * message according to the role. Room requests go to the room, moves and chat of a player to the
 * table where they sit. Messages on a link that is not connected are ignored. The rooms, the
 * connections and the held commands all live in Impl.
 */
#include "standin/table/TableService.h"

#include <map>
#include <sstream>
#include <vector>

#include "standin/table/Room.h"

namespace standin {

using namespace MPMSG;

namespace {

// One connection, and what its messages mean.
struct Peer {
  UserId user;
  LoginRole role;
  Room* room;

  bool OnRoomMessage(wire::ByteView message) const {
    switch (IdOf(message)) {
      case MsgId::SIT:
        return Deliver<MsgSIT>(message, [&](const MsgSIT& sit) { room->OnSIT(user, sit.payWithGems != 0); });
      case MsgId::STB:
        return Deliver<MsgSTB>(message, [&](const MsgSTB& choice) { room->OnSTB(user, choice); });
      case MsgId::RLG:
        return Deliver<MsgRLG>(message, [&](const MsgRLG&) { room->OnRLG(user); });
      case MsgId::STD:
        return Deliver<MsgSTD>(message, [&](const MsgSTD&) { room->OnSTD(user); });
      case MsgId::MCE:
        return Deliver<MsgMCERequest>(message, [&](const MsgMCERequest& mce) { room->OnMCE(user, mce.signUp != 0); });
      default:
        // An id that has no meaning on this kind of connection is ignored and not reported as
        // malformed.
        return true;
    }
  }

  bool OnPlayerMessage(wire::ByteView message) const {
    switch (IdOf(message)) {
      case MsgId::GLG:
        return Deliver<MsgGLG>(message, [&](const MsgGLG&) { room->OnGLG(user); });
      case MsgId::MCT:
        return Deliver<MsgMCT>(message, [&](const MsgMCT& command) { room->OnMCT(user, command); });
      case MsgId::RunAway:
        return Deliver<MsgRunAway>(message, [&](const MsgRunAway&) { room->OnRunAway(user); });
      case MsgId::Step:
        return AtTable<MsgStep>(message, [&](Table& table, const auto& step) { table.OnStep(user, step.data); });
      case MsgId::UAT:
        return AtTable<MsgUAT>(message,
                               [&](Table& table, const auto& uat) { table.OnAutoPlay(user, uat.autoPlay != 0); });
      case MsgId::CHT:
        return AtTable<MsgCHT>(message, [&](Table& table, const auto& chat) { table.OnChat(user, chat.line.phrase); });
      case MsgId::USE:
        return AtTable<MsgUSE>(message, [&](Table& table, const auto& use) {
          for (const PropAmount& prop : use.props) table.OnUse(user, prop);
        });
      default:
        return true;
    }
  }

  bool OnWatcherMessage(wire::ByteView message) const {
    switch (IdOf(message)) {
      case MsgId::OLG:
        return Deliver<MsgOLG>(message, [&](const MsgOLG& olg) { room->OnOLG(user, olg.userId); });
      case MsgId::CHE:
        return Deliver<MsgCHE>(message, [&](const MsgCHE& chat) { room->OnCHE(user, chat.line.phrase); });
      case MsgId::QuitObserver:
        return Deliver<MsgQuitObserver>(message, [&](const auto&) { room->StopWatching(user); });
      default:
        return true;
    }
  }

  template <class Message>
  bool AtTable(wire::ByteView message, const auto& handler) const {
    return Deliver<Message>(message, [&](const Message& record) {
      // The table is looked up for each message, as a user may change tables. Without one the
      // message has no effect, but the result of decoding it is still returned.
      if (Table* table = room->TableOf(user)) handler(*table, record);
    });
  }
};

}  // namespace

class TableService::Impl {
 public:
  TableHost& host;
  Scheduler& scheduler;
  TableSettings settings{};
  std::map<std::string, std::unique_ptr<Room>> rooms{};
  std::map<TableLink*, Peer> peers{};
  // The table commands of these users wait, in order, until they are let go.
  std::map<UserId, std::vector<wire::Bytes>> heldCommands{};

  Room& Open(const RoomRules& rules) {
    // Looking up a new name inserts an empty pointer, which the next line fills.
    std::unique_ptr<Room>& room = rooms[rules.name];
    if (!room) room = Room::Make({host, scheduler, settings, rules});
    // A room that exists takes on the rules passed now but keeps its class, because the choice
    // between knockout and duel is made only at creation.
    room->GetVenue().rules = rules;
    return *room;
  }

  void Forget(TableLink& link) {
    // The entry is taken out before the room hears of the loss, so nothing called from here finds
    // this link among the peers again. For an unknown link nothing happens, which lets Connect
    // call this for new ones.
    const auto entry = peers.extract(&link);
    if (!entry) return;
    const auto [user, role, room] = entry.mapped();
    room->GetVenue().links.Remove(user, role);
    if (role == LoginRole::Watcher) return room->StopWatching(user);
    // The table is told first, so that the seat no longer counts as welcomed when the room decides
    // what becomes of the user.
    if (Table* table = role == LoginRole::Player ? room->TableOf(user) : nullptr) table->OnLinkLost(user);
    room->OnLinkLost(user, role);
  }

  // Only in `room` when one is named: each room's server knows its own connections alone.
  void Evict(UserId user, LoginRole role, const Room* room = nullptr) {
    for (const auto& [link, peer] : peers) {
      if (peer.user != user || peer.role != role || (room && peer.room != room)) continue;
      TableLink& evicted = *link;
      if (role != LoginRole::Room) evicted.Send(Encode(MsgERR{MsgId::UIF, LoginError::kTableTakenOver}));
      evicted.Close();
      // Forget erases the entry on which the loop stands, so the loop must end here.
      return Forget(evicted);
    }
  }

  bool Hold(const Peer& peer, wire::ByteView message) {
    const auto held = heldCommands.find(peer.user);
    if (held == heldCommands.end() || peer.role != LoginRole::Player || IdOf(message) != MsgId::MCT) return false;
    // The bytes are copied because a view need not outlast the call, and the command may wait for
    // long.
    held->second.emplace_back(message.begin(), message.end());
    return true;
  }

  void LetGo(UserId user) {
    // Taking the queue out also ends the holding, so commands that arrive from now on are carried
    // out directly.
    const auto held = heldCommands.extract(user);
    if (!held) return;
    for (const wire::Bytes& message : held.mapped()) {
      // Looked up again for every command, since carrying one out may end the connection. Commands
      // left without a player connection are dropped.
      const auto peer = std::ranges::find_if(peers, [&](const auto& entry) {
        return entry.second.user == user && entry.second.role == LoginRole::Player;
      });
      if (peer != peers.end()) peer->second.OnPlayerMessage(message);
    }
  }

  // "hold-commands ID" and "release-commands ID".
  bool HoldControl(std::string_view command) {
    std::istringstream words{std::string(command)};
    std::string name;
    UserId user = 0;
    // Exactly a word and a number: "hold-commands 17" is accepted, while anything after the
    // number, even a space, leaves the stream short of its end and is rejected.
    if (!(words >> name >> user) || !words.eof()) return false;
    if (name == "hold-commands")
      heldCommands.try_emplace(user);
    else if (name == "release-commands")
      LetGo(user);
    else
      return false;
    return true;
  }

  // Nobody plays in two rooms at once: getting into one gives up the others.
  void LeaveOtherRooms(const Peer& peer) {
    // A request that was refused leaves the user absent here, and then their place in another room
    // must not be lost.
    if (peer.room->PresenceOf(peer.user) == Room::Presence::Absent) return;
    for (const auto& [name, room] : rooms)
      if (room.get() != peer.room) room->Remove(peer.user);
  }
};

TableService::TableService(TableHost& host, Scheduler& scheduler) : impl_(new Impl{host, scheduler}) {}

TableService::~TableService() = default;

void TableService::Connect(TableLink& link, UserId user, LoginRole role, const RoomRules& rules) {
  // A link may be connected again under another user or role. Its old entry has to go, since
  // emplace does not replace an existing one.
  Disconnect(link);
  Room& room = impl_->Open(rules);
  // Must come before the new link is added: Forget removes links by user and role, and would
  // otherwise take out the new one.
  impl_->Evict(user, role, &room);
  room.GetVenue().links.Add(user, role, link);
  impl_->peers.emplace(&link, Peer{user, role, &room});
}

void TableService::Disconnect(TableLink& link) { impl_->Forget(link); }

bool TableService::Receive(TableLink& link, wire::ByteView message) {
  const auto entry = impl_->peers.find(&link);
  if (entry == impl_->peers.end()) return true;
  // A copy, because handling the message may disconnect this link and erase the entry, while the
  // peer is still needed for LeaveOtherRooms.
  const Peer peer = entry->second;
  if (impl_->Hold(peer, message)) return true;
  if (peer.role == LoginRole::Player) return peer.OnPlayerMessage(message);
  if (peer.role == LoginRole::Watcher) return peer.OnWatcherMessage(message);
  const bool wellFormed = peer.OnRoomMessage(message);
  // Only room requests get a user into a room, so the check follows these alone, and after the
  // handler, when the new presence is known.
  impl_->LeaveOtherRooms(peer);
  return wellFormed;
}

void TableService::OnSecondLogin(UserId user) {
  for (const LoginRole role : {LoginRole::Player, LoginRole::Watcher, LoginRole::Room}) impl_->Evict(user, role);
}

std::optional<Whereabouts> TableService::Find(UserId user) const {
  for (const auto& [name, room] : impl_->rooms) {
    const Room::Presence presence = room->PresenceOf(user);
    // The first match in order of room names is reported.
    if (presence != Room::Presence::Absent) return Whereabouts{name, presence == Room::Presence::Playing};
  }
  return std::nullopt;
}

int TableService::PlayerCount(const std::string& name) const {
  const auto room = impl_->rooms.find(name);
  return room == impl_->rooms.end() ? 0 : room->second->PlayerCount();
}

bool TableService::Control(std::string_view command) {
  // Only what HoldControl does not accept is passed on to the settings.
  return impl_->HoldControl(command) || impl_->settings.Apply(command);
}

}  // namespace standin
