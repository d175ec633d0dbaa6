#pragma once

#include "engine/render/ClipNode.h"

// Shows its children only inside a rectangle of its own space, with square or round corners.
class ClippingNodeEx : public engine::ClipNode {
 public:
  static engine::Ref<ClippingNodeEx> createPolygon(const engine::Rect& rect);
  static engine::Ref<ClippingNodeEx> createRoundPolygon(const engine::Rect& rect, float radius);

  void SetPolygon(const engine::Rect& rect);
  void SetRoundPolygon(const engine::Rect& rect, float radius);
};
