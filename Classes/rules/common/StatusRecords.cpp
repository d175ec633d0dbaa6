/*
 * Reads and writes the length-prefixed blocks and the start block's tail, and computes the check
 * value by which two peers compare states. The tail is two counts followed by one sized block, in
 * which the cue entries come first and the balls take whatever is left.
 */
#include "rules/common/StatusRecords.h"

namespace rules {

std::uint64_t CheckValue(wire::ByteView block) {
  std::uint64_t value = 0;
  // Byte 8 is shifted by 0 again and so folds onto byte 0. An empty block gives 0.
  for (std::size_t i = 0; i < block.size(); ++i) value ^= std::uint64_t{block[i]} << (i % 8 * 8);
  return value;
}

void AppendSized(wire::Bytes& bytes, wire::ByteView block) {
  wire::Append(bytes, static_cast<std::uint32_t>(block.size()));
  wire::AppendBytes(bytes, block);
}

std::optional<wire::ByteView> TakeSized(wire::Reader& reader) {
  const auto length = reader.Read<std::uint32_t>();
  return length ? reader.Take(*length) : std::nullopt;
}

std::optional<StartBlockTail> StartBlockTail::Read(wire::Reader& reader) {
  const auto counts = reader.Read<std::array<std::uint16_t, 2>>();
  const auto rest = counts ? TakeSized(reader) : std::nullopt;
  if (!rest) return std::nullopt;
  StartBlockTail tail;
  if ((*counts)[0] != 0) tail.cues = {.cueCount = (*counts)[0], .cueLevels = (*counts)[1]};
  // This must precede the resize and the loop: it bounds the allocation by the bytes present and
  // lets each entry be dereferenced unchecked.
  if (tail.cues.EntryCount() * sizeof(std::uint32_t) > rest->size()) return std::nullopt;
  wire::Reader body(*rest);
  tail.cues.cueTable.resize(static_cast<std::size_t>(tail.cues.EntryCount()));
  for (std::uint32_t& entry : tail.cues.cueTable) entry = *body.Read<std::uint32_t>();
  tail.balls = body.Rest();
  return tail;
}

void StartBlockTail::AppendTo(wire::Bytes& bytes) const {
  wire::Bytes rest;
  for (const std::uint32_t entry : cues.cueTable) wire::Append(rest, entry);
  wire::AppendBytes(rest, balls);
  wire::Append(bytes, cues.cueCount, cues.cueLevels);
  AppendSized(bytes, rest);
}

}  // namespace rules
