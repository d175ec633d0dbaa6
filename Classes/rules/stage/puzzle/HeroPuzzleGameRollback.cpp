// The items, taking a shot back, and undo and redo.

#include <algorithm>

#include "rules/stage/puzzle/HeroPuzzleGame.h"

namespace HERO_ZONE {

using StorageState = CHeroNewPuzzleStorage::State;

bool HeroPuzzleGame::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  if (seat != kPlayerSeat || !IsPlaying()) return false;
  if (item.type == HeroItemType::ExtraChance) {
    return item.parameter == 0 && status_.state == HeroPuzzleState::Playing && data_.extraCuesUsed == 0;
  }
  // A take-back is also open after Failed, since it needs only a stored shot. The replayed kind is
  // accepted only while a record is being played, by the checker or by RedoSteps.
  if (item.type != HeroItemType::Rollback || !HasRollbacksLeft()) return false;
  if (item.parameter == kRollbackTakeBack) return IsCanRollback();
  if (item.parameter == kRollbackGiveUp) return status_.state == HeroPuzzleState::Failed;
  return item.parameter == kRollbackReplayed && IsStopped() && (IsCheckMode() || replaying_);
}

bool HeroPuzzleGame::OnUseItem(const HeroCheckNode& node) {
  if (node.item.type == HeroItemType::Rollback) {
    UseRollbackItem(node);
  } else {
    ++data_.extraCuesUsed;
    ++status_.cuesLeft;
    RecordAside(node);
  }
  redoNodes_.clear();
  return true;
}

// A take-back erases its shot from the record, where AfterRollback leaves only a kRollbackReplayed
// item. When that item is played later there is no shot to undo, so it skips Rollback but still
// counts as a use and moves the seed on in the same way.
void HeroPuzzleGame::UseRollbackItem(const HeroCheckNode& node) {
  ++data_.rollbacksUsed;
  if (node.item.parameter == kRollbackGiveUp) {
    RecordAside(node);
    status_.state = HeroPuzzleState::Lost;
    EndGame();
    OnEndGameInternal();
    return;
  }
  if (node.item.parameter == kRollbackTakeBack) Rollback();
  AfterRollback();
}

CHeroNewPuzzleStorage HeroPuzzleGame::Store(const HeroCheckHitNode& hit) const {
  // The first call only asks for the size, the second fills the buffer.
  const unsigned size = mechanisms_.SaveState(nullptr, 0);
  wire::Bytes states(size);
  mechanisms_.SaveState(states.data(), size);
  return {hit, StorageState::Stored, 0, status_, seed_, stageScore_, rules::PackBalls(*table_), std::move(states)};
}

const CHeroNewPuzzleStorage* HeroPuzzleGame::GetLastHitParam() const {
  return storage_.state == StorageState::RolledBack ? &storage_ : nullptr;
}

void HeroPuzzleGame::Rollback() {
  storage_.state = StorageState::RolledBack;
  // Counted back rather than restored, so that a cue bought since the shot is kept.
  const std::uint32_t cuesLeft = status_.cuesLeft + storage_.cuesCharged;
  // With 5 cues before the shot, 1 charged for it and 2 for a foul, 2 are left. One bought since
  // makes 3, and adding the 3 charged gives 6. The whole progress is copied first, so cuesLeft has
  // to be set after it.
  status_ = storage_.progress;
  status_.cuesLeft = cuesLeft;
  seed_ = storage_.seed;
  stageScore_ = storage_.stageScore;
  rules::RestoreBalls(*table_, storage_.balls);
  rules::RestoreShot(*table_, storage_.hit.shot);
  mechanisms_.RestoreState(storage_.mechanisms.data(), static_cast<unsigned>(storage_.mechanisms.size()));
  RefreshTrackFlag();
  EraseLastShot();
}

// What led up to the shot still holds and becomes pending again. Items used since stay in the record.
void HeroPuzzleGame::EraseLastShot() {
  HeroNodeList& nodes = record_.nodes;
  const auto first = FindLastShot(nodes, true);
  const auto hit = FindLastHit(nodes);
  ForgetLastHit();
  restTicks_ = 0;
  pendingPlacement_.Release();
  // Ticks and placement are read out before the erase. For Tick 120, Cue, Hit, restTicks_ becomes
  // 120 and the Cue node is pending again, while ticks counted after the shot are dropped.
  for (auto node = first; node != hit; ++node) {
    if ((*node)->kind == HeroNodeKind::Tick) restTicks_ += (*node)->count;
    if ((*node)->kind == HeroNodeKind::Cue) pendingPlacement_ = *node;
  }
  if (hit != nodes.end()) nodes.erase(first, hit + 1);
}

void HeroPuzzleGame::AfterRollback() {
  // The next attempt gets a new seed instead of repeating the one taken back.
  seed_ = SeedAfter(seed_);
  RecordAside(HeroCheckNode::Item(kPlayerSeat, HeroItemType::Rollback, kRollbackReplayed));
  OnNextShot();
}

bool HeroPuzzleGame::Undo() {
  if (!IsCanUndo()) return false;
  HeroNodeList steps = record_.nodes;
  // A hit goes together with the nodes that led up to it, anything else alone.
  const auto last = steps.back()->kind == HeroNodeKind::Hit ? FindLastShot(steps, true) : steps.end() - 1;
  HeroNodeList undone(last, steps.end());
  undone.insert(undone.end(), redoNodes_.begin(), redoNodes_.end());
  steps.erase(last, steps.end());
  if (!RedoSteps(steps)) return false;
  // Set only after the replay, because Strike and OnUseItem clear redoNodes_ on the way.
  redoNodes_ = std::move(undone);
  return true;
}

bool HeroPuzzleGame::Redo() {
  if (!IsCanRedo() || !IsStopped()) return false;
  HeroNodeList later = redoNodes_;
  // A leading Tick is applied with the node after it: Tick, Hit, Hit redoes the first two and
  // keeps the last Hit. The iterators point into the copy, since the replay clears redoNodes_.
  const auto end = later.begin() + (later.front()->kind == HeroNodeKind::Tick && later.size() > 1 ? 2 : 1);
  if (!RedoSteps({later.begin(), end})) return false;
  redoNodes_.assign(end, later.end());
  return true;
}

bool HeroPuzzleGame::RedoSteps(const HeroNodeList& steps) {
  replaying_ = true;
  // Stops at the first node that is refused.
  const bool applied = std::ranges::all_of(steps, [&](const CHeroCheckNodeRef& node) { return StepAtRollBack(*node); });
  replaying_ = false;
  return applied;
}

bool HeroPuzzleGame::StepAtRollBack(const HeroCheckNode& node) {
  if (node.kind == HeroNodeKind::Start) return NewGame(record_.head.seed);
  if (node.kind == HeroNodeKind::Tick) return OnSkipTick(node.count, node.running);
  return Step(node) && (node.kind != HeroNodeKind::Hit || RunTillStop() != HeroRunResult::Idle);
}

}  // namespace HERO_ZONE
