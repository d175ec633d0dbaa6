/*
 * Breaks shapes into triangles when they are added and replays them on each draw. Filled shapes
 * end in Fill and borders in Outline, which itself fills one quad for each edge. The stored
 * colours are premultiplied, and Draw tints a copy of them with the node's displayed colour.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends half a circle, anticlockwise from `startAngle`, in steps short enough to look round.
void AppendHalfCircle(std::vector<Vec2>& points, Vec2 center, float radius, float startAngle) {
  constexpr float kFewestSteps = 8, kMostSteps = 48;
  // One step for each unit of radius, within limits: a radius of 3 gives 8 steps, 20 gives 20 and
  // 100 gives 48.
  const int steps = static_cast<int>(std::clamp(radius, kFewestSteps, kMostSteps));
  for (int i = 0; i <= steps; ++i) {
    points.push_back(center +
                     Vec2::FromAngle(startAngle + kPi * static_cast<float>(i) / static_cast<float>(steps)) * radius);
  }
}

std::vector<Vec2> Capsule(Vec2 from, Vec2 to, float radius) {
  const float heading = (to - from).Angle();
  std::vector<Vec2> points;
  // Each half starts at right angles to the heading, so the straight sides run from the end of one
  // half to the start of the other. When both centres are the same, the halves make a full circle.
  AppendHalfCircle(points, to, radius, heading - kPi / 2);
  AppendHalfCircle(points, from, radius, heading + kPi / 2);
  return points;
}

// Neighbours that coincide would leave an edge without a direction.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> corners) {
  const auto coincide = [](Vec2 a, Vec2 b) { return a.DistanceTo(b) < 1e-2f; };
  std::vector<Vec2> points(corners.begin(), corners.end());
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
  // The outline is closed, so its last point is held against its first as well. A circle needs
  // this, since its two halves share their end points.
  if (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
  return points;
}

// From a corner to where the sides of a border of unit half-width meet.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kSharpest = 0.1f;
  const Vec2 in = (corner - before).Normalized().Perpendicular();
  const Vec2 out = (after - corner).Normalized().Perpendicular();
  // On a straight run both normals are equal and the result has length 1; at a right angle it is
  // 1.41. Where the outline folds back, the divisor nears zero, and its lower limit keeps the
  // result under 4.5 half-widths.
  return (in + out) / std::max(1 + in.Dot(out), kSharpest);
}

}  // namespace

void DrawNode::DrawDot(Vec2 center, float radius, Color color) { DrawSegment(center, center, radius, color); }

void DrawNode::DrawLine(Vec2 from, Vec2 to, Color color, float width) {
  const Vec2 side = (to - from).Normalized().Perpendicular() * (width / 2);
  Fill(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::DrawSegment(Vec2 from, Vec2 to, float radius, Color color) { Fill(Capsule(from, to, radius), color); }

void DrawNode::DrawRect(const Rect& rect, Color fill, float borderWidth, Color border) {
  const std::array corners{rect.Origin(), rect.At(anchor::kBottomRight), rect.At(anchor::kTopRight),
                           rect.At(anchor::kTopLeft)};
  DrawPolygon(corners, fill, borderWidth, border);
}

void DrawNode::DrawPolygon(std::span<const Vec2> corners, Color fill, float borderWidth, Color border) {
  Fill(corners, fill);
  if (borderWidth > 0) Outline(corners, borderWidth, border);
}

void DrawNode::DrawCircle(Vec2 center, float radius, Color color, float width) {
  Outline(Capsule(center, center, radius), width, color);
}

void DrawNode::Fill(std::span<const Vec2> corners, Color color) {
  // A fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. Fewer
  // than three corners add nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const Vec2 point : {corners[0], corners[i - 1], corners[i]})
      triangles_.push_back({point, {}, color.Premultiplied()});
  }
}

void DrawNode::Outline(std::span<const Vec2> corners, float width, Color color) {
  const std::vector<Vec2> points = WithoutRepeats(corners);
  const auto at = [&](std::size_t i) { return points[i % points.size()]; };
  // Indices wrap round, so with four corners the first pass draws the edge from 1 to 2 and uses 0
  // and 3 for its mitres. Neighbouring quads work out the same mitre at the corner they share, and
  // so meet without a gap.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = at(i + 1), to = at(i + 2);
    const Vec2 fromSide = Mitre(at(i), from, to) * (width / 2);
    const Vec2 toSide = Mitre(from, to, at(i + 3)) * (width / 2);
    Fill(std::array{from - fromSide, to - toSide, to + toSide, from + fromSide}, color);
  }
}

Rect DrawNode::GetDrawnBox() const {
  if (triangles_.empty()) return {};
  Rect box(triangles_.front().position, Size());
  for (const Vertex& vertex : triangles_) box = box.Union({vertex.position, Size()});
  return box;
}

void DrawNode::Draw(Renderer& renderer, const Affine& toWorld) {
  const Color tint = GetDisplayedColor().Premultiplied();
  // The stored triangles keep their own colours, or the tint would build up from frame to frame.
  // Assigning to a member reuses its memory.
  tinted_ = triangles_;
  for (Vertex& vertex : tinted_) vertex.color = vertex.color * tint;
  renderer.DrawTriangles({.grey = IsGrey()}, tinted_, toWorld);
}

}  // namespace engine
