#pragma once

#include <string>

#include "rules/stage/record/HeroCheckNode.h"
#include "rules/stage/score/CHeroProperty.h"

namespace HERO_ZONE {

// Followed by the stage's name.
struct HeroCheckHead {
  std::uint32_t seed = 0;
  std::int64_t score = 0;
  std::uint16_t nameLength = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.seed, wire::Pad<4>, self.score, wire::Pad<2>, self.nameLength);
  }
};
static_assert(wire::SizeOf<HeroCheckHead> == 20);

// All that is needed to play a game again.
struct HeroPlayRecord {
  // Nothing unless the bytes are one compressed block that the parts fill exactly.
  static std::optional<HeroPlayRecord> Unpack(wire::ByteView block);
  wire::Bytes Pack() const;

  HeroCheckHead head;
  std::string name;
  HeroCheckProperty property;
  HeroNodeList nodes;
};

// The record that a stage logic keeps of the running game.
class CHeroRecord {
 public:
  const HeroPlayRecord& Record() const { return record_; }
  // The compressed record of a won stage, for HeroCheckDataRt; otherwise empty.
  wire::Bytes SaveRecordToMemory() const { return OnIsWinner() ? record_.Pack() : wire::Bytes{}; }

 protected:
  ~CHeroRecord() = default;

  virtual bool OnIsWinner() const = 0;

  void NewName(std::string_view name);
  void ResetStatus() { record_.nodes.clear(); }
  void ResetInternal() { record_ = {}; }

  HeroPlayRecord record_;
};

}  // namespace HERO_ZONE
