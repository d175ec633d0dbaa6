#pragma once

#include <memory>
#include <optional>

#include "framework/codec/Wire.h"
#include "physics/TableRecords.h"
#include "rules/stage/logic/HeroTypes.h"

namespace HERO_ZONE {

enum class HeroNodeKind : std::uint16_t { Item = 0, Cue = 1, Hit = 2, Start = 3, Lose = 4, Tick = 5, Specify = 6 };

// A cue factor of 100 %.
inline constexpr std::uint16_t kHeroFactorOne = 1024;

struct HeroCheckItemNode {
  HeroItemType type{};
  std::uint16_t parameter = 0;
};

struct HeroCheckHitNode {
  std::uint16_t power = kHeroFactorOne;
  std::uint16_t spin = kHeroFactorOne;
  wire::Bytes shot;  // from CPoolBase::PackageHitParams
};

// One step of a stage: the input of CHeroBaseLogic::Step and an entry of a play record. Only the fields of its kind
// count.
struct HeroCheckNode {
  static constexpr std::int16_t kPlainCall = -1;

  static HeroCheckNode Item(int seat, HeroItemType type, std::uint16_t parameter = 0);
  static HeroCheckNode Cue(int seat, VectorF2 position);
  static HeroCheckNode Hit(int seat, HeroCheckHitNode hit);
  static HeroCheckNode Start(int breaker, std::uint32_t checkNumber);
  static HeroCheckNode Lose(std::uint32_t rounds);
  static HeroCheckNode Tick(std::uint32_t ticks, bool running);
  static HeroCheckNode Specify(int seat, int pocket, int value = kPlainCall);

  HeroNodeKind kind = HeroNodeKind::Item;
  std::int16_t seat = 0;          // 0 in Lose and Tick
  HeroCheckItemNode item;         // Item
  VectorF2 position;              // Cue, in view units
  HeroCheckHitNode hit;           // Hit
  std::uint32_t checkNumber = 0;  // Hit: of the table after the shot. Start: of the rack.
  std::uint32_t count = 0;        // Lose: rounds in a row. Tick: ticks.
  bool running = false;           // Tick: the time passed while the balls ran
  std::uint16_t pocket = 0;       // Specify
  std::int16_t callValue = 0;     // Specify
};

// The node's bytes in a play record; 0 for an unknown kind.
std::uint64_t HeroGetNodeLength(const HeroCheckNode* node);
void HeroWriteNode(const HeroCheckNode& node, wire::Bytes& bytes);
// Nothing for an unknown kind or too few bytes.
std::optional<HeroCheckNode> HeroReadNode(wire::Reader& reader);

// A handle to a node that its copies share, so a hit can get its check number after it has joined a record.
class CHeroCheckNodeRef {
 public:
  CHeroCheckNodeRef() = default;
  explicit CHeroCheckNodeRef(HeroCheckNode node) : node_(std::make_shared<HeroCheckNode>(std::move(node))) {}

  // Each makes the handle's node a blank one of its kind. Other handles keep the old node.
  HeroCheckNode& AllocNode(HeroNodeKind kind);
  HeroCheckNode& AllocItemNode() { return AllocNode(HeroNodeKind::Item); }
  HeroCheckNode& AllocCueNode() { return AllocNode(HeroNodeKind::Cue); }
  HeroCheckNode& AllocHitNode(std::size_t shotLength);
  HeroCheckNode& AllocStartNode() { return AllocNode(HeroNodeKind::Start); }
  HeroCheckNode& AllocLoseNode() { return AllocNode(HeroNodeKind::Lose); }
  HeroCheckNode& AllocTickNode() { return AllocNode(HeroNodeKind::Tick); }
  HeroCheckNode& AllocSpecifyNode() { return AllocNode(HeroNodeKind::Specify); }

  // Lets go of a node that other handles share. Its contents are not copied.
  void TryCopyOnWrite();
  void Release() { node_.reset(); }

  explicit operator bool() const { return node_ != nullptr; }
  HeroCheckNode& operator*() const { return *node_; }
  HeroCheckNode* operator->() const { return node_.get(); }

 private:
  std::shared_ptr<HeroCheckNode> node_;
};

using HeroNodeList = std::vector<CHeroCheckNodeRef>;

// The list's last hit, or its end when there is none.
HeroNodeList::iterator FindLastHit(HeroNodeList& nodes);
// The first of the last shot's nodes: its hit, or the placement and pocket call right before that. `withTicks` takes in
// the time spent on aiming it.
HeroNodeList::iterator FindLastShot(HeroNodeList& nodes, bool withTicks);

}  // namespace HERO_ZONE
