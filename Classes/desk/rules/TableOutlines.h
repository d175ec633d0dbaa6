// The table's cushions and pockets in layer points.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

struct ViewCircle {
  engine::Vec2 center;
  float radius = 0;
};

// Points 1 and 2 bound a cushion's face, and points 0 and 3 end its jaws.
struct BoundaryViewInfo {
  std::array<engine::Vec2, 4> points;
};

// A snooker cushion: start and end of its three lines, and the arcs that round its jaws.
struct BoundaryViewInfoEx {
  std::array<engine::Vec2, 6> points;
  std::array<ViewCircle, 2> arcs;
};

// The two control points and the end of the curve along which a ball drops into a pocket.
using HoleBezier = std::array<engine::Vec2, 3>;

// The two pockets in the long cushions.
inline constexpr int kTopSidePocket = 0;
inline constexpr int kBottomSidePocket = 3;
constexpr bool IsSidePocket(int pocket) { return pocket == kTopSidePocket || pocket == kBottomSidePocket; }

// Where and how large a marker on a pocket is drawn: those of the side pockets sit nearer the bed, and smaller.
struct PocketMark {
  engine::Vec2 position;
  float scale = 1;
};
