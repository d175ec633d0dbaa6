#pragma once

#include <set>
#include <utility>
#include <vector>

#include "net/messages/TableMessages.h"
#include "rules/common/Seats.h"

// Who sits where at a table, and who else is there.
class SeatList {
 public:
  using Record = MPMSG::GameUserInfoEx;

  // Null for a seat that is empty or does not exist.
  const Record* At(int seat) const { return Exists(seat) && seats_[seat].userId != 0 ? &seats_[seat] : nullptr; }
  Record* At(int seat) { return const_cast<Record*>(std::as_const(*this).At(seat)); }
  // 0 for nobody.
  MPMSG::UserId UserAt(int seat) const { return At(seat) ? At(seat)->userId : 0; }
  // rules::kNoSeat for a user who has none.
  int SeatOf(MPMSG::UserId user) const;
  std::vector<Record> Seated() const;
  bool IsPresent(MPMSG::UserId user) const { return present_.contains(user); }

  void Replace(const std::vector<Record>& users);
  // One changed record. Without a seat, and of the player's `table`, it tells of a user who came or went.
  void Update(const Record& user, std::uint16_t table);
  void Vacate(int seat);
  void Clear() { seats_.clear(); }

 private:
  bool Exists(int seat) const { return seat >= 0 && seat < std::ssize(seats_); }
  void Place(const Record& user);

  std::vector<Record> seats_;
  std::set<MPMSG::UserId> present_;
};
