#pragma once

#include <utility>

#include "rules/common/Seats.h"
#include "rules/common/StatusRecords.h"
#include "rules/common/StepPackage.h"
#include "rules/common/TableAccess.h"

namespace rules {

// What an online game of 8-ball and one of snooker have in common: a table, a rule state with two seats and their
// equipment, and the records by which the server starts a game and corrects it.
//
// `State` derives from its wire record `State::Record` and has a `config`, a `kItemSwitch` bit and `OnRestored(table)`.
template <class State>
class TableGame {
 public:
  using Config = decltype(State::config);
  using Record = typename State::Record;

  CPoolBase& Table() { return *table_; }
  const CPoolBase& Table() const { return *table_; }
  State& Status() { return status_; }
  const State& Status() const { return status_; }

  void Reset() {
    status_.Reset();
    table_->Reset();
  }

  // True when it used a consumable item.
  bool TryUseItem(int seat, const ItemStep& item) {
    return IsSeat(seat) && status_.seats[seat].equipment.TryConsume(item, State::kItemSwitch);
  }
  void ResetItemUsedStatus() {
    for (auto& seat : status_.seats) seat.equipment.ClearItemFlags(Equipment::kUsedThisShot);
  }

  void SetCueTable(CueTable cues) { cues_ = std::move(cues); }
  std::int64_t GetCurrentCuePropIndex(int seat) const {
    return IsSeat(seat) ? cues_.IndexOf(status_.seats[seat].equipment) : -1;
  }
  // The power factor in the low half and the spin factor in the high half, each times 1024.
  std::uint32_t GetCurrentCueProp(int seat) const {
    return IsSeat(seat) ? cues_.EntryOf(status_.seats[seat].equipment) : CueTable::kPlainEntry;
  }
  // What the seat's next shot is struck with.
  HitParamSp StrikeOf(int seat) const {
    const std::uint32_t entry = GetCurrentCueProp(seat);
    constexpr auto kUnit = static_cast<float>(CueTable::kUnitFactor);
    return {static_cast<float>(entry & 0xFFFF) / kUnit, static_cast<float>(entry >> 16) / kUnit,
            status_.IsFlatLaunch()};
  }

  Config PackageConfig() const { return status_.config; }
  void RestoreConfig(const Config& config) { status_.config = config; }
  Record PackageStatusBase() const { return status_; }
  void RestoreStatus(const Record& record) { static_cast<Record&>(status_) = record; }

  // The status record and the balls: what the check value covers.
  wire::Bytes PackageStatus() const {
    wire::Bytes package = wire::Write(PackageStatusBase());
    AppendSized(package, PackBalls(*table_));
    return package;
  }
  static std::uint64_t GetMagicNumber(wire::ByteView block) { return CheckValue(block); }
  std::uint64_t GetMagicNumber() const { return CheckValue(PackageStatus()); }

  // The start block from which RestoreGame rebuilds this game.
  wire::Bytes PackageGame() const {
    wire::Bytes block = wire::Write(PackageConfig(), PackageStatusBase());
    StartBlockTail{cues_, PackBalls(*table_)}.AppendTo(block);
    return block;
  }

  // False for a malformed block, which changes nothing, and for balls that the table refuses, after which the
  // configuration, the rule state and the cue table stay as the block gave them.
  bool RestoreGame(wire::ByteView block) {
    wire::Reader reader(block);
    const auto config = reader.Read<Config>();
    const auto record = reader.Read<Record>();
    auto tail = config && record ? StartBlockTail::Read(reader) : std::nullopt;
    if (!tail) return false;
    RestoreConfig(*config);
    SetCueTable(std::move(tail->cues));
    return Restore(*record, tail->balls);
  }

 protected:
  explicit TableGame(CPoolBase* table) : table_(table) {}
  ~TableGame() = default;

  GameStepResult StepItem(int seat, wire::ByteView data) {
    const auto item = wire::Read<ItemStep>(data);
    return AcceptedIf(item && IsSeat(seat) &&
                      (TryUseItem(seat, *item) || status_.seats[seat].equipment.TryEquip(*item)));
  }

  // Plays the shot that is set up on the table with the seat's cue.
  bool Strike(int seat) {
    const HitParamSp strike = StrikeOf(seat);
    if (!IsSeat(seat) || !table_->DoCueHitSp(&strike)) return false;
    status_.seats[seat].equipment.MarkCueUsed();
    return true;
  }

  // Takes over the server's status package unless its check value is ours. With `adoptItems`, a difference in
  // equipment alone is mended without touching anything else.
  StatusResult CheckStatus(std::uint64_t serverValue, wire::ByteView package, bool adoptItems) {
    if (GetMagicNumber() == serverValue) return StatusResult::Unchanged;
    wire::Reader reader(package);
    const auto record = reader.Read<Record>();
    const auto balls = record ? TakeSized(reader) : std::nullopt;
    if (!balls || package.size() < State::kMinPackageSize) return StatusResult::Malformed;
    if (adoptItems) {
      for (int seat = 0; seat < kSeatCount; ++seat)
        status_.seats[seat].equipment.Adopt(record->seats[seat].equipment, State::kItemSwitch);
      if (GetMagicNumber() == serverValue) return StatusResult::Unchanged;
    }
    return Restore(*record, *balls) ? StatusResult::Adopted : StatusResult::Malformed;
  }

 private:
  bool Restore(const Record& record, wire::ByteView balls) {
    RestoreStatus(record);
    if (!RestoreBalls(*table_, balls)) return false;
    status_.OnRestored(*table_);
    return true;
  }

  CueTable cues_;
  State status_;
  PoolTablePtr table_;
};

}  // namespace rules
