/*
 * Keeps the seat records in a vector indexed by seat, which grows as needed, and beside it the set
 * of users present. Replace and Update both seat users through Place, which ignores a record
 * without a seat.
 */
#include "net/table/SeatList.h"

#include <algorithm>

int SeatList::SeatOf(MPMSG::UserId user) const {
  const auto seat = std::ranges::find(seats_, user, &Record::userId);
  return user == 0 || seat == seats_.end() ? rules::kNoSeat : static_cast<int>(seat - seats_.begin());
}

std::vector<SeatList::Record> SeatList::Seated() const {
  std::vector<Record> seated = seats_;
  std::erase_if(seated, [](const Record& record) { return record.userId == 0; });
  return seated;
}

void SeatList::Replace(const std::vector<Record>& users) {
  seats_.clear();
  present_.clear();
  for (const Record& user : users) {
    Place(user);
    present_.insert(user.userId);
  }
}

void SeatList::Update(const Record& user, std::uint16_t table) {
  if (user.userId == 0) return;
  // Frees the old seat first, so a user who moves is not listed twice.
  Vacate(SeatOf(user.userId));
  Place(user);
  // The same record reports coming and going, so it toggles: a user in the set is removed, another
  // is added.
  if (user.seat < 0 && user.table == table && present_.erase(user.userId) == 0) present_.insert(user.userId);
}

void SeatList::Vacate(int seat) {
  if (Exists(seat)) seats_[seat] = {.seat = Record::kNoSeat};
}

void SeatList::Place(const Record& user) {
  if (user.seat < 0) return;
  if (!Exists(user.seat)) seats_.resize(static_cast<std::size_t>(user.seat) + 1);
  seats_[user.seat] = user;
}
