// Between the table's units and layer points.
#include <cstring>

#include "desk/rules/PoolBaseEx.h"
#include "desk/screen/ByLayout.h"
#include "engine/scene/Director.h"

using engine::ToRadians;
using engine::Vec2;

namespace {

// Maps between the table's units and layer points, and prepares the shapes the view draws from:
// cushion outlines, pocket circles and the curves of dropping balls. SetViewMapping picks the
// scale and offset for the game and screen layout, and every conversion relies on them.
// ComBoundaryInfo then converts the cushion outlines once and keeps them, so it has to run again
// after the mapping or the table changes. Pockets and balls are read from the table on each call.
struct Mapping {
  float scale;
  float drop;  // of the table's centre below the screen's
};
constexpr ByLayout<Mapping> kPoolMapping{{14.1F, 50}, {14.1F, 50}, {13.2F, 14}};
constexpr ByLayout<Mapping> kSnookerMapping{{0.94F, 50}, {1, 50}, {0.92F, 20}};

// Already in layer points and the same in every layout, unlike the snooker radius below, which is
// in table units: 11.6 at a scale of 0.92 gives about 10.67 points.
constexpr float kPoolBallPoints = 12.6F;
constexpr float kSnookerBallUnits = 11.6F;

// Cushion indexes whose faces bound the playing area. The values must match the table's numbering.
enum Cushion { kRightCushion = 1, kBottomLeftCushion = 3, kLeftCushion = 4, kTopLeftCushion = 5 };

// The curve about the centre of a pocket of radius 1. `a` is the angle by which the ball swings round in it.
HoleBezier UnitDropCurve(int pocket, float a) {
  // Half the pocket's radius. For 30 degrees this is about (0.433, 0.25), while b points at 75
  // degrees and d at 15, both at full radius.
  const Vec2 side = Vec2::FromAngle(a) / 2;
  const Vec2 b = Vec2::FromAngle(a + ToRadians(45));
  const Vec2 d = Vec2::FromAngle(ToRadians(45) - a);
  // The pockets come in pairs mirrored top to bottom: 0 with 3, 1 with 2, and 4 with 5. A change
  // to one curve needs the same change in its twin, with y negated.
  const HoleBezier curves[kPocketCount] = {
      {{{-side.x, side.y}, {side.x, side.y}, {0.25, 0}}},
      {{{-b.x, b.y}, {d.x, -d.y}, {0, -0.5}}},
      {{{-b.x, -b.y}, {d.x, d.y}, {0, 0.5}}},
      {{{-side.x, -side.y}, {side.x, -side.y}, {0.25, 0}}},
      {{{-d.x, d.y}, {b.x, -b.y}, {0.5, 0}}},
      {{{-d.x, -d.y}, {b.x, b.y}, {0.5, 0}}},
  };
  // No range check here; GetHoleBezier makes it before calling.
  return curves[pocket];
}

bool IsCushion(int cushion) { return cushion >= 0 && cushion < kCushionCount; }

BoundaryViewInfo ReadOutline(const PoolBaseEx& holder, int cushion) {
  BoundaryInfo outline;
  holder.GetKqGameBase()->GetBoundaryInfo(cushion, &outline);
  BoundaryViewInfo view;
  for (std::size_t i = 0; i < view.points.size(); ++i) view.points[i] = holder.PhyPointToViewPoint(outline.points[i]);
  return view;
}

BoundaryViewInfoEx ReadRoundedOutline(const PoolBaseEx& holder, int cushion) {
  BoundaryInfoEx outline;
  holder.GetKqGameBase()->GetBoundaryInfoEx(cushion, &outline);
  BoundaryViewInfoEx view;
  for (std::size_t i = 0; i < view.points.size(); ++i) view.points[i] = holder.PhyPointToViewPoint(outline.points[i]);
  for (std::size_t i = 0; i < view.arcs.size(); ++i) {
    const BoundaryInfoEx::Arc& arc = outline.arcs[i];
    // The centre is a place and takes the offset; the radius is a length and takes the scale
    // alone.
    view.arcs[i] = {holder.PhyPointToViewPoint(VectorF2{arc.x, arc.y}), holder.PhyFloatToViewFloat(arc.radius)};
  }
  return view;
}

}  // namespace

void PoolBaseEx::SetViewMapping(bool snooker) {
  const Mapping mapping = snooker ? kSnookerMapping() : kPoolMapping();
  view_.viewScale = mapping.scale;
  // Layer y grows upwards, so subtracting the drop moves the table down. At a scale of 14.1, the
  // table point (10, 0) lands 141 points right of this offset.
  view_.viewOffset = engine::DesignCenter() - Vec2(0, mapping.drop);
}

float PoolBaseEx::GetBallRadius() const {
  return skqClient_ ? PhyFloatToViewFloat(kSnookerBallUnits) : kPoolBallPoints;
}

Vec2 PoolBaseEx::PhyPointToViewPoint(VectorF2 point) const {
  return view_.viewOffset + Vec2(point.x, point.y) * view_.viewScale;
}

