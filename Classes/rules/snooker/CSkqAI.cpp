/*
 * Finds shots and cue ball places for the computer player at snooker, on top of the general
 * ShotFinder. CSkqAI supplies the snooker part through its overrides: which balls a group may play
 * at, which group follows a pot, how candidates are ordered and where the cue ball may go. Placing
 * runs through GetRandomCuePos, which drives a SpotHunt from quick random draws to slower sweeps
 * and stops at the first spot the table accepts. Baulk does the geometry for both the hunt and the
 * extra spots on the arc.
 */
#include "rules/snooker/CSkqAI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rules/snooker/SkqRecords.h"

namespace MPLOGIC_SKQ {
namespace {

using HERO_ZONE::Dice;
using HERO_ZONE::tacticNode;
using HERO_ZONE::tacticResult;

// Puts the higher ball number first, which among the colours is the more valuable one. Equal
// targets fall back to the nodes' own order.
struct tacticCompareByScore {
  bool operator()(const tacticNode& a, const tacticNode& b) const {
    return a.target != b.target ? a.target > b.target : a < b;
  }
};

struct tacticCompareByColor {
  bool operator()(const tacticNode& a, const tacticNode& b) const {
    return IsColour(a.target) != IsColour(b.target) ? IsColour(a.target) : a < b;
  }
};

struct tacticCompareByMin {
  int lowestColour;

  bool operator()(const tacticNode& a, const tacticNode& b) const {
    return (a.target == lowestColour) != (b.target == lowestColour) ? a.target == lowestColour : a < b;
  }
};

bool HasReds(const CPoolBase& table) { return rules::CountOnTable(table, kFirstRed, rules::kLastRed) > 0; }

// Past the last ball when no colour is left.
int LowestColour(const CPoolBase& table) {
  int ball = kFirstColour;
  while (ball <= kSnookerBlack && !table.IsBallOnPool(ball)) ++ball;
  return ball;
}

// The D, less a margin. 90 to 270 degrees run over its arc.
struct Baulk {
  // The centre moves back by one margin and the radius shrinks by two, so the deepest point,
  // baulkX - margin - (dRadius - 2 * margin), still lies one margin inside the real arc.
  explicit Baulk(const SnookerMarkings& marks)
      : lineX(marks.baulkX - marks.margin), radius(marks.dRadius - 2 * marks.margin) {}

  SKQVECTOR2 At(float distance, float degrees) const {
    const float angle = degrees * HERO_ZONE::kRadiansPerDegree;
    // Rounding can leave the cosine at 90 or 270 degrees a hair above zero; the min keeps such a
    // point from slipping in front of the line.
    return {lineX + std::min(distance * std::cos(angle), 0.0f), distance * std::sin(angle)};
  }

  float lineX;
  float radius;
};

// Ever more thorough searches for a free spot, each leaving the last one tried in `spot`.
class SpotHunt {
 public:
  SpotHunt(const AIPoolParam& pool, CPoolBase& table, const Dice& dice, SKQVECTOR2& spot)
      : pool_(pool),
        table_(table),
        dice_(dice),
        spot_(spot),
        margin_(SnookerMarkings(pool).margin),
        baulk_(SnookerMarkings(pool)),
        depth_(pool.length / 2 + baulk_.lineX - pool.radius - margin_),
        ringStep_(SKQVECTOR2{pool.width / 2 - pool.radius - margin_, depth_}.Length() / kRings) {}

  // Gives up after 129 draws. That does not prove the D full, which is why the grid follows.
  bool AtRandomInD() {
    for (int draw = 0; draw <= kDistanceSteps; ++draw) {
      const float distance = dice_.Between(0, kDistanceSteps) / kDistanceSteps * baulk_.radius;
      if (Try(baulk_.At(distance, dice_.Between(90, 270)), false)) return true;
    }
    return false;
  }

