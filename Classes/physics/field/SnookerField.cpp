/*
 * Builds the playfield of a snooker table and works out from a bed's measures where its spots and
 * its D lie. Cushions and pockets are given as fractions of length and width, so one set of
 * figures serves a table of any size. The unsized field skips that geometry and carries measures
 * and tuning alone.
 */
#include "physics/field/SnookerField.h"

#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

constexpr CDNumber kLength(9.32F);

constexpr TableTuning kSnookerTuning{.slideFriction = CDNumber(0.4F),
                                     .rollFriction = CDNumber(0.03F),
                                     .cueSpeed = CDNumber(13.42F),
                                     .cueSpinGain = CDNumber(1.11765F),
                                     .launchesFlat = true,
                                     .searchesAtRest = true};

BedSize WithHeights(BedSize size) {
  size.cushionTop = 1.3913F * size.radius;
  size.floorLevel = size.radius * (1 + CDNumber(-28.52174F));
  return size;
}

void SetGeometry(Playfield& field) {
  const auto at = [&](float lengths, float widths) { return Vector2{lengths * field.length, widths * field.width}; };
  const auto outlines = MirrorOutlines({at(0.021F, 0.533F), at(0.036F, 0.5F), at(0.47F, 0.5F), at(0.488F, 0.533F)},
                                       at(0.517F, 0.475F), at(0.5F, 0.445F));
  const CDNumber rounding = 0.012F * field.length;
  for (int i = 0; i < kCushionCount; ++i) {
    auto& cushion = field.cushions[i].emplace<CPoolBoundaryEx>();
    cushion.SetBoundary(outlines[i], rounding, rounding);
    cushion.SetBdTop(field.cushionTop);
  }
  field.MirrorPockets(0.544F * field.width, 0.022F * field.length, at(0.509F, 0.516F), 0.0223F * field.length);
}

}  // namespace

Playfield UnsizedSnookerField() {
  return {{WithHeights({.length = kLength, .width = CDNumber(4.64F), .radius = CDNumber(0.685486F)}), kSnookerTuning}};
}

Playfield MakeSnookerField(const TableSize& view) {
  Playfield field{{WithHeights(BedSize::ScaledTo(kLength, view)), kSnookerTuning}};
  field.InitPoolCacheInternal();
  SetGeometry(field);
  field.AfterSetPoolInternal();
  return field;
}

SnookerMarks::SnookerMarks(const BedSize& size)
    : ballRadius(size.radius),
      baulkX(-0.2935F * size.length),
      dRadius(0.16423F * size.width),
      pinkX(0.1834764F * size.length),
      blackX(0.407725F * size.length),
      endX(size.length * kHalf - size.ClearRadius()) {}

int SnookerMarks::SetBallPutPos(Vector3& position, int spot) const {
  // The empty entry, spot 3, is the centre of the table, so a `spot` of -1 puts the ball at (0, 0,
  // ballRadius) and returns 3.
  const std::array<Vector2, kSpotCount> spots{
      {{baulkX, -dRadius}, {baulkX, dRadius}, {baulkX, kZero}, {}, {pinkX, kZero}, {blackX, kZero}}};
  const int used = spot >= 0 && spot < kSpotCount ? spot : kBlueSpot;
  position = AtHeight(spots[used], ballRadius);
  return used;
}

bool SnookerMarks::IsInD(const Vector2& point) const {
  // `dist_p` is squared, hence the squared radius. With length 9.32 and width 4.64, (-3, 0.5) is
  // inside: 0.32 against 0.58.
  return point.x <= baulkX && dist_p(point, {baulkX, kZero}) <= sqr(dRadius);
}

}  // namespace KQBASE
