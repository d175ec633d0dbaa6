/*
 * Finds out which mechanisms the balls set off, and lets them act. Crossing a circle is predicted
 * as a timed contact, while cushion hits, pots and resting balls trigger directly. Triggering and
 * taking effect are separate steps: the checks call Trigger, and MechanismTakeEffect afterwards
 * asks every mechanism to act. Shapes and tracks are in view units, so they are divided by the
 * bed's scale before being compared with balls.
 */
#include "physics/stage/MechanismChecks.h"

#include "physics/contact/Solvers.h"
#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

// A pad that teleports a ball onto itself would have an effect for ever.
constexpr int kMaxEffectPasses = 256;

template <class Shape>
std::optional<Shape> ShapeOf(const CPoolMechanism& mechanism, int type) {
  Shape shape;
  // The type is tested first, so a mechanism is not asked to fill a shape of another kind. A size
  // that differs counts as no shape.
  if (mechanism.GetMechanismType() != type || mechanism.GetMechanismShape(&shape, sizeof shape) != sizeof shape) {
    return std::nullopt;
  }
  return shape;
}

const CPoolTrackEx* OwnTrack(CPoolMechanism& mechanism) { return static_cast<CPoolTrackEx*>(mechanism.GetSelfTrack()); }

Vector2 ViewCentre(const CircleShape& circle, const CPoolTrackEx* track) {
  // A mechanism on a track is where the track has carried it, not at the centre given in its
  // shape.
  return track ? track->GetRawPos() : Vector2{CDNumber(circle.x), CDNumber(circle.y)};
}

bool Counts(const CPoolBallSimple& ball, int flags) {
  return ball.IsOnPool() && (!ball.isFixed || (flags & TriggerFlag::kFixedBalls) != 0);
}

// On these cushions a place is measured along y, on the others along x.
bool IsShortCushion(int cushion) { return cushion == 1 || cushion == 4; }

}  // namespace

void MechanismChecks::ForEachMechanism(auto visit) const {
  // Visits inactive mechanisms too; the visitors that need a shape drop them through ShapeOf.
  for (unsigned i = 0; i < Count(); ++i) visit(*event_.GetPoolStage()->GetMechanismRaw(i));
}

CDNumber MechanismChecks::ReachSquared(const CircleShape& circle, int flags) const {
  // With radius 30, scale 10 and a ball radius of 1, the reach is 3 + 1 and the result 16; by
  // centre it is 9.
  return sqr(circle.radius / bed_.scale + (flags & TriggerFlag::kByCentre ? kZero : bed_.radius));
}

void MechanismChecks::MechanismBallColl(int index, CDNumber dt, bool isTableAtRest, CCollHelper& contacts) const {
  const CPoolBallSimple& ball = event_.Balls()[index];
  const int needed = TriggerFlag::kOnCrossing | (isTableAtRest ? TriggerFlag::kWhileAtRest : 0);
  ForEachMechanism([&](CPoolMechanism& mechanism) {
    const int flags = mechanism.GetTriggerType();
    // All needed flags must be set, so with the table at rest a mechanism has to have both.
    if ((flags & needed) != needed || !Counts(ball, flags)) return;
    const CPoolTrackEx* track = OwnTrack(mechanism);
    // With neither side moving there is nothing to cross.
    if (!ball.isMoving && !track) return;
    const auto circle = ShapeOf<CircleShape>(mechanism, MechanismType::kCircle);
    if (!circle) return;
    const Vector2 offset = ball.position.xy() - ViewCentre(*circle, track) / bed_.scale;
    // Taking off the track's speed leaves a ball moving past a circle that stands still, so one
    // solver serves both cases.
    const Vector2 velocity = ball.velocity.xy() - (track ? track->GetRawSpeed() / bed_.scale : Vector2{});
    if (const auto time = TimeOfApproach(offset, velocity, ReachSquared(*circle, flags), dt)) {
      contacts.PushCollInfo(*time, index, &mechanism);
    }
  });
}

void MechanismChecks::MechanismCollAtRest(CDNumber dt, CCollHelper& contacts) const {
  // MechanismBallColl only adds contacts, so the list has to be emptied before the loop.
  contacts.Reset(Count());
  for (int ball = 0; ball < event_.Balls().size(); ++ball) MechanismBallColl(ball, dt, true, contacts);
  // Triggers wait until all balls have been tested, so that no reaction can influence a later
  // test.
  for (std::size_t i = 0; const CollInfo* contact = contacts.GetMechanismCollInfo(i); ++i) {
    contact->mechanism->Trigger(TriggerCause::kReached);
  }
  MechanismTakeEffect();
}

