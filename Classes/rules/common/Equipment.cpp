/*
 * Applies item steps to a seat's equipment and turns the outcome into cue factors. A step goes to
 * TryConsume first and to TryEquip if that declines it. Adopt later lays the server's values over
 * the local ones, and CueTable picks a shot's entry from cueIndex and cueLevel.
 */
#include "rules/common/Equipment.h"

#include <algorithm>

namespace rules {
namespace {

bool IsWithin(int id, int first, int last) { return id >= first && id <= last; }

// Items that the servers account for and that leave the table alone.
bool IsPassive(int id) { return IsWithin(id, 38, 41) || IsWithin(id, 416, 420); }

// With kept 0x85, taken 0x13 and takenBits 0x7F the result is 0x93: the top bit stays, the rest is
// replaced.
std::uint8_t Merge(std::uint8_t kept, std::uint8_t taken, std::uint8_t takenBits) {
  return static_cast<std::uint8_t>((kept & ~takenBits) | (taken & takenBits));
}

}  // namespace

void Equipment::MarkCueUsed() {
  if (cueIndex != 0) cueLevel |= kCueInvalid;
}

bool Equipment::TryConsume(const ItemStep& step, std::uint8_t switchBit) {
  if (step.serial != 0) return false;
  if (step.id == item::kDefaultCue && cueIndex != 0) {
    cueIndex = cueLevel = cueSkin = 0;
    return true;
  }
  if (step.id != item::kSwitch) return false;
  const std::uint8_t before = itemFlags;
  // A `second` of 0 turns the switch on, any other value turns it off. Asking for the state it
  // already has returns false, and TryEquip refuses that id too.
  itemFlags = Merge(itemFlags, step.second == 0 ? switchBit : 0, switchBit);
  return itemFlags != before;
}

bool Equipment::TryEquip(const ItemStep& step) {
  // Starting at base + 1 keeps index 0 free for "default" or "none": id 250 is cue 209, id 251 is
  // desk 1.
  if (IsWithin(step.id, item::kCueBase + 1, item::kLastCue)) {
    cueIndex = static_cast<std::uint8_t>(step.id - item::kCueBase);
    cueLevel = step.first;
    cueSkin = step.second;
  } else if (IsWithin(step.id, item::kDeskBase + 1, item::kLastDesk)) {
    deskIndex = static_cast<std::uint8_t>(step.id - item::kDeskBase);
  } else if (IsWithin(step.id, item::kTailBase + 1, item::kLastTail)) {
    tailing = static_cast<std::uint8_t>(step.id - item::kTailBase);
  } else {
    return IsPassive(step.id);
  }
  return true;
}

void Equipment::Adopt(const Equipment& server, std::uint8_t switchBit) {
  cueIndex = server.cueIndex;
  deskIndex = server.deskIndex;
  tailing = server.tailing;
  itemFlags = Merge(itemFlags, server.itemFlags, kUsedThisShot | switchBit);
  cueLevel = Merge(cueLevel, server.cueLevel, kLevelBits);
}

// A row's first entry is the worn cue; the one after it is level 0.
std::int64_t CueTable::IndexOf(const Equipment& equipment) const {
  if (equipment.cueIndex >= cueCount) return -1;
  if (equipment.cueIndex == 0) return 0;
  if (cueLevels == 0) return -1;
  // With 5 levels, cue 2 at level 1 gets offset 2 and index 1 * 5 + 1 + 2 = 8. The cap keeps a
  // high level from running into the next cue's row.
  const int offset = equipment.cueInvalid() ? 0 : std::min(equipment.Level() + 1, cueLevels - 1);
  return std::int64_t{equipment.cueIndex - 1} * cueLevels + 1 + offset;
}

std::uint32_t CueTable::EntryOf(const Equipment& equipment) const {
  const std::int64_t index = IndexOf(equipment);
  return index < 0 ? kPlainEntry : cueTable[static_cast<std::size_t>(index)];
}

}  // namespace rules