  // Walks a quarter circle of grid points outward from the middle of the line and tries each with
  // its mirror image. The bound compares whole numbers, so row 0 runs to column 80, row 48 to
  // column 64 and row 80 has column 0 alone.
  bool OnGridInD() {
    const float step = baulk_.radius / kGridRows;
    for (int row = 0; row <= kGridRows; ++row) {
      for (int column = 0; row * row + column * column <= kGridRows * kGridRows; ++column) {
        const SKQVECTOR2 spot{baulk_.lineX - static_cast<float>(column) * step, static_cast<float>(row) * step};
        if (Try(spot, false) || Try({spot.x, -spot.y}, false)) return true;
      }
    }
    return false;
  }

  // Starts at the ring nearest the D's radius, since the grid has covered the inside. A half
  // circle of radius `ring` steps is ring * pi steps long, so ring 100 gets 314 gaps and its
  // points lie about one step apart.
  bool OnRingsAroundD() {
    for (int ring = static_cast<int>(baulk_.radius / ringStep_ + 0.5f); ring <= kRings; ++ring) {
      const int gaps = static_cast<int>(static_cast<float>(ring) * std::numbers::pi_v<float>);
      for (int i = 0; i <= gaps; ++i) {
        const float degrees = 90 + 180 * static_cast<float>(i) / static_cast<float>(gaps);
        if (Try(baulk_.At(static_cast<float>(ring) * ringStep_, degrees), true)) return true;
      }
    }
    return false;
  }

  void AtRandomInBaulk() {
    const int lastColumn = static_cast<int>(depth_ / ringStep_);
    const int lastRow = static_cast<int>(pool_.width - 2 * pool_.radius - margin_ / ringStep_);
    while (!Try({baulk_.lineX - dice_.Between(0, lastColumn) * ringStep_,
                 dice_.Between(0, lastRow) * ringStep_ - pool_.width / 2},
                true)) {
    }
  }

 private:
  static constexpr int kDistanceSteps = 128;
  static constexpr int kGridRows = 80;
  static constexpr int kRings = 256;

  bool Try(const SKQVECTOR2& spot, bool anywhere) {
    spot_ = spot;
    return rules::TryPlaceCueBall(table_, spot.x, spot.y, anywhere);
  }

