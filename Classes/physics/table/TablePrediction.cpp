#include "physics/prediction/AimGuide.h"
#include "physics/stage/BallPlacer.h"
#include "physics/table/Table.h"

namespace KQBASE {

void Table::TryDirectCueHit(TryHitInfo* info, float power) const {
  const HitParamSp sp{.powerFactor = power};
  TryDirectCueHitSp(info, &sp);
}

void Table::TryDirectCueHitEx(TryHitInfoEx* info, float power) const {
  const HitParamSp sp{.powerFactor = power};
  TryDirectCueHitExSp(info, &sp);
}

void* Table::TryFirstColl(TryCollData* data, float power) const {
  const HitParamSp sp{.powerFactor = power};
  return TryFirstCollSp(data, &sp);
}

bool Table::CanPredict(TryRule rule) const {
  return IsNormalStopped() && rule <= HighestRule() && IsBallOnPool(kCueBall);
}

std::optional<BallCopies> Table::PreTryInit(const HitParamSp* sp) const {
  std::optional<BallCopies> copies = PreInitBalls(Balls());
  CPoolBallSimple& cueBall = (*copies)[kCueBall];
  cueBall.SetOnPool(true);
  cueBall.isMoving = true;
  if (!cue_.PreCueHit(field_, cueBall, sp)) copies.reset();
  return copies;
}

void Table::TryDirectCueHitSp(TryHitInfo* info, const HitParamSp* sp) const {
  TryHitResult& result = *info;
  result = {};
  auto copies = CanPredict(info->rule) ? PreTryInit(sp) : std::nullopt;
  if (!copies) return;
  result =
      TryDirectCueHitInternal(*copies, {.rule = info->rule, .stepBudget = info->stepBudget, .cushionsNotCounted = 1});
  if (result.verdict == TryVerdict::Foul) return;
  for (int i = 0; i < std::min<int>(info->ballCount, GetBallCount()); ++i) {
    info->balls[i].onTable = (*copies)[i].IsOnPool();
    if (info->balls[i].onTable) CopyBaseToTryBall(field_, (*copies)[i], info->balls[i]);
  }
}

void Table::TryDirectCueHitExSp(TryHitInfoEx* info, const HitParamSp* sp) const {
  TryHitResult& result = *info;
  result = {};
  if (!CanPredict(info->rule)) return;
  if (!info->privateTable) {
    if (auto copies = PreTryInit(sp)) result = TryDirectCueHitInternal(*copies, *info);
  } else if (info->privateTable->GetBallCount() == GetBallCount()) {
    result = TryOnPrivateTable(static_cast<Table&>(*info->privateTable), *info, sp);
  }
}

TryHitResult Table::TryDirectCueHitInternal(BallCopies& copies, const TryHitInfoForInput& input) const {
  CCollEventMethod1 balls(copies, GetBallCount(), 1);
  if (!HasMechanisms()) return DoDirectCueHitInternal(balls, input);

  CPoolStage stage;
  balls.SetPoolStage(&stage);
  CPoolMechanismHelperForTry placer(field_, balls);
  const StageLoan loan(*GetPoolStage(), *MechanismService(), stage, placer);
  stage.TrySetMovingTest();
  return DoDirectCueHitInternal(balls, input);
}

TryHitResult Table::TryOnPrivateTable(Table& table, const TryHitInfoForInput& input, const HitParamSp* sp) const {
  if (&table == this) return table.StrikeAndJudge(input, sp);
  table.CopyPoolTypeInternal(*this);
  table.CopyPoolDataInternal(*this);
  if (CPoolStage* stage = table.GetPoolStage()) stage->Clear();
  if (!HasMechanisms()) return table.StrikeAndJudge(input, sp);

  CPoolMechanismHelperForTry placer(table.field_, table);
  const StageLoan loan(*GetPoolStage(), *MechanismService(), *table.GetPoolStage(), placer);
  return table.StrikeAndJudge(input, sp);
}

TryHitResult Table::StrikeAndJudge(const TryHitInfoForInput& input, const HitParamSp* sp) {
  return DoCueHitSp(sp) ? DoDirectCueHitInternal(*this, input) : TryHitResult{};
}

Table* Table::CopyForSearch() const {
  if (HasMechanisms()) return nullptr;
  auto* copy = static_cast<Table*>(NewPool());
  copy->CopyPoolTypeInternal(*this);
  copy->CopyPoolDataInternal(*this);
  copy->lastBallInPocket_ = lastBallInPocket_;
  copy->pocketedInShot_ = pocketedInShot_;
  return copy;
}

void Table::CopyPoolDataInternal(const Table& other) {
  std::ranges::copy(other.OwnBalls(), balls_.begin());
  cue_ = other.cue_;
  isGameEnded_ = other.isGameEnded_;
  SetMovingCount(other.MovingCount());
}

void* Table::TryFirstCollSp(TryCollData* data, const HitParamSp* sp) const {
  const auto copies = PreTryInit(sp);
  auto* handle = copies ? new HandleForColl{.copies = *copies} : nullptr;
  TryNextColl(handle, data);
  return handle;
}

bool Table::TryNextColl(void* handle, TryCollData* data) const {
  auto* guide = static_cast<HandleForColl*>(handle);
  const bool canGoOn = guide && guide->tag == HandleForColl::kUsableTag && guide->copies[kCueBall].isMoving;
  if (canGoOn) {
    TryNextCollSmart(field_, *guide, GetBallCount(), *data);
  } else {
    InitBadTryCollData(field_, balls_[kCueBall], *data);
  }
  return canGoOn;
}

void Table::TryEndColl(void* handle) const { delete static_cast<HandleForColl*>(handle); }

}  // namespace KQBASE
