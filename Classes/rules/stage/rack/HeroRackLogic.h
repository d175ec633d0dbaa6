#pragma once

#include "rules/stage/logic/HeroScored.h"
#include "rules/stage/rack/HeroRackStatus.h"

namespace HERO_ZONE {

// The body of the lightning and the two endless modes. `StatusType` is a HeroRackStatus with a `Handle`.
template <class StatusType>
class HeroRackLogic : public HeroScored<HeroRecordedLogic> {
 public:
  const StatusType& Status() const { return status_; }

 protected:
  // The last shot was not a Rerack; `points` is what it scored.
  virtual HeroRunResult OnShotJudged(std::int64_t points) = 0;
  // The table was racked again because the cue ball was lost on the break.
  virtual void OnBreakRestarted() {}

  void OnResetStatus(bool full) override {
    HeroScored::OnResetStatus(full);
    status_ = {};
  }

  bool OnNewGame() override {
    if (!table_->ResetGameForEndLessMode(true, &seed_)) return false;
    RecordStart(kPlayerSeat);
    return true;
  }

  bool OnStep(const HeroCheckNode& node) override {
    if (!DoStep(kPlayerSeat, node)) return false;
    if (node.kind == HeroNodeKind::Hit) RecordHit(node);
    return true;
  }

  bool OnIsFreeBall(bool anywhere) const override { return status_.cueInHand && !(anywhere && status_.breakPending); }

  HeroRunResult OnStop() override {
    const HeroBallList pocketed = rules::PottedBalls(*table_);
    status_.Handle(*table_->GetPoolInfo(), pocketed);
    if (status_.lastResult == HeroShotResult::Rerack) return RestartBreak();
    TakeLostCueBallInHand();
    const std::int64_t points = status_.lastResult == HeroShotResult::Potted ? ScoreShot(pocketed) : 0;
    status_.luck = {};
    const HeroRunResult result = OnShotJudged(points);
    ModifyLastHitNode();
    return result;
  }

  void MakeLuckyEvent() {
    if (!status_.breakPending) status_.luck = DrawLuck(kLuckyAll, !table_->IsBallOnPool(kCueBall));
  }

  // Racks around the balls that are left.
  void Refill() {
    table_->ResetGameForEndLessMode(false, &seed_);
    status_.ballsLeft = HeroRackStatus::kFullRack;
  }

  StatusType status_;

 private:
  std::int64_t ScoreShot(const HeroBallList& pocketed) {
    std::int64_t points = ScorePots(static_cast<unsigned>(pocketed.size()), status_.shotsInRow, status_.shot.pots);
    for (const std::uint32_t length : status_.shot.RunLengths()) {
      points += static_cast<std::int64_t>(GetNumberScore(length));
    }
    return points + ScoreLuck(*table_, pocketed, status_.luck, status_.shot.pots);
  }

  // The same rack again. Of the lost break only the items stay in the record.
  HeroRunResult RestartBreak() {
    seed_ = static_cast<std::int32_t>(record_.head.seed);
    table_->ResetGameForEndLessMode(true, &seed_);
    std::erase_if(record_.nodes, [](const CHeroCheckNodeRef& node) {
      return node->kind != HeroNodeKind::Start && node->kind != HeroNodeKind::Item;
    });
    pendingPlacement_.Release();
    ForgetLastHit();
    OnBreakRestarted();
    return HeroRunResult::Continue;
  }
};

// The two endless modes: the game goes on while there are lives, and is racked again when one ball is left.
template <class StatusType>
class HeroLivesLogic : public HeroRackLogic<StatusType> {
 protected:
  bool OnStep(const HeroCheckNode& node) override {
    return this->status_.livesLeft > 0 && HeroRackLogic<StatusType>::OnStep(node);
  }

  void Continue() {
    if (this->status_.ballsLeft < 2) this->Refill();
    this->MakeLuckyEvent();
  }
};

}  // namespace HERO_ZONE
