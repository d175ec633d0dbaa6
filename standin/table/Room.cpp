/*
 * Chooses the kind of room by the knockout rule and answers those requests that both kinds treat
 * alike. The handlers rely on the virtual PresenceOf, Tables and TableToWatch for whatever depends
 * on the kind.
 */
#include "standin/table/Room.h"

#include "standin/table/DuelRoom.h"
#include "standin/table/KnockoutRoom.h"

namespace standin {

std::unique_ptr<Room> Room::Make(Venue venue) {
  if (venue.rules.knockout) return std::make_unique<KnockoutRoom>(std::move(venue));
  return std::make_unique<DuelRoom>(std::move(venue));
}

void Room::OnRLG(UserId user) {
  if (PresenceOf(user) == Presence::Playing)
    Readmit(user);
  else
    Refuse(user, MPMSG::MsgId::RLG);
}

void Room::OnSTD(UserId user) {
  if (PresenceOf(user) == Presence::Playing) return Refuse(user, MPMSG::MsgId::STD);
  Remove(user);
  Tell(user, MPMSG::MsgRER{MPMSG::MsgId::STD, 0});
}

void Room::OnOLG(UserId watcher, UserId watched) {
  // The old entry goes first, so that nobody is left watching at two tables after a change. An id
  // of 0 closes the connection, as does a user who sits nowhere.
  StopWatching(watcher);
  if (Table* table = watched != 0 ? TableToWatch(watcher, watched) : nullptr)
    table->AddWatcher(watcher, watched);
  else
    venue_.links.Close(watcher, LoginRole::Watcher);
}

void Room::OnCHE(UserId watcher, std::uint16_t phrase) {
  for (Table* table : Tables()) table->OnWatcherChat(watcher, phrase);
}

void Room::StopWatching(UserId watcher) {
  for (Table* table : Tables()) table->RemoveWatcher(watcher);
}

}  // namespace standin
