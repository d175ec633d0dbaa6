/*
 * Works out where and how a mechanism appears on the desk, and which one lies under a point.
 * PlaceOf picks the geometry by type: cushion, pocket, or round for all the rest. GetMechViewInfo
 * adds the state to it, and GetMechWithTouch tests points against the result, so drawing and
 * touching share one geometry.
 */
#include "desk/champion/puzzle/MechViewInfo.h"

#include "rules/stage/mechanism/CHeroMechanisms.h"
#include "rules/stage/mechanism/HeroSwitches.h"

using namespace engine;

namespace {

constexpr float kCushionSwitchDepth = 18;
constexpr float kBehindCushionFace = 8;

// Shape must be the struct that belongs to the mechanism's type, as PlaceOf sees to; the mechanism
// fills it through a plain pointer and a size.
template <class Shape>
Shape ShapeOf(const CHeroMechanismBase& mechanism) {
  Shape shape;
  mechanism.GetMechanismShape(&shape, sizeof shape);
  return shape;
}

MechViewInfo RoundView(const PoolBaseEx& rules, const CHeroMechanismBase& mechanism) {
  const auto shape = ShapeOf<MechanismRound>(mechanism);
  VectorF2 centre{shape.x, shape.y};
  // A mechanism that rides a track is shown where the track now is, not at the place in its shape.
  if (const CPoolTrack* track = const_cast<CHeroMechanismBase&>(mechanism).GetSelfTrack()) track->GetPos(&centre);
  const float radius = rules.PhyFloatToViewFloat(shape.radius);
  return {.position = rules.PhyPointToViewPoint(centre), .size = {2 * radius, 2 * radius}, .radius = radius};
}

MechViewInfo CushionView(const PoolBaseEx& rules, const MechanismBoundary& shape) {
  constexpr float kRotations[kCushionCount] = {180, -90, 0, 0, 90, 180};
  const float rotation = kRotations[static_cast<unsigned>(shape.cushion) % kCushionCount];
  const bool upright = std::abs(rotation) == 90;
  const Vec2 face = rules.GetBoundaryInfo(shape.cushion).points[1];
  // The position along the cushion goes into both coordinates, because either x or y is used
  // below, depending on the cushion's direction.
  const Vec2 along = rules.PhyPointToViewPoint(VectorF2{shape.position, shape.position});
  const Vec2 inwards = Vec2(0, 1).Rotated(-ToRadians(rotation));
  // Moves the switch back from the face, against the direction into the table. At a rotation of
  // 180, inwards is (0, -1), so the switch lies 8 above the face.
  const Vec2 position = (upright ? Vec2(face.x, along.y) : Vec2(along.x, face.y)) - inwards * kBehindCushionFace;
  const float radius = rules.PhyFloatToViewFloat(shape.halfWidth);
  const Size size(2 * radius, kCushionSwitchDepth);
  return {.position = position,
          .size = size,
          .touchRect = Rect::Around(position, upright ? Size(size.height, size.width) : size),
          .radius = radius,
          .rotation = rotation};
}

MechViewInfo PocketView(const PoolBaseEx& rules, const MechanismHole& shape) {
  const PocketMark mark = rules.GetPocketMark(shape.pocket);
  // A pocket's picture is sized by scale, so size keeps its default here.
  return {.position = mark.position, .scale = mark.scale, .radius = rules.GetHoleInfo(shape.pocket).radius};
}

MechViewInfo PlaceOf(const PoolBaseEx& rules, const CHeroMechanismBase& mechanism) {
  switch (mechanism.GetType()) {
    case HeroMechanismType::Boundary:
      return CushionView(rules, ShapeOf<MechanismBoundary>(mechanism));
    case HeroMechanismType::Hole:
      return PocketView(rules, ShapeOf<MechanismHole>(mechanism));
    default:
      return RoundView(rules, mechanism);
  }
}

}  // namespace

MechViewInfo GetMechViewInfo(const PoolBaseEx& rules, const CHeroMechanismBase& mechanism) {
  MechViewInfo view = PlaceOf(rules, mechanism);
  view.valid = mechanism.IsValid();
  view.on = mechanism.IsTurnOn();
  if (const auto* pad = dynamic_cast<const CHeroMechanismPush*>(&mechanism)) view.colour = pad->GetColor();
  if (const auto* half = dynamic_cast<const CHeroMechanismDouble*>(&mechanism)) {
    const CHeroMechanismPropInfo* props = half->GetPropInfo();
    view.colour = half->GetColor();
    // Replaces the state read above with that of this half alone, as the halves can differ.
    view.on = half->IsThisTurnOn();
    view.hidden = props && (half->IsFirst() ? props->firstHidden : props->secondHidden);
  }
  return view;
}

Vec2 getMechanismsPos(const PoolBaseEx& rules, HeroMechanismType type) {
  if (!rules.GetHeroMechanisms()) return {};
  for (const auto& mechanism : *rules.GetHeroMechanisms()) {
    if (mechanism->GetType() == type) return PlaceOf(rules, *mechanism).position;
  }
  return {};
}

CHeroMechanismBase* GetMechWithTouch(const PoolBaseEx& rules, Vec2 point) {
  if (!rules.GetHeroMechanisms()) return nullptr;
  for (const auto& mechanism : *rules.GetHeroMechanisms()) {
    const MechViewInfo view = GetMechViewInfo(rules, *mechanism);
    // Stars cannot be touched, and neither can a half that is hidden at the moment.
    if (mechanism->GetType() == HeroMechanismType::Star || view.hidden) continue;
    const bool onCushion = mechanism->GetType() == HeroMechanismType::Boundary;
    // Where two switches overlap, the one earlier in the list wins.
    if (onCushion ? view.touchRect.Contains(point) : point.DistanceTo(view.position) <= view.radius)
      return mechanism.get();
  }
  return nullptr;
}