void MechanismChecks::MechanismHitBoundary(int ball, int cushion) const {
  const Vector3& position = event_.Balls()[ball].position;
  ForEachMechanism([&](CPoolMechanism& mechanism) {
    const auto section = ShapeOf<CushionShape>(mechanism, MechanismType::kCushion);
    if (!section || section->cushion != cushion) return;
    const CDNumber offset = (IsShortCushion(cushion) ? position.y : position.x) - section->position / bed_.scale;
    // The edges belong to the section: position 200, half width 50 and scale 10 put a ball at 25
    // exactly 5 from the middle, which still toggles.
    if (fabs(offset) <= section->halfWidth / bed_.scale) mechanism.Trigger(TriggerCause::kToggle);
  });
}

void MechanismChecks::MechanismFallInHole(int ball, int pocket) const {
  ForEachMechanism([&](CPoolMechanism& mechanism) {
    const auto shape = ShapeOf<PocketShape>(mechanism, MechanismType::kPocket);
    if (shape && shape->pocket == pocket) mechanism.Trigger(TriggerCause::kReached);
    // Every mechanism hears of the ball, whatever its type or pocket.
    mechanism.NotifyFallInHole(ball, false);
  });
}

void MechanismChecks::MechanismGetBallFromHole(int ball) const {
  ForEachMechanism([&](CPoolMechanism& mechanism) { mechanism.NotifyFallInHole(ball, true); });
}

bool MechanismChecks::MechanismBallStopAndTakeEffect() const {
  int passes = 0;
  // An effect may bring a ball to rest on another mechanism, so the check repeats until a pass
  // changes nothing. That last pass is not counted, so `passes` above 0 means that something
  // happened.
  for (; passes < kMaxEffectPasses; ++passes) {
    MechanismBallStop();
    if (!MechanismTakeEffect()) break;
  }
  return passes > 0;
}

void MechanismChecks::MechanismBallStop() const {
  ForEachMechanism([&](CPoolMechanism& mechanism) {
    const int flags = mechanism.GetTriggerType();
    if ((flags & TriggerFlag::kOnResting) == 0) return;
    if (const auto circle = ShapeOf<CircleShape>(mechanism, MechanismType::kCircle)) {
      CheckRestingBalls(mechanism, *circle, flags);
    }
  });
}

// While only moving balls are inside, the mechanism hears nothing.
void MechanismChecks::CheckRestingBalls(CPoolMechanism& mechanism, const CircleShape& circle, int flags) const {
  const Vector2 centre = ViewCentre(circle, OwnTrack(mechanism)) / bed_.scale;
  const CDNumber reachSquared = ReachSquared(circle, flags);
  bool isOccupied = false;
  for (int i = 0; i < event_.Balls().size(); ++i) {
    const CPoolBallSimple& ball = event_.Balls()[i];
    // Both sides are squared, which saves a root. The negated form leaves out a ball whose
    // distance is NaN.
    if (!Counts(ball, flags) || !(dist_p(centre, ball.position.xy()) <= reachSquared)) continue;
    // One resting ball is enough, and returning here keeps the trigger from firing once per ball.
    if (!ball.isMoving) return mechanism.Trigger(TriggerCause::kReached);
    isOccupied = true;
  }
  if (!isOccupied) mechanism.Trigger(TriggerCause::kVacant);
}

bool MechanismChecks::MechanismTakeEffect() const {
  bool hadEffect = false;
  // The compound assignment does not short-circuit, so each mechanism gets its turn even after one
  // has had an effect.
  ForEachMechanism([&](CPoolMechanism& mechanism) { hadEffect |= mechanism.TryTakeEffect() != 0; });
  return hadEffect;
}

void MechanismChecks::MoveStageInternal(CDNumber dt, CDNumber after) const {
  const CPoolStage* stage = event_.GetPoolStage();
  // A sink without a stage is allowed here and moves nothing.
  for (unsigned i = 0; stage && i < stage->GetTrackCount(); ++i) stage->GetTrack(i)->Pass(dt, after);
}

}  // namespace KQBASE
