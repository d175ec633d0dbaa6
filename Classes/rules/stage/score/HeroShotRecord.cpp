/*
 * Packs the number runs of one shot into a first length and a string of bits, and unpacks them
 * again.
 */
#include "rules/stage/score/HeroShotRecord.h"

#include "physics/TableSizes.h"

namespace HERO_ZONE {
namespace {

constexpr int kLastBall = kPoolBallCount - 1;
constexpr std::uint32_t kShortestRun = 2;

}  // namespace

// A 0 drops the length back to 2 for the next run, and a second 0 in a row ends the list.
std::vector<std::uint32_t> HeroShotRecord::RunLengths() const {
  std::vector<std::uint32_t> lengths;
  std::uint32_t length = firstRunLength;
  for (int bit = 0; bit < kLastBall && length >= kShortestRun; ++bit) {
    if (runBits >> bit & 1) {
      lengths.push_back(length++);
    } else {
      length = length > kShortestRun ? kShortestRun : 0;
    }
  }
  return lengths;
}

// Needs a fresh record, as bits are added and not cleared. Balls 3, 4, 5, 9, 10 with no run before
// them give a first length of 2 and bits 0, 1 and 3, which read back as 2, 3, 2.
void HeroNumberRun::Follow(const HeroBallList& pocketed, HeroShotRecord& record) {
  int bit = 0;
  for (const int ball : pocketed) {
    const bool follows = lastBall != kCueBall && ball == lastBall % kLastBall + 1;
    lastBall = static_cast<std::uint8_t>(ball);
    if (!follows) {
      length = ball == kCueBall ? 0 : 1;
      continue;
    }
    ++length;
    if (bit == 0) {
      record.firstRunLength = length;
    } else if (length == kShortestRun) {
      ++bit;
    }
    record.runBits |= static_cast<std::uint16_t>(1U << bit++);
  }
}

}  // namespace HERO_ZONE
