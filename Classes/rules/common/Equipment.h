#pragma once

#include <cstdint>
#include <vector>

#include "framework/codec/Wire.h"

namespace rules {

// The item ids that a step may carry. An index in a seat block is the id less its kind's base.
namespace item {
inline constexpr std::uint16_t kDefaultCue = 5;
inline constexpr std::uint16_t kSwitch = 6;
inline constexpr std::uint16_t kCueBase = 41;
inline constexpr std::uint16_t kLastCue = 250;
inline constexpr std::uint16_t kDeskBase = 250;
inline constexpr std::uint16_t kLastDesk = 400;
inline constexpr std::uint16_t kTailBase = 420;
inline constexpr std::uint16_t kLastTail = 430;
}  // namespace item

// The data of an item step.
struct ItemStep {
  std::uint64_t serial = 0;  // 0 for a consumable item
  std::uint16_t id = 0;
  std::uint8_t first = 0;   // of a cue: its level byte
  std::uint8_t second = 0;  // of a cue: its skin

  static constexpr void Fields(auto& io, auto& self) { io(self.serial, self.id, self.first, self.second); }
};

// What a seat plays with. It survives a new game.
struct Equipment {
  static constexpr std::uint8_t kUsedThisShot = 0x07;  // of itemFlags
  static constexpr std::uint8_t kLevelBits = 0x7F;     // of cueLevel
  static constexpr std::uint8_t kCueInvalid = 0x80;    // of cueLevel: set once a shot has been played with the cue

  std::uint8_t cueIndex = 0;   // row of the cue table; 0 is the default cue
  std::uint8_t deskIndex = 0;  // 0 for none
  std::uint8_t tailing = 0;    // 0 for none
  std::uint8_t itemFlags = 0;
  std::uint8_t cueLevel = 0;
  std::uint8_t cueSkin = 0;

  int Level() const { return cueLevel & kLevelBits; }
  bool cueInvalid() const { return (cueLevel & kCueInvalid) != 0; }
  void MarkCueUsed();
  void ClearItemFlags(std::uint8_t flags) { itemFlags &= static_cast<std::uint8_t>(~flags); }

  // `switchBit` is the bit of itemFlags that the game gives to the switch item. False leaves everything as it was.
  bool TryConsume(const ItemStep& step, std::uint8_t switchBit);
  bool TryEquip(const ItemStep& step);
  // Takes over what the server decides, which leaves the cue's skin and its used mark alone.
  void Adopt(const Equipment& server, std::uint8_t switchBit);

  static constexpr void Fields(auto& io, auto& self) {
    io(self.cueIndex, self.deskIndex, self.tailing, self.itemFlags, self.cueLevel, self.cueSkin);
  }
};

// The power and spin of every cue at every level.
struct CueTable {
  // An entry holds the power factor in its low half and the spin factor in its high half, each times this.
  static constexpr std::uint32_t kUnitFactor = 1024;
  static constexpr std::uint32_t kPlainEntry = kUnitFactor | kUnitFactor << 16;

  std::uint16_t cueCount = 0;           // rows, the default cue's included; 0 for no table
  std::uint16_t cueLevels = 0;          // entries in each row but the default cue's, which has one
  std::vector<std::uint32_t> cueTable;  // EntryCount() entries

  std::uint64_t EntryCount() const { return cueCount == 0 ? 0 : std::uint64_t{cueCount - 1u} * cueLevels + 1; }
  // -1 when no entry applies.
  std::int64_t IndexOf(const Equipment& equipment) const;
  std::uint32_t EntryOf(const Equipment& equipment) const;
};

}  // namespace rules
