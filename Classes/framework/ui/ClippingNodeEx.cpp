/*
 * Builds the stencil for a rectangular or rounded clip: the factories make a node and call the
 * matching setter, which draws the shape into a new DrawNode and hands it to SetStencil.
 */
#include "framework/ui/ClippingNodeEx.h"

#include "engine/render/DrawNode.h"

using namespace engine;

namespace {

constexpr int kStepsPerCorner = 32;

// Clockwise from the top left corner.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
  // The arc centres lie one radius inside the rectangle, so the arcs touch its edges.
  const Rect centers = rect.Grown(-radius, -radius);
  std::vector<Vec2> points;
  float startDegrees = 180;
  for (const Vec2 corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft}) {
    // Both ends of an arc are included, giving 4 * 33 = 132 points. The top left arc runs from 180
    // down to 90 degrees, and the next one starts at 90.
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float degrees = startDegrees - 90.0f * static_cast<float>(step) / kStepsPerCorner;
      points.push_back(centers.At(corner) + Vec2::FromAngle(ToRadians(degrees)) * radius);
    }
    startDegrees -= 90;
  }
  return points;
}

}  // namespace

Ref<ClippingNodeEx> ClippingNodeEx::createPolygon(const Rect& rect) {
  auto node = Create<ClippingNodeEx>();
  node->SetPolygon(rect);
  return node;
}

Ref<ClippingNodeEx> ClippingNodeEx::createRoundPolygon(const Rect& rect, float radius) {
  auto node = Create<ClippingNodeEx>();
  node->SetRoundPolygon(rect, radius);
  return node;
}

void ClippingNodeEx::SetPolygon(const Rect& rect) {
  const auto stencil = Create<DrawNode>();
  stencil->DrawRect(rect, color::kWhite);
  SetStencil(stencil);
}

void ClippingNodeEx::SetRoundPolygon(const Rect& rect, float radius) {
  const auto stencil = Create<DrawNode>();
  stencil->DrawPolygon(RoundedOutline(rect, radius), color::kWhite);
  SetStencil(stencil);
}
