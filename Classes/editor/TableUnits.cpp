/*
 * Converts between view points and stage units, scaling each axis separately about the table's
 * centre, and places moving items at their start time. StartPoint first finds how far along its
 * pass the item is, then applies that share to the line or the arc's angles.
 */
#include "editor/TableUnits.h"

#include <cmath>

namespace editor {
namespace {

constexpr float kRadiansPerDegree = 0.017453292F;

// Where on a to-and-fro pass of `halfPeriod` the time `at` falls: 0 at the start, 1 at the far end, back to 0.
float Progress(float at, float halfPeriod) {
  // With a half period of 2, a time of 5 leaves t = 1 and gives 0.5 on the way out; 3 gives 0.5 on
  // the way back. The half period must be above 0, as StartPoint ensures.
  const float period = 2 * halfPeriod;
  const float t = at - period * std::trunc(at / period);
  return t < halfPeriod ? t / halfPeriod : 1 - (t - halfPeriod) / halfPeriod;
}

}  // namespace

MapItemPos TableUnits::ToLogic(engine::Vec2 view) const {
  return {(view.x - center_.x) / (size_.width / 2) * kHalfLength,
          (view.y - center_.y) / (size_.height / 2) * kHalfWidth};
}

engine::Vec2 TableUnits::ToView(MapItemPos logic) const {
  return {center_.x + logic.x / kHalfLength * size_.width / 2, center_.y + logic.y / kHalfWidth * size_.height / 2};
}

engine::Vec2 TableUnits::StartPoint(const MapTrack& track) const {
  const float along = track.halfPeriod > 0 ? Progress(track.startTime, track.halfPeriod) : 0;
  if (track.type == MapTrackType::Line) {
    const MapTrack::Line& line = track.line;
    return ToView({line.from.x + (line.to.x - line.from.x) * along, line.from.y + (line.to.y - line.from.y) * along});
  }
  const MapTrack::Arc& arc = track.arc;
  const float radians = (arc.from + (arc.to - arc.from) * along) * kRadiansPerDegree;
  const float radius = ToView(arc.range);
  return ToView(arc.center) + engine::Vec2(radius * std::cos(radians), radius * std::sin(radians));
}

}  // namespace editor
