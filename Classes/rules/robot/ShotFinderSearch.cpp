/*
 * Picks a robot's shot by running stages from the most to the least wanted and stopping at the
 * first shot the filter accepts. Failed pot attempts leave their best near miss in backOff_, which
 * later stages offer as a lucky pot or a safety. Every stage hands its shot to Offer, which stores
 * it in result_ for Run to return. GetAIAimerPos decides beforehand whether the whole search is
 * for an exact or a fool shot.
 */
#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {

// One search for a shot. Each stage returns true once a shot is taken.
class ShotFinder::Search {
 public:
  Search(ShotFinder& finder, const ShotContext& shot, bool fool, const ShotFilter& filter)
      : finder_(finder),
        shot_(shot),
        filter_(filter),
        fool_(fool),
        balls_(shot.table, finder.pool_.BallRadius()),
        cue_(BallPosition(shot.table, kCueBall)) {}

  std::optional<tacticResult> Run() {
    // LuckyPot comes twice because bank attempts may improve the near miss that direct ones left.
    // A direct near miss goes ahead of new safeties, a banked one only ahead of banked safeties.
    if (DirectPot() || LuckyPot() || BankPot() || LuckyPot() || NearMiss(false) || DirectSafety() || NearMiss(true) ||
        BankSafety())
      return result_;
    return std::nullopt;
  }

 private:
  bool DirectPot() {
    std::vector<tacticNode> nodes;
    finder_.TryGetAimerTactic(shot_.table, shot_.group, &nodes, fool_);
    return fool_ ? FoolPot(nodes) : FirstPot(nodes);
  }

  bool BankPot() {
    std::vector<tacticNode> nodes = finder_.BankCandidates(shot_.table, shot_.group, fool_);
    return fool_ ? FoolPot(nodes) : FirstPot(nodes);
  }

  // Only the front node is offered, with no prediction and no record in backOff_. In a fool search
  // LuckyPot and NearMiss therefore find nothing.
  bool FoolPot(std::vector<tacticNode>& nodes) {
    if (nodes.empty()) return false;
    tacticNode& node = nodes.front();
    if (node.IsBank())
      finder_.AdjustFoolDataRF(shot_.table, node);
    else
      finder_.AdjustFoolData(shot_, node);
    return Offer(node, TacticKind::Hit);
  }

  bool FirstPot(std::vector<tacticNode>& nodes) {
    finder_.SortCandidates(shot_.table, shot_.group, nodes);
    for (tacticNode& node : nodes) {
      const bool pots = node.IsBank() ? finder_.AdjustTestDataRF(shot_, node, &backOff_)
                                      : finder_.AdjustTestData(shot_, node, &backOff_);
      if (pots && Offer(node, TacticKind::Pot)) return true;
    }
    return false;
  }

  // A near miss that pots something, though not as planned.
  bool LuckyPot() {
    if (backOff_.level < tacticNodeBackOff::kOtherBall) return false;
    tacticNode node = backOff_;
    // The planned pocket would be wrong here. The change is made on a copy, so backOff_ keeps its
    // own.
    node.pocket = kNone;
    return Offer(node,
                 backOff_.level == tacticNodeBackOff::kOtherPocket ? TacticKind::OtherPocket : TacticKind::OtherBall);
  }

  // A near miss that is at least a legal hit.
  bool NearMiss(bool bank) {
    // The level must match exactly: higher ones have already been offered by LuckyPot.
    return backOff_.level == tacticNodeBackOff::kLegalHit && backOff_.IsBank() == bank && OfferSafety(backOff_);
  }

  bool DirectSafety() {
    for (const int target : finder_.Targets(shot_.table, shot_.group)) {
      const auto line = balls_.FindThinLine(cue_, target, BallPosition(shot_.table, target), finder_.ThinLineReach());
      if (!line) continue;
      tacticNode node{{.target = target, .pocket = -1}, kDirect, *line};
      if (finder_.AdjustHitData(shot_, node) && OfferSafety(node)) return true;
    }
    return false;
  }

  bool BankSafety() {
    for (const int target : finder_.Targets(shot_.table, shot_.group)) {
      const HEROVECTOR3 position = BallPosition(shot_.table, target);
      const auto banks = finder_.TryInit(shot_.table).GetReflectionPos(cue_, position);
      // The index becomes the node's reflection, so it has to follow the order of
      // GetReflectionPos.
      for (int reflection = 0; reflection < std::ssize(banks); ++reflection) {
        const auto& [point, usable] = banks[reflection];
        if (!usable || finder_.IsSamePoint(point, cue_)) continue;
        // The cue ball travels two legs, and each must be free of balls other than the target.
        if (!balls_.IsClear(cue_, point, target) || !balls_.IsClear(point, position, target)) continue;
        tacticNode node{{.target = target, .pocket = -1}, reflection, point};
        // A fool shot skips the adjustment and goes out with the plain mirror point.
        if ((fool_ || finder_.AdjustHitDataRF(shot_, node)) && OfferSafety(node)) return true;
      }
    }
    return false;
  }

  bool OfferSafety(const tacticNode& node) { return Offer(node, TacticKind::Hit, true); }

  // result_ is overwritten even when the filter then refuses, so it counts only after a stage has
  // returned true. A safety's pocket of -1 turns into 255, which is kNone. An empty filter accepts
  // every shot.
  bool Offer(const tacticNode& node, TacticKind kind, bool safety = false) {
    result_ = {.aim = node.aim,
               .target = static_cast<std::uint8_t>(node.target),
               .bank = node.IsBank(),
               .safety = safety,
               .fool = fool_,
               .kind = kind,
               .pocket = static_cast<std::uint8_t>(node.pocket)};
    return !filter_ || filter_(result_);
  }

  ShotFinder& finder_;
  const ShotContext& shot_;
  const ShotFilter& filter_;
  const bool fool_;
  const BallLayout balls_;
  const HEROVECTOR3 cue_;
  tacticNodeBackOff backOff_;
  tacticResult result_;
};

std::optional<tacticResult> ShotFinder::GetAIAimerPos(const ShotContext& shot, unsigned combo,
                                                      const ShotFilter& filter) {
  const bool tired = param_.MaxComboToFool != 0 && combo >= param_.MaxComboToFool;
  // With a SmartRate of 900, rolls from 900 up make a fool shot, about one in ten. A tired robot
  // does not roll at all, so the dice sequence depends on the combo.
  const bool fool = tired || dice_.Below(CHeroAIParam::kFullRate) >= param_.SmartRate;
  return Search(*this, shot, fool, filter).Run();
}

}  // namespace HERO_ZONE
