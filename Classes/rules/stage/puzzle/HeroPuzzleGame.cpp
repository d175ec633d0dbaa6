/*
 * Takes a fixed layout from loading through each shot to a verdict. A hit enters at OnStep, Strike
 * charges and records it, and OnStop judges the resting table, then ends the stage or readies the
 * next shot. data_ keeps the layout bytes so that a new game can put the same balls down again.
 * restTicks_ gathers the time in which only tracks moved and must reach the record ahead of the
 * next hit.
 */
#include "rules/stage/puzzle/HeroPuzzleGame.h"

#include <algorithm>

namespace HERO_ZONE {
namespace {

// An hour. Each tick of a record is simulated, so a forged count could keep the checker busy for days.
constexpr unsigned kLongestRest = 60 * 60 * 60;

}  // namespace

void HeroPuzzleGame::OnReset() {
  HeroRecordedLogic::OnReset();
  if (table_) table_->SetMechanism(nullptr, 0);
  mechanisms_.Clear();
  data_ = {};
  status_ = {};
  storage_ = {};
  lastError_.clear();
  redoNodes_.clear();
}

void HeroPuzzleGame::OnResetStatus(bool full) {
  HeroRecordedLogic::OnResetStatus(full);
  status_ = {.cuesLeft = static_cast<std::uint32_t>(data_.totalCues),
             .targetsLeft = data_.CountOf(HeroBallRole::Target)};
  // The use counts sit in data_ beside the loaded stage, so the fresh status_ does not clear them.
  data_.extraCuesUsed = 0;
  data_.rollbacksUsed = 0;
  restTicks_ = 0;
  storage_ = {};
  redoNodes_.clear();
}

bool HeroPuzzleGame::OnLoad(const tinyxml2::XMLElement* stage, const char* folder) {
  const auto* method = stage_xml::Child(stage, "method");
  if (!table_ || !LoadIdentity(stage) || !data_.ReadMethod(method, lastError_)) return false;
  const std::string layout = ReadLayout(stage_xml::Text(method, "path"), folder);
  if (layout.empty() || layout.size() > CHeroNewPuzzleData::kMaxLayoutSize) return false;
  data_.layout.assign(layout.begin(), layout.end());
  if (!LoadLayout(nullptr)) return false;
  // The cue ball check, the roles and the extras need the balls on the table, so the verdict is
  // taken before Reset.
  const bool loaded = table_->IsBallOnPool(kCueBall) && data_.AssignRoles(*table_, lastError_) && OnLoadExtras(stage);
  table_->Reset();
  return loaded;
}

bool HeroPuzzleGame::LoadLayout(std::int32_t* seed) {
  return table_->LoadBalls(data_.layout.data(), static_cast<unsigned>(data_.layout.size()), seed);
}

bool HeroPuzzleGame::OnNewGame() {
  if (!LoadLayout(&seed_)) return false;
  mechanisms_.ResetStatus();
  RefreshTrackFlag();
  RecordStart(kPlayerSeat);
  OnNextShot();
  return true;
}

int HeroPuzzleGame::GetBallCount(HeroBallRole role) const {
  int count = 0;
  for (int ball = 1; ball < kPoolBallCount; ++ball) {
    count += GetBallType(ball) == role && (table_->IsBallOnPool(ball) || mechanisms_.IsVirtualOnPool(ball));
  }
  return count;
}

bool HeroPuzzleGame::OnPreNext() {
  if (status_.state != HeroPuzzleState::Playing) return false;
  if (trackRunning_ && table_->IsStopped()) ++restTicks_;
  return true;
}

bool HeroPuzzleGame::OnSkipTick(unsigned count, bool running) {
  if (running || count > kLongestRest || !IsStopped() || status_.state != HeroPuzzleState::Playing) return false;
  // With no track moving there is nothing to simulate, and the node still passes.
  for (; count > 0 && trackRunning_; --count) RunNext();
  return true;
}

void HeroPuzzleGame::TryAddTickNode() {
  const std::uint32_t ticks = std::exchange(restTicks_, 0);
  if (ticks > 0 && !IsCheckMode()) record_.nodes.emplace_back(HeroCheckNode::Tick(ticks, false));
}

bool HeroPuzzleGame::OnStep(const HeroCheckNode& node) {
  if (status_.state != HeroPuzzleState::Playing) return false;
  return node.kind == HeroNodeKind::Hit ? Strike(node) : OnIsFreeBall(false) && DoStep(kPlayerSeat, node);
}

bool HeroPuzzleGame::Strike(const HeroCheckNode& node) {
  // The snapshot must precede DoStep, but it replaces storage_ only once the step is accepted, so
  // a refused shot leaves the earlier one open to rollback.
  CHeroNewPuzzleStorage before = IsCheckMode() ? CHeroNewPuzzleStorage{} : Store(node.hit);
  if (!DoStep(kPlayerSeat, node)) return false;
  storage_ = std::move(before);
  ChargeCues(1);
  TryAddTickNode();
  RecordHit(node);
  redoNodes_.clear();
  return true;
}

// Books only what was really taken: with 2 cues left, a charge of 3 leaves 0 and adds 2 to
// cuesCharged, which Rollback later gives back.
void HeroPuzzleGame::ChargeCues(std::uint32_t cues) {
  const std::uint32_t taken = std::min(cues, status_.cuesLeft);
  status_.cuesLeft -= taken;
  storage_.cuesCharged += taken;
}

HeroRunResult HeroPuzzleGame::OnStop() {
  using enum HeroPuzzleState;
  const HeroBallList pocketed = rules::PottedBalls(*table_);
  Handle(*table_->GetPoolInfo(), pocketed);
  TakeLostCueBallInHand();
  ModifyLastHitNode();
  RefreshTrackFlag();
  // Spending the last cue on the last target is no failure. Failed alone does not end the stage,
  // which leaves room for a rollback.
  if (status_.cuesLeft == 0 && status_.targetsLeft > 0) status_.state = Failed;
  OnShotJudged(pocketed);
  if (status_.state == Lost || OnIsWinner()) {
    EndGame();
    return HeroRunResult::StageOver;
  }
  OnNextShot();
  return HeroRunResult::Continue;
}

}  // namespace HERO_ZONE
