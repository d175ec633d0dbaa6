/*
 * Finds places for up to two absent balls by counting the balls in play in six regions and giving
 * each absent ball a region of its own, the emptiest first. AnnounceShadowBalls builds Regions
 * once, before it moves a ball, then draws places in the chosen region until the table accepts
 * one. The random choices advance the caller's seed, so the same table and seed lead to the same
 * places only while the order of draws stays as it is.
 */
#include "rules/stage/rack/ShadowBalls.h"

#include <algorithm>

#include "rules/stage/logic/HeroDraw.h"
#include "rules/stage/score/Int64Float.h"

namespace HERO_ZONE {
namespace {

// Regions 0 to 2 lie at y >= 0 from left to right, and 3 to 5 below them.
constexpr int kColumns = 3;
constexpr int kRegions = 2 * kColumns;
constexpr int kPlaces = 1024;  // along each side of a region

struct Span {
  Int64Float low;
  Int64Float high;

  // The remainder runs from 0 to 1023 and is divided by 1023, so both ends can come up: 0 gives
  // low, 1023 gives high.
  float Draw(std::int32_t* seed) const {
    return (low + (high - low) * Int64Float(NCLIB::NcRand(seed) % kPlaces) / Int64Float(kPlaces - 1)).ToFloat();
  }
};

class Regions {
 public:
  explicit Regions(const CHeroPoolBase& holder) {
    const auto view = [](float stageValue) { return Int64Float(stageValue * CHeroPoolBase::Scale()); };
    radius_ = view(holder.StageSize().ballRadius);
    const Int64Float length = view(holder.StageSize().length);
    const Int64Float margin = radius_ * Int64Float(2);
    sixth_ = length / Int64Float(6);
    edgeX_ = length / Int64Float(2) - margin;
    edgeY_ = view(holder.StageSize().width) / Int64Float(2) - margin;
    for (int ball = 0; ball < kPoolBallCount; ++ball) {
      if (holder.Table()->IsBallOnPool(ball)) ++counts_[RegionOf(holder.Table()->BallPoint(ball))];
    }
  }

  // A region is given out only once.
  int TakeEmptiest(std::int32_t* seed) {
    const int fewest = std::ranges::min(counts_);
    std::vector<int> emptiest;
    for (int region = 0; region < kRegions; ++region) {
      if (counts_[region] == fewest) emptiest.push_back(region);
    }
    // A lone candidate uses no draw. With counts 3, 1, 4, 1, 2, 2 regions 1 and 3 tie and one is
    // drawn; the next call finds the other alone.
    const int region = emptiest.size() == 1 ? emptiest.front() : DrawOne(emptiest, seed);
    counts_[region] = kTaken;
    return region;
  }

  VectorF2 DrawPlace(int region, std::int32_t* seed) const {
    // Inner borders are drawn in by one radius, so balls in neighbouring regions cannot overlap.
    // Region 4 is column 1 of row 1, the lower middle.
    const Span columns[] = {
        {-edgeX_, -sixth_ - radius_}, {radius_ - sixth_, sixth_ - radius_}, {sixth_ + radius_, edgeX_}};
    const Span rows[] = {{radius_, edgeY_}, {-edgeY_, -radius_}};
    const float x = columns[region % kColumns].Draw(seed);
    return {x, rows[region / kColumns].Draw(seed)};
  }

 private:
  // Above any possible count, so a taken region is passed over while another is left.
  static constexpr int kTaken = kPoolBallCount + 1;

  int RegionOf(VectorF2 point) const {
    const Int64Float x(point.x);
    // Both borders belong to the middle column: x at -sixth_ or at sixth_ gives 1 + 0.
    const int column = (x >= -sixth_) + (x > sixth_);
    return Int64Float(point.y) >= Int64Float() ? column : kColumns + column;
  }

  Int64Float radius_;
  Int64Float sixth_;
  Int64Float edgeX_;
  Int64Float edgeY_;
  std::array<int, kRegions> counts_{};
};

VectorF2 MoveToFreePlace(CPoolBase& table, int ball, Regions& regions, std::int32_t* seed) {
  const int region = regions.TakeEmptiest(seed);
  while (true) {
    const VectorF2 place = regions.DrawPlace(region, seed);
    // The ball must lie at the place before IsBallPosValid can test it there.
    table.SetBallPos(ball, place.x, place.y);
    if (table.IsBallPosValid(ball)) return place;
  }
}

}  // namespace

HeroShadowBalls AnnounceShadowBalls(const CHeroPoolBase& holder, std::int32_t* seed) {
  CPoolBase& table = *holder.Table();
  Regions regions(holder);
  // Slots that no absent ball fills keep kNone.
  HeroShadowBalls shadows;
  auto slot = shadows.begin();
  for (int ball = 1; ball < kPoolBallCount && slot != shadows.end(); ++ball) {
    if (!table.IsBallOnPool(ball)) *slot++ = {ball, MoveToFreePlace(table, ball, regions, seed)};
  }
  return shadows;
}

}  // namespace HERO_ZONE
