#include <numeric>

#include "physics/table/Table.h"

namespace KQBASE {
namespace {

// A landing on the bed that is faster than this sounds like a cushion.
constexpr CDNumber kAudibleLanding(0.285F);

}  // namespace

bool Table::Next() {
  if (IsStopped()) return false;
  step_ = {};
  CBallSet set = CBallSet::OnPool(Balls());
  stepper_.NextAllInternal(set, kDefaultStep);
  return true;
}

void Table::OnCollBall(int who, int whom, CDNumber speed) {
  CountingEvent::OnCollBall(who, whom, speed);
  ++step_.ballContacts;
  step_.strongestBall = std::max(step_.strongestBall, speed);
}

void Table::OnCollBoundary(int /*ball*/, int /*cushion*/, CDNumber speed) {
  ++step_.cushionContacts;
  step_.strongestCushion = std::max(step_.strongestCushion, speed);
}

void Table::OnCollSlate(int /*ball*/, CDNumber speed) {
  if (speed > kAudibleLanding) ++step_.cushionContacts;
  step_.strongestBed = std::max(step_.strongestBed, speed);
}

void Table::OnBallInHole(int ball, int pocket) {
  CountingEvent::OnBallInHole(ball, pocket);
  balls_[ball].pocket = static_cast<std::int8_t>(pocket);
  pocketedInShot_.push_back(ball);
  lastBallInPocket_[pocket] = ball;
  ++step_.pocketCounts[pocket];
}

void Table::OnBallDropFloor(int ball) {
  CountingEvent::OnBallDropFloor(ball);
  ++step_.floorCount;
}

void Table::PreMoveBall(int index, CDNumber dt) {
  CPoolBall& ball = balls_[index];
  if (ball.spin != Vector3{}) ball.orientation.Rotate(ball.spin * dt);
}

int Table::StepReport::PocketedCount() const { return std::accumulate(pocketCounts.begin(), pocketCounts.end(), 0); }

void Table::GetSoundInfo(int* ballContacts, int* cushionContacts, int* pocketed) const {
  *ballContacts = step_.ballContacts;
  *cushionContacts = step_.cushionContacts;
  *pocketed = step_.PocketedCount();
}

void Table::GetSoundInfoEx(float* ball, float* cushion, int* pocketed, float* bed) const {
  *ball = field_.ToView(step_.strongestBall);
  *cushion = field_.ToView(step_.strongestCushion);
  *pocketed = step_.PocketedCount() > 0;
  *bed = field_.ToView(step_.strongestBed);
}

void Table::GetHoleBallInfo(int* destination, unsigned count) const {
  std::copy_n(step_.pocketCounts.begin(), std::min<std::size_t>(count, kPocketCount), destination);
}

int Table::GetHoleBallRecentIndex(int pocket) const {
  return pocket >= 0 && pocket < kPocketCount ? lastBallInPocket_[pocket] : 0;
}

int Table::GetBallInHoleCount(int pocket) const {
  int count = 0;
  for (int ball = 0; pocket != kNoPocket && ball < GetBallCount(); ++ball) count += GetBallInWhichHole(ball) == pocket;
  return count;
}

int Table::GetBallInWhichHole(int ball) const {
  return Balls().Has(ball) && balls_[ball].status == BallStatus::InPocket ? balls_[ball].pocket : kNoPocket;
}

int Table::GetLastHoleBalls(char* buffer, int length) const {
  if (!buffer) return length == 0 ? pocketedInShot_.size() : 0;
  const int count = std::clamp(length, 0, pocketedInShot_.size());
  std::copy_n(pocketedInShot_.begin(), count, buffer);
  return count;
}

}  // namespace KQBASE
