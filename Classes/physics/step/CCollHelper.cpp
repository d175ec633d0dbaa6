/*
 * Keeps the contacts predicted within a step, in one list for balls and one for mechanisms.
 * `Reset` has to come first, as it makes room for the mechanism entries. Times count from now, so
 * `TimePassed` must follow whenever the step advances. The lists are unsorted and searched for the
 * earliest entry on demand, so the order of pushes and removals decides ties.
 */
#include "physics/step/CCollHelper.h"

#include <algorithm>

namespace KQBASE {
namespace {

// One entry for each pair of balls and one more for each ball: 3 balls give 3 + 3 = 6.
std::size_t BallEntryCapacity(std::size_t ballCount) { return ballCount * (ballCount + 1) / 2; }

void ReplaceByLast(std::vector<CollInfo>& entries, CollInfo& entry) {
  entry = entries.back();
  entries.pop_back();
}

void RemoveIf(std::vector<CollInfo>& entries, auto matches) {
  for (std::size_t i = 0; i < entries.size();) {
    if (matches(entries[i])) {
      // The index stays, because the former last entry now stands here and is still to be tested.
      ReplaceByLast(entries, entries[i]);
    } else {
      ++i;
    }
  }
}

}  // namespace

CCollHelper::CCollHelper(int ballCount) : ballCount_(static_cast<std::size_t>(ballCount)) {
  ballEntries_.reserve(BallEntryCapacity(ballCount_));
}

void CCollHelper::Reset(unsigned mechanismCount) {
  tested_ = {};
  lastPair_ = kNoPair;
  ballEntries_.clear();
  mechanismEntries_.clear();
  mechanismCapacity_ = ballCount_ * mechanismCount;
  mechanismEntries_.reserve(mechanismCapacity_);
}

// Symmetric, so 2 with 5 equals 5 with 2. Subtracting `kBed` shifts the lowest code to 0, so a key
// with a ball in it is never negative and cannot equal `kNoPair`.
int CCollHelper::PairKey(int a, int b) {
  return std::max(a, b) * (kMaxBallCount - CollInfo::kBed) + std::min(a, b) - CollInfo::kBed;
}

bool CCollHelper::TryFlagHasColled(int who, int whom) {
  if (lastPair_ != kNoPair) return PairKey(who, whom) != lastPair_;
  if (who < 0 || whom < 0) return true;
  // Balls 5 and 2 share bit 5 of `tested_[2]`, whichever is named first.
  std::uint32_t& tested = tested_[std::min(who, whom)];
  const std::uint32_t partner = 1U << std::max(who, whom);
  const bool isNew = (tested & partner) == 0;
  tested |= partner;
  return isNew;
}

// Two negative codes lift the restriction, and the bits in `tested_` count again.
void CCollHelper::WhoAndWhomColledOnly(int who, int whom) {
  lastPair_ = who < 0 && whom < 0 ? kNoPair : PairKey(who, whom);
}

void CCollHelper::PushCollInfo(CDNumber time, int who, int whom, int part) {
  if (ballEntries_.size() == BallEntryCapacity(ballCount_)) return;
  ballEntries_.push_back(
      {time, static_cast<std::int8_t>(who), static_cast<std::int8_t>(whom), static_cast<std::int16_t>(part)});
}

void CCollHelper::PushCollInfo(CDNumber time, int who, CPoolMechanism* mechanism) {
  if (mechanismEntries_.size() == mechanismCapacity_) return;
  mechanismEntries_.push_back({.time = time, .who = static_cast<std::int8_t>(who), .mechanism = mechanism});
}

void CCollHelper::DelCollInfoByBallIndex(int ball) {
  RemoveIf(ballEntries_, [&](const CollInfo& entry) { return entry.who == ball || entry.whom == ball; });
  RemoveIf(mechanismEntries_, [&](const CollInfo& entry) { return entry.who == ball; });
}

void CCollHelper::DelCollInfoByMechanism(int who, const CPoolMechanism* mechanism) {
  const auto found = std::ranges::find_if(
      mechanismEntries_, [&](const CollInfo& entry) { return entry.who == who && entry.mechanism == mechanism; });
  if (found != mechanismEntries_.end()) ReplaceByLast(mechanismEntries_, *found);
}

void CCollHelper::DelCollInfoZero() {
  const auto takesNoTime = [](const CollInfo& entry) { return entry.time <= kZero; };
  RemoveIf(ballEntries_, takesNoTime);
  RemoveIf(mechanismEntries_, takesNoTime);
}

void CCollHelper::TimePassed(CDNumber time) {
  for (CollInfo& entry : ballEntries_) entry.time -= time;
  for (CollInfo& entry : mechanismEntries_) entry.time -= time;
}

CollInfo CCollHelper::GetFirstCollInfo() const {
  const CollInfo* first = nullptr;
  for (const auto* entries : {&mechanismEntries_, &ballEntries_}) {
    for (const CollInfo& entry : *entries) {
      // Strictly less keeps the entry that was found first on a tie, which puts mechanisms ahead.
      if (!first || entry.time < first->time) first = &entry;
    }
  }
  return first ? *first : CollInfo{};
}

const CollInfo* CCollHelper::GetMechanismCollInfo(std::size_t index) const {
  return index < mechanismEntries_.size() ? &mechanismEntries_[index] : nullptr;
}

}  // namespace KQBASE
