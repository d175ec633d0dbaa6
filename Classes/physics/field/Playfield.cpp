/*
 * Passes each question about a cushion to whichever of the two shapes its slot holds, with the
 * playfield itself as the bed. The part code in a hit from detect_boundary is what hit_boundary
 * expects back for the same cushion. The ball has to be at the contact by then, since the normal
 * can depend on its position.
 */
#include "physics/field/Playfield.h"

#include <algorithm>

#include "physics/contact/Detection.h"
#include "physics/contact/Response.h"

namespace KQBASE {

CushionHit Playfield::detect_boundary(const CPoolBallBase& ball, int cushion, CDNumber dt) const {
  return std::visit([&](const auto& shape) { return shape.detect_boundary(*this, ball, dt); }, cushions[cushion]);
}

CDNumber Playfield::hit_boundary(CPoolBallBase& ball, int cushion, int part) const {
  const auto normal =
      std::visit([&](const auto& shape) { return shape.NormalAt(part, ball.position); }, cushions[cushion]);
  // A part that the shape lacks leaves the ball untouched and reports a speed of 0.
  return normal ? hit_bd(*this, ball, *normal, kCushionSurface) : kZero;
}

bool Playfield::HasRoomAt(const Vector2& point) const {
  const auto overlaps = [&](const auto& shape) { return shape.detect_boundary_static(*this, point).has_value(); };
  return fabs(point.x) < bound.x && fabs(point.y) < bound.y &&
         std::ranges::none_of(cushions, [&](const auto& cushion) { return std::visit(overlaps, cushion); }) &&
         detect_all_hole_static(*this, point);
}

BoundaryInfo Playfield::Outline(int cushion) const {
  const CushionOutline points = std::visit([](const auto& shape) { return shape.Outline(); }, cushions[cushion]);
  return {{ToView(points[0]), ToView(points[1]), ToView(points[2]), ToView(points[3])}};
}

BoundaryInfoEx Playfield::DrawingForm(int cushion) const {
  return std::visit([&](const auto& shape) { return shape.DrawingForm(*this); }, cushions[cushion]);
}

}  // namespace KQBASE
