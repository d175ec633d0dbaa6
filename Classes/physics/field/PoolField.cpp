/*
 * Builds a pool table in table units from the size at which it is shown and a type number.
 * MakePoolField scales the bed, derives its constants, cuts one quarter of the cushions, mirrors
 * it into six and lays out the pockets. The pocket box comes last because it reads the final
 * pocket centres.
 */
#include "physics/field/PoolField.h"

namespace KQBASE {
namespace {

constexpr BedSize kStandardSize{.length = CDNumber(2.54F),
                                .width = CDNumber(1.27F),
                                .cushionTop = CDNumber(0.04F),
                                .floorLevel = CDNumber(-0.82F),
                                .radius = CDNumber(0.02875F)};

constexpr TableTuning kPoolTuning{.slideFriction = CDNumber(0.3F),
                                  .rollFriction = CDNumber(0.01F),
                                  .cueSpeed = CDNumber(5.7F),
                                  .holdsFixedBalls = true};

// How the cushions are cut at the pockets, in table units.
struct Jaws {
  CDNumber depth;        // of the cushion
  CDNumber middleFlare;  // by how much a middle pocket's mouth widens on each side
  CDNumber overhang;     // by how much a jaw runs on behind the cushion
  CDNumber cornerMouth;  // in pocket scales
};

constexpr Jaws kWideJaws{CDNumber(0.035F), CDNumber(0.06F), CDNumber(0.005F), CDNumber(0.12F)};
constexpr Jaws kNarrowJaws{CDNumber(0.06F), CDNumber(0.007F), CDNumber(0.015F), CDNumber(0.1075F)};

enum class PocketLayout { Plain, Lopsided, SetBack };

struct PoolType {
  // With a ball radius of 0.02875, a value of 29.42 becomes about 0.846 table units. Pocket radii
  // and the gaps in the cushions are fractions of that length.
  CDNumber pocketScale;  // in ball radii
  Jaws jaws;
  PocketLayout pockets;
  bool hasEasedJaws;
  bool searchesAtRest;
};

constexpr CDNumber kSmallPockets(29.420407351106405);
constexpr CDNumber kLargePockets(31.08701158221811);

constexpr std::array<PoolType, 4> kTypes{{
    {kSmallPockets, kWideJaws, PocketLayout::Plain, true, false},
    {kLargePockets, kWideJaws, PocketLayout::Lopsided, false, false},
    {kSmallPockets, kWideJaws, PocketLayout::Plain, true, true},
    {kLargePockets, kNarrowJaws, PocketLayout::SetBack, false, true},
}};

// One quarter of the table, from which `MirrorOutlines` makes the rest.
struct Quarter {
  CushionOutline side;
  Vector2 endJaw;
  Vector2 endCorner;
};

BedSize InitPoolBaseInternal(const TableSize& view) {
  BedSize size = BedSize::ScaledTo(kStandardSize.length, view);
  const CDNumber ballScale = size.radius / kStandardSize.radius;
  // Cushion height and floor follow the ball rather than the table's length, so a ball of twice
  // the standard radius meets a cushion 0.08 high.
  size.cushionTop = ballScale * kStandardSize.cushionTop;
  size.floorLevel = ballScale * kStandardSize.floorLevel + size.radius;
  return size;
}

Quarter CutQuarter(const Vector2& half, const Jaws& jaws, CDNumber pocketScale) {
  constexpr CDNumber kCornerRunOut(0.02F);
  // Both faces stop this far short of the corner, so the straight line between their ends is
  // 1.4142 times as long, which is the mouth. A mouth of 0.12 at a pocket scale of 0.846 gives a
  // gap of 0.0718 and an opening of 0.1015.
  const CDNumber cornerGap = 1.4142135F * (jaws.cornerMouth * kHalf) * pocketScale;
  const CDNumber middleGap = 0.055F * pocketScale;
  const CDNumber middleDepth = jaws.depth + jaws.overhang;
  const CDNumber cornerDepth = middleDepth + kCornerRunOut;
  const Vector2 faceEnd{half.x - cornerGap, half.y - cornerGap};
  // With wide jaws at that scale, the middle pocket's jaw runs from x = 0.0415 behind the cushion
  // to x = 0.1065 at the face, so the mouth narrows inwards.
  return {.side = {{{middleGap - jaws.overhang, half.y + middleDepth},
                    {middleGap + jaws.middleFlare, half.y},
                    {faceEnd.x, half.y},
                    {faceEnd.x + cornerDepth, half.y + cornerDepth}}},
          .endJaw = {half.x + cornerDepth, faceEnd.y + cornerDepth},
          .endCorner = {half.x, faceEnd.y}};
}

void EaseJaws(Quarter& quarter) {
  // These shifts are in plain table units and do not grow with the pockets. They must come before
  // the mirroring, which carries them to all six cushions.
  quarter.side[0] += {CDNumber(0.005F), CDNumber(0.01F)};
  quarter.side[1].x += CDNumber(0.015F);
  quarter.side[2].x -= CDNumber(0.005F);
  quarter.side[3] += {CDNumber(0.01F), CDNumber(0.005F)};
  quarter.endJaw.y -= CDNumber(0.01F);
  quarter.endCorner.y -= CDNumber(0.025F);
}

void SetPockets(Bed& bed, const Vector2& half, PocketLayout layout, CDNumber scale) {
  if (layout == PocketLayout::SetBack) {
    const CDNumber setBack = 0.025F * scale;
    bed.MirrorPockets(half.y + 0.0605F * scale, 0.06F * scale, half + Vector2{setBack, setBack}, 0.062F * scale);
    return;
  }
  bed.MirrorPockets(half.y + 0.06F * scale, 0.062F * scale, {half.x + 0.005F * scale, half.y}, 0.062F * scale);
  if (layout == PocketLayout::Lopsided) {
    // Pockets 0, 1 and 5 are those at y > 0. Moving them after MirrorPockets leaves the other
    // three in place, so the pockets are no longer symmetric about the x axis.
    bed.pockets[0].centre.y += 0.004F * scale;
    bed.pockets[1].centre.y += 0.009F * scale;
    bed.pockets[5].centre.y += 0.009F * scale;
  }
}

void SetPoolTypeInternal(Playfield& field, const PoolType& type) {
  const Vector2 half{field.length * kHalf, field.width * kHalf};
  const CDNumber pocketScale = field.radius * type.pocketScale;
  Quarter quarter = CutQuarter(half, type.jaws, pocketScale);
  if (type.hasEasedJaws) EaseJaws(quarter);
  const auto outlines = MirrorOutlines(quarter.side, quarter.endJaw, quarter.endCorner);
  for (int i = 0; i < kCushionCount; ++i) {
    field.cushions[i].emplace<CPoolBoundary>().SetBoundary(outlines[i], field.cushionTop);
  }
  SetPockets(field, half, type.pockets, pocketScale);
  field.tuning.searchesAtRest = type.searchesAtRest;
}

}  // namespace

// Only size and tuning are given here; the derived values, pockets and cushions are not worked
// out.
Playfield UnsizedPoolField() { return {{kStandardSize, kPoolTuning}}; }

Playfield MakePoolField(const TableSize& view, int type) {
  Playfield field{{InitPoolBaseInternal(view), kPoolTuning}};
  field.InitPoolCacheInternal();
  // A number outside 0 to 3 falls back to the last type, so 7 gives the same table as 3.
  SetPoolTypeInternal(field, type >= 0 && type < std::ssize(kTypes) ? kTypes[type] : kTypes.back());
  field.AfterSetPoolInternal();
  return field;
}

}  // namespace KQBASE