  const AIPoolParam& pool_;
  CPoolBase& table_;
  const Dice& dice_;
  SKQVECTOR2& spot_;
  // Keep this order of declaration: depth_ is computed from margin_ and baulk_, and ringStep_ from
  // margin_ and depth_. The last ring reaches as far as the corner of the area behind the line.
  const float margin_;
  const Baulk baulk_;
  const float depth_;  // of the bed behind the line
  const float ringStep_;
};

}  // namespace

bool GetRandomCuePos(const AIPoolParam& pool, CPoolBase& table, const Dice& dice, SKQVECTOR2& spot) {
  SpotHunt hunt(pool, table, dice, spot);
  if (hunt.AtRandomInD() || hunt.OnGridInD()) return true;
  if (!hunt.OnRingsAroundD()) hunt.AtRandomInBaulk();
  return false;
}

CSkqAI::CSkqAI()
    : ShotFinder({kSnookerViewSize.length, kSnookerViewSize.width, kSnookerViewSize.ballRadius, 1},
                 {.samePoint = 0.0001f, .minBehindDistance = 0.0001f, .thinLineInset = 1}, Dice::Module(),
                 Dice::Module()) {}

// The filter turns down results whose aim was used before, but keeps them aside. Aims are compared
// by exact x and y, so one that differs in the last bit counts as new.
std::optional<tacticResult> CSkqAI::GetAIAimerPos(const HERO_ZONE::ShotContext& shot, unsigned combo,
                                                  const AimSet& earlierAims) {
  std::vector<tacticResult> skipped;
  const auto found = ShotFinder::GetAIAimerPos(shot, combo, [&](const tacticResult& result) {
    if (!earlierAims.contains(result.aim)) return true;
    skipped.push_back(result);
    return false;
  });
  // With nothing found and nothing skipped, the empty result goes back; this test also keeps Below
  // from being asked for an index into an empty list.
  return found || skipped.empty() ? found : skipped[GetDice().Below(static_cast<int>(skipped.size()))];
}

// The flag is ignored: the D is tried first in either case. The result of the hunt can be dropped
// because the spot is filled in both ways.
SKQVECTOR2 CSkqAI::PlaceAtRandom(CPoolBase& table, bool) const {
  SKQVECTOR2 spot;
  GetRandomCuePos(GetPoolParam(), table, GetPlaceDice(), spot);
  return spot;
}

// One ball while a colour is left. After the black has gone, the start is one past the black and
// the end is the black, which makes the range empty.
CSkqAI::BallRange CSkqAI::RangeOf(const CPoolBase& table, int group) const {
  if (group != kLowestColour) return ScoringRangeOf(group);
  const int lowest = LowestColour(table);
  return {lowest, std::min(lowest, kSnookerBlack)};
}

CSkqAI::BallRange CSkqAI::ScoringRangeOf(int group) const {
  return {group >= kColours ? kFirstColour : kFirstRed, group == kReds ? rules::kLastRed : kSnookerBlack};
}

// A pot of the last red still leads to kColours, and only the colour after it leads to
// kLowestColour. A free ball with no reds left stands in for the lowest colour, so that colour is
// still next. No value means the table is cleared.
std::optional<int> CSkqAI::GroupAfterPot(const CPoolBase& after, int group) const {
  if (group == kReds || (group == kFreeBall && HasReds(after))) return kColours;
  if (HasReds(after)) return kReds;
  return LowestColour(after) <= kSnookerBlack ? std::optional<int>(kLowestColour) : std::nullopt;
}

// For a free ball, colours go first while there are reds, because they are what the free ball
// adds; without reds, the lowest colour goes first.
void CSkqAI::SortCandidates(const CPoolBase& table, int group, std::vector<tacticNode>& nodes) const {
  if (group == kColours)
    std::stable_sort(nodes.begin(), nodes.end(), tacticCompareByScore{});
  else if (group != kFreeBall)
    ShotFinder::SortCandidates(table, group, nodes);
  else if (HasReds(table))
    std::stable_sort(nodes.begin(), nodes.end(), tacticCompareByColor{});
  else
    std::stable_sort(nodes.begin(), nodes.end(), tacticCompareByMin{LowestColour(table)});
}

CSkqAI::PlacementArea CSkqAI::Area() const {
  const SnookerMarkings marks(GetPoolParam());
  return {.lineX = Baulk(marks).lineX, .sideLimit = Baulk(marks).radius, .frontX = marks.baulkX};
}

// The stretch of the D's arc from which the cut is at most 60 degrees, from its middle outward.
std::vector<SKQVECTOR2> CSkqAI::ExtraSpots(const SKQVECTOR2& target, const SKQVECTOR2& pocket) const {
  constexpr int kSteps = 40;
  const Baulk baulk{SnookerMarkings(GetPoolParam())};
  const auto isEasy = [&](float degrees) {
    // A straight shot has cosine -1 at the target ball, and a cut of 60 degrees has -0.5.
    return HERO_ZONE::CutCosine(target, baulk.At(baulk.radius, degrees), pocket) <= -0.5f;
  };
  float low = 90;
  while (low <= 270 && !isEasy(low)) ++low;
  if (low > 270) return {};
  // Grows in whole degrees until the first one that is too thin, so only the first unbroken
  // stretch counts. If 120 to 180 are easy, low is 120 and high is 180.
  float high = low;
  while (high < 270 && isEasy(high + 1)) ++high;

  std::vector<SKQVECTOR2> spots;
  for (const float degrees : HERO_ZONE::ScanFromMiddle(low, high, kSteps))
    spots.push_back(baulk.At(baulk.radius, degrees));
  return spots;
}

}  // namespace MPLOGIC_SKQ
