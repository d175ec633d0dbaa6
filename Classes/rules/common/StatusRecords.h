#pragma once

#include <cstdint>
#include <optional>

#include "framework/codec/Wire.h"
#include "rules/common/Equipment.h"

// The parts of start blocks and status packages that both games share.
namespace rules {

// What a status message did.
enum class StatusResult : int {
  Malformed = -1,
  Unchanged = 0,
  Adopted = 1,  // the server's state replaced ours
};

// The XOR of the block's 64-bit words, the last one padded with zeros.
std::uint64_t CheckValue(wire::ByteView block);

// A block behind its 32-bit length.
void AppendSized(wire::Bytes& bytes, wire::ByteView block);
std::optional<wire::ByteView> TakeSized(wire::Reader& reader);

// What follows the configuration and the status record in a start block.
struct StartBlockTail {
  CueTable cues;
  wire::ByteView balls;

  static std::optional<StartBlockTail> Read(wire::Reader& reader);
  void AppendTo(wire::Bytes& bytes) const;
};

}  // namespace rules
