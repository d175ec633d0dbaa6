/*
 * Works out a table's size in table units, the constants derived from it, and the pocket layout.
 * InitPoolCacheInternal needs size and tuning filled in first; AfterSetPoolInternal needs the
 * final pocket centres.
 */
#include "physics/field/Bed.h"

#include <algorithm>

namespace KQBASE {

BedSize BedSize::ScaledTo(CDNumber length, const TableSize& view) {
  // A view 1016 long for a table 2.54 long gives a scale of 400, so a view width of 508 becomes
  // 1.27.
  const CDNumber scale = view.length / length;
  return {.length = length, .width = view.width / scale, .scale = scale, .radius = view.ballRadius / scale};
}

void Bed::InitPoolCacheInternal() {
  radiusSquared = radius * radius;
  inverseRadiusSquared = 1 / radiusSquared;
  spinFactor = -2.5F / radius;
  cushionTopPlusRadius = cushionTop + radius;
  limit = {length / kTwo - radius, width / kTwo - radius};
  bound = {length * kHalf + radius * kHalf, width * kHalf + radius * kHalf};
  drag.slide = tuning.slideFriction * kGravity;
  drag.roll = tuning.rollFriction * kGravity;
  drag.slideSpin = 2.5F * drag.slide * inverseRadiusSquared;
  drag.sideSpin = 7.5F * drag.roll / radius;
}

void Bed::MirrorPockets(CDNumber middleY, CDNumber middleRadius, const Vector2& corner, CDNumber cornerRadius) {
  pockets[0].SetHole(kZero, middleY, middleRadius);
  pockets[1].SetHole(corner.x, corner.y, cornerRadius);
  pockets[2].SetHole(corner.x, -corner.y, cornerRadius);
  pockets[3].SetHole(kZero, -middleY, middleRadius);
  pockets[4].SetHole(-corner.x, -corner.y, cornerRadius);
  pockets[5].SetHole(-corner.x, corner.y, cornerRadius);
}

void Bed::AfterSetPoolInternal() {
  // The reset drops the old extent, so a repeated call can also shrink the box.
  pocketBox = {};
  for (const CPoolHole& pocket : pockets) {
    pocketBox = {std::max(pocketBox.x, fabs(pocket.centre.x)), std::max(pocketBox.y, fabs(pocket.centre.y))};
  }
}

}  // namespace KQBASE
