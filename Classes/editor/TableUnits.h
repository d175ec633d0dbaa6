#pragma once

#include "engine/core/Geometry.h"
#include "framework/stage/MapData.h"

namespace editor {

// The stage's units: centred on the table, half the table's length along x and half its width across y.
inline constexpr float kHalfLength = 307.1887F;
inline constexpr float kHalfWidth = 153.56644F;

// Between view points and stage units, for a table of `size` view points centred on `center`.
class TableUnits {
 public:
  TableUnits(engine::Vec2 center, engine::Size size) : center_(center), size_(size) {}

  MapItemPos ToLogic(engine::Vec2 view) const;
  engine::Vec2 ToView(MapItemPos logic) const;
  // A length, by the scale along the table.
  float ToView(float length) const { return length / kHalfLength * size_.width / 2; }

  // Where a moving item stands when a game starts, in view points. A half period of 0 or less gives the start.
  engine::Vec2 StartPoint(const MapTrack& track) const;

 private:
  engine::Vec2 center_;
  engine::Size size_;
};

}  // namespace editor
