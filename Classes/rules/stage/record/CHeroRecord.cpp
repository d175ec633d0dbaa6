/*
 * Turns a play record into one compressed block and back. The plain bytes are the head, the name,
 * the bonuses and then the nodes up to the end, with no node count, so Pack and Unpack must keep
 * the same order.
 */
#include "rules/stage/record/CHeroRecord.h"

#include "framework/codec/QuickLz.h"

namespace HERO_ZONE {
namespace {

constexpr std::size_t kMaxPlainSize = 8 * 1024 * 1024 - 1;

// Reads until no byte is left, so a truncated or unknown node at the end spoils the whole list.
std::optional<HeroNodeList> ReadNodes(wire::Reader& reader) {
  HeroNodeList nodes;
  while (!reader.Rest().empty()) {
    auto node = HeroReadNode(reader);
    if (!node) return std::nullopt;
    nodes.emplace_back(std::move(*node));
  }
  return nodes;
}

}  // namespace

std::optional<HeroPlayRecord> HeroPlayRecord::Unpack(wire::ByteView block) {
  const auto plain = codec::DecompressBlock(block, kMaxPlainSize);
  if (!plain) return std::nullopt;
  wire::Reader reader(*plain);
  const auto head = reader.Read<HeroCheckHead>();
  if (!head || head->nameLength == 0) return std::nullopt;
  const auto name = reader.Take(head->nameLength);
  const auto property = reader.Read<HeroCheckProperty>();
  auto nodes = ReadNodes(reader);
  // The reads above run on after a failure; this joint test drops their results.
  if (!name || !property || !nodes) return std::nullopt;
  return HeroPlayRecord{*head, std::string(wire::AsText(*name)), *property, std::move(*nodes)};
}

wire::Bytes HeroPlayRecord::Pack() const {
  wire::Bytes plain = wire::Write(head);
  wire::AppendBytes(plain, wire::AsBytes(name));
  wire::Append(plain, property);
  for (const CHeroCheckNodeRef& node : nodes) HeroWriteNode(*node, plain);
  return codec::CompressBlock(plain);
}

void CHeroRecord::NewName(std::string_view name) {
  // Cut to what the 16-bit nameLength can hold.
  record_.name = name.substr(0, UINT16_MAX);
  // Replaces the whole head, so seed and score go back to 0 and have to be set after the name.
  record_.head = {.nameLength = static_cast<std::uint16_t>(record_.name.size())};
}

}  // namespace HERO_ZONE