Vec2 PoolBaseEx::PhyPointToViewPoint(const CPoolBase::ViewPosition& point) const {
  return PhyPointToViewPoint(VectorF2{point[0], point[1]});
}

VectorF2 PoolBaseEx::ViewPointToPhyPoint(Vec2 point) const {
  // Undoes PhyPointToViewPoint in reverse order, offset first and then scale. The scale must not
  // be 0, so the mapping has to be set beforehand.
  const Vec2 onTable = (point - view_.viewOffset) / view_.viewScale;
  return {onTable.x, onTable.y};
}

Vec2 PoolBaseEx::GetBallViewPos(int ball) const {
  // Without a table this is the layer point of the table's origin.
  return PhyPointToViewPoint(GetKqGameBase() ? GetKqGameBase()->BallPoint(ball) : VectorF2());
}

void PoolBaseEx::SetBallViewPos(int ball, Vec2 point) {
  const VectorF2 place = ViewPointToPhyPoint(point);
  if (CPoolBase* table = GetKqGameBase()) table->SetBallPos(ball, place.x, place.y);
}

std::array<float, 16> PoolBaseEx::GetBallViewWpos(int ball) const {
  float rows[4][4] = {};
  if (const CPoolBase* table = GetKqGameBase()) table->GetBallWPos(ball, &rows);
  std::array<float, 16> matrix;
  // Copies row after row, so row 2, column 1 ends up at index 9. Without a table the matrix is all
  // zeros, not the identity.
  std::memcpy(matrix.data(), rows, sizeof rows);
  return matrix;
}

// The sign is turned because node rotation in the engine runs clockwise while angles run the other
// way: straight up is 90 degrees and gives -90.
float PoolBaseEx::GetRotationWith(Vec2 to, Vec2 from) { return -engine::ToDegrees((to - from).Angle()); }

void PoolBaseEx::ComBoundaryInfo() {
  if (!GetKqGameBase()) return;
  for (int cushion = 0; cushion < kCushionCount; ++cushion) {
    view_.boundaryViews[cushion] = ReadOutline(*this, cushion);
    // Rounded outlines are refreshed for snooker alone.
    if (skqClient_) view_.boundaryViewsEx[cushion] = ReadRoundedOutline(*this, cushion);
  }
  // The second point of an outline stands for the cushion's face.
  const auto face = [this](Cushion cushion) { return view_.boundaryViews[cushion].points[1]; };
  // The origin is the left and bottom face. Faces at x = -100 and x = 300 give a width of 400, and
  // abs keeps the sizes positive whichever face has the larger value.
  view_.tableRect = {face(kLeftCushion).x, face(kBottomLeftCushion).y,
                     std::abs(face(kRightCushion).x - face(kLeftCushion).x),
                     std::abs(face(kTopLeftCushion).y - face(kBottomLeftCushion).y)};
}

BoundaryViewInfo PoolBaseEx::GetBoundaryInfo(int cushion) const {
  // An index out of range gives an empty outline. A valid one reads the kept copy, which is filled
  // by ComBoundaryInfo.
  return IsCushion(cushion) ? view_.boundaryViews[cushion] : BoundaryViewInfo();
}

BoundaryViewInfoEx PoolBaseEx::GetBoundaryInfoEx(int cushion) const {
  return IsCushion(cushion) ? view_.boundaryViewsEx[cushion] : BoundaryViewInfoEx();
}

ViewCircle PoolBaseEx::GetHoleInfo(int pocket) const {
  HoleInfo hole;
  if (const CPoolBase* table = GetKqGameBase()) table->GetHoleInfo(pocket, &hole);
  return {PhyPointToViewPoint(VectorF2{hole.x, hole.y}), PhyFloatToViewFloat(hole.radius)};
}

PocketMark PoolBaseEx::GetPocketMark(int pocket) const {
  constexpr float kSideInset = 6;
  constexpr float kSideScale = 0.9F;
  const Vec2 center = GetHoleInfo(pocket).center;
  if (!IsSidePocket(pocket)) return {center};
  // Side pocket marks move 6 points towards the middle of the table, down for the top one and up
  // for the other, and are drawn a little smaller.
  return {center + Vec2(0, pocket == kTopSidePocket ? -kSideInset : kSideInset), kSideScale};
}

HoleBezier PoolBaseEx::GetHoleBezier(int pocket, bool wide) const {
  // The index picks a row in a fixed array, so a bad one has to be turned away first.
  if (pocket < 0 || pocket >= kPocketCount) return {};
  const ViewCircle hole = GetHoleInfo(pocket);
  HoleBezier curve = UnitDropCurve(pocket, ToRadians(wide ? 75 : 30));
  // Scales the unit curve to the pocket and moves it there: with a radius of 20, the end point
  // (0.25, 0) lies 5 points right of the centre.
  for (Vec2& point : curve) point = hole.center + point * hole.radius;
  return curve;
}
