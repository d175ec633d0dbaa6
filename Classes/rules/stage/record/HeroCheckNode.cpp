/*
 * Builds the steps of a stage and converts them to and from the bytes of a play record. VisitBody
 * holds the one field list per kind, and HeroWriteNode and HeroReadNode both go through it, so the
 * two directions share a layout. Kind and seat come first, then the kind's fields, and a hit's
 * shot bytes last. The handle methods manage nodes shared between lists, and the two searches find
 * the last shot in a list.
 */
#include "rules/stage/record/HeroCheckNode.h"

#include <algorithm>

namespace HERO_ZONE {
namespace {

using enum HeroNodeKind;

// The top bit of a tick word holds the running flag, which leaves 31 bits for the ticks.
constexpr std::uint32_t kRunningBit = 0x80000000;

// A node as a play record holds it, without the shot bytes that follow a hit.
struct PackedNode {
  HeroCheckNode node;
  std::uint32_t word = 0;  // a hit's number of shot bytes, or the ticks with kRunningBit
};

// Hands `io` the fields of the node's kind. False when it refuses them or the kind is unknown.
bool VisitBody(auto io, auto& packed) {
  // The parameter is const when writing and changeable when reading; `io` fits either.
  auto& node = packed.node;
  switch (node.kind) {
    case Item:
      return io(node.item.type, node.item.parameter);
    case Cue:
      return io(node.position.x, node.position.y);
    case Hit:
      return io(node.checkNumber, packed.word, node.hit.power, node.hit.spin);
    case Start:
      return io(node.checkNumber);
    case Lose:
      return io(node.count);
    case Tick:
      return io(packed.word);
    case Specify:
      return io(node.pocket, node.callValue);
  }
  return false;
}

template <class Field>
bool ReadInto(wire::Reader& reader, Field& field) {
  const auto value = reader.Read<Field>();
  if (value) field = *value;
  return value.has_value();
}

// For 90 ticks with the balls running the word is 0x8000005A; for a hit with 40 shot bytes it is
// 40. Other kinds do not store it.
std::uint32_t WordOf(const HeroCheckNode& node) {
  if (node.kind == Hit) return static_cast<std::uint32_t>(node.hit.shot.size());
  return (node.count & ~kRunningBit) | (node.running ? kRunningBit : 0);
}

// The default seat of 0 is what Replay demands of Lose and Tick nodes.
HeroCheckNode Blank(HeroNodeKind kind, int seat = 0) {
  HeroCheckNode node;
  node.kind = kind;
  node.seat = static_cast<std::int16_t>(seat);
  return node;
}

}  // namespace

HeroCheckNode HeroCheckNode::Item(int seat, HeroItemType type, std::uint16_t parameter) {
  // Inside this member the bare name Item means the factory itself, so the kind is written in full
  // here and in the other factories.
  HeroCheckNode node = Blank(HeroNodeKind::Item, seat);
  node.item = {type, parameter};
  return node;
}

HeroCheckNode HeroCheckNode::Cue(int seat, VectorF2 position) {
  HeroCheckNode node = Blank(HeroNodeKind::Cue, seat);
  node.position = position;
  return node;
}

HeroCheckNode HeroCheckNode::Hit(int seat, HeroCheckHitNode hit) {
  HeroCheckNode node = Blank(HeroNodeKind::Hit, seat);
  node.hit = std::move(hit);
  return node;
}

HeroCheckNode HeroCheckNode::Start(int breaker, std::uint32_t checkNumber) {
  HeroCheckNode node = Blank(HeroNodeKind::Start, breaker);
  node.checkNumber = checkNumber;
  return node;
}

HeroCheckNode HeroCheckNode::Lose(std::uint32_t rounds) {
  HeroCheckNode node = Blank(HeroNodeKind::Lose);
  node.count = rounds;
  return node;
}

HeroCheckNode HeroCheckNode::Tick(std::uint32_t ticks, bool running) {
  HeroCheckNode node = Blank(HeroNodeKind::Tick);
  node.count = ticks;
  node.running = running;
  return node;
}

HeroCheckNode HeroCheckNode::Specify(int seat, int pocket, int value) {
  HeroCheckNode node = Blank(HeroNodeKind::Specify, seat);
  node.pocket = static_cast<std::uint16_t>(pocket);
  node.callValue = static_cast<std::int16_t>(value);
  return node;
}

// Measures by writing the node to a scratch buffer, so the length cannot drift from the real
// layout. A null node gives 0.
std::uint64_t HeroGetNodeLength(const HeroCheckNode* node) {
  wire::Bytes bytes;
  if (node) HeroWriteNode(*node, bytes);
  return bytes.size();
}

void HeroWriteNode(const HeroCheckNode& node, wire::Bytes& bytes) {
  const auto write = [&](const auto&... fields) {
    // Kind and seat are written together with the body, so an unknown kind, for which VisitBody
    // never calls this, adds no bytes at all.
    wire::Append(bytes, node.kind, node.seat, fields...);
    return true;
  };
  const PackedNode packed{node, WordOf(node)};
  VisitBody(write, packed);
  if (node.kind == Hit) wire::AppendBytes(bytes, node.hit.shot);
}

std::optional<HeroCheckNode> HeroReadNode(wire::Reader& reader) {
  // Stops at the first field that cannot be read.
  const auto read = [&](auto&... fields) { return (ReadInto(reader, fields) && ...); };
  PackedNode packed;
  HeroCheckNode& node = packed.node;
  // The kind has to be read first, because VisitBody picks the fields by it.
  if (!read(node.kind, node.seat) || !VisitBody(read, packed)) return std::nullopt;
  if (node.kind == Tick) {
    node.count = packed.word & ~kRunningBit;
    node.running = (packed.word & kRunningBit) != 0;
  } else if (node.kind == Hit) {
    // The length comes from the record, so it is checked against the bytes that remain before the
    // shot is stored.
    const auto shot = reader.Take(packed.word);
    if (!shot) return std::nullopt;
    node.hit.shot.assign(shot->begin(), shot->end());
  }
  return node;
}

HeroCheckNode& CHeroCheckNodeRef::AllocNode(HeroNodeKind kind) {
  TryCopyOnWrite();
  if (!node_) node_ = std::make_shared<HeroCheckNode>();
  // An unshared node is reused in place: references from an earlier call stay valid but now see
  // the blank node.
  return *node_ = Blank(kind);
}

HeroCheckNode& CHeroCheckNodeRef::AllocHitNode(std::size_t shotLength) {
  AllocNode(Hit).hit.shot.resize(shotLength);
  return *node_;
}

void CHeroCheckNodeRef::TryCopyOnWrite() {
  // An empty handle has a count of 0 and a sole owner 1, so both are left alone.
  if (node_.use_count() > 1) Release();
}

// Looks at each node through its handle, so the list must not contain empty handles.
HeroNodeList::iterator FindLastHit(HeroNodeList& nodes) {
  const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [](const auto& node) { return node->kind == Hit; });
  // The base of a reverse iterator lies one past its element. In Start, Hit, Tick it points at
  // Tick, and one step back is the hit.
  return hit == nodes.rend() ? nodes.end() : std::prev(hit.base());
}

HeroNodeList::iterator FindLastShot(HeroNodeList& nodes, bool withTicks) {
  const auto leadsUp = [&](HeroNodeKind kind) { return kind == Cue || kind == Specify || (withTicks && kind == Tick); };
  // In Start, Tick, Cue, Hit the walk back from the hit stops at Cue, or at Tick when ticks count.
  // Without a hit it starts from the end of the list and takes in a shot still being prepared.
  auto first = FindLastHit(nodes);
  while (first != nodes.begin() && leadsUp((*std::prev(first))->kind)) --first;
  return first;
}

}  // namespace HERO_ZONE
