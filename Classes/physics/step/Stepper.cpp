/*
 * Plays one time step as a chain of contacts. The contacts that moving balls could make are queued
 * by time; the earliest is taken, all balls move up to it, it is answered, and the balls involved
 * are searched again over the time left. This repeats until the queue or the time runs out, and
 * then friction is applied. The searches, the moves and the responses share `remaining_`, the time
 * left in the step, so it has to be reduced before anything is searched again.
 */
#include "physics/step/Stepper.h"

#include "physics/contact/BallReach.h"
#include "physics/contact/Detection.h"
#include "physics/contact/Response.h"
#include "physics/step/Motion.h"

namespace KQBASE {
namespace {

// Balls that are pressed together could trade contacts for ever without time passing.
constexpr int kMaxInstantContacts = 299;

}  // namespace

Stepper::Stepper(const Playfield& field, CCollEvent& event, int ballCount)
    : field_(field), event_(event), mechanisms_(field, event), contacts_(ballCount) {}

void Stepper::NextAllInternal(CBallSet& set, CDNumber dt) {
  contacts_.Reset(mechanisms_.Count());
  remaining_ = dt;
  // A ball without contacts gets friction for the whole step. A contact overwrites its entry with
  // the time left: in a step of 10 ms, one hit after 4 ms leaves 6 ms.
  frictionTime_.fill(dt);
  if (dt > kZero) {
    for (const int index : set) {
      // With mechanisms about, resting balls are searched too, since a mechanism may come to them.
      if (event_.Balls()[index].isMoving || mechanisms_.Count() > 0) CollisionAllInternal(index, set, false);
    }
  }
  RunContacts(set);
  ApplyFriction(set);
  // The set is rebuilt from the balls on the table, so it can gain balls here as well as lose
  // them.
  if (mechanisms_.Count() > 0 && mechanisms_.MechanismBallStopAndTakeEffect()) set = CBallSet::OnPool(event_.Balls());
}

// The body runs at least once, so a step of zero length still reaches MoveAllInternal through the
// empty queue.
void Stepper::RunContacts(CBallSet& set) {
  int instantCount = 0;
  do {
    const CollInfo contact = NextContact(instantCount);
    if (contact.who == CollInfo::kNobody) return MoveAllInternal(set, remaining_, kZero);
    // Triggering a mechanism takes no time and moves no ball. Only this ball's entries for this
    // mechanism are dropped, and the rest of the queue stays valid.
    if (contact.mechanism) {
      contact.mechanism->Trigger(TriggerCause::kReached);
      contacts_.DelCollInfoByMechanism(contact.who, contact.mechanism);
    } else {
      PassContact(set, contact);
    }
  } while (remaining_ > kZero);
}

CollInfo Stepper::NextContact(int& instantCount) {
  const CollInfo contact = contacts_.GetFirstCollInfo();
  // Counts contacts in a row that take no time, negative times included. The first 299 are handed
  // out; at the 300th, DelCollInfoZero is called and the queue is asked again. A contact with a
  // positive time starts the count afresh.
  instantCount = contact.time > kZero ? 0 : instantCount + 1;
  if (instantCount <= kMaxInstantContacts) return contact;
  contacts_.DelCollInfoZero();
  return contacts_.GetFirstCollInfo();
}

void Stepper::PassContact(CBallSet& set, const CollInfo& contact) {
  // A contact at zero or negative time, such as an overlap, is answered where the balls are.
  // Otherwise they must first be moved to the point of contact, and the queued times, which count
  // from the present moment, brought up to date.
  if (contact.time > kZero) {
    remaining_ -= contact.time;
    MoveAllInternal(set, contact.time, remaining_);
    contacts_.TimePassed(contact.time);
  }
  Respond(contact);

  const bool isPair = contact.whom >= 0;
  contacts_.WhoAndWhomColledOnly(contact.who, contact.whom);
  // Queued contacts of both balls were worked out from velocities that the response has just
  // changed, so they are dropped and searched again below.
  contacts_.DelCollInfoByBallIndex(contact.who);
  if (isPair) contacts_.DelCollInfoByBallIndex(contact.whom);
  if (!(remaining_ > kZero)) return;
  CollisionAllInternal(contact.who, set, true);
  if (isPair) CollisionAllInternal(contact.whom, set, true);
}

void Stepper::Respond(const CollInfo& contact) {
  CPoolBallBase* ball = event_.GetPoolBall(contact.who, BallFilter::OnTable);
  if (!ball) return;
  if (contact.whom >= 0) return RespondToBall(contact.who, contact.whom);
  if (contact.whom == CollInfo::kBed) {
    event_.OnCollSlate(contact.who, hit_slate(field_, *ball));
  } else {
    // The same call turned the cushion's number into this code in SearchCushions; it maps both
    // ways.
    const int cushion = CollInfo::CushionCode(contact.whom);
    const CDNumber speed = field_.hit_boundary(*ball, cushion, contact.part);
    if (contact.part == CushionPart::kFace) mechanisms_.MechanismHitBoundary(contact.who, cushion);
    event_.OnCollBoundary(contact.who, cushion, speed);
  }
  // Reached for the bed and cushions only. RespondToBall sets the times of both its balls itself.
  frictionTime_[contact.who] = remaining_;
}

void Stepper::RespondToBall(int who, int whom) {
  CPoolBallSimple &a = event_.Balls()[who], &b = event_.Balls()[whom];
  if (!b.IsOnPool()) return;
  CDNumber speed;
  if (b.isFixed || IsHeld(who)) {
    // The ball that can give way comes first: `a` bounces off a fixed `b`, otherwise `b` bounces
    // off the held `a`.
    speed = b.isFixed ? hit_static_ball(field_, a, b) : hit_static_ball(field_, b, a);
    if (CPoolStage* stage = event_.GetPoolStage()) stage->TryTurnBackToMovingTest();
  } else {
    speed = hit_ball(field_, a, b);
  }
  event_.OnCollBall(who, whom, speed);
  frictionTime_[who] = frictionTime_[whom] = remaining_;
}

void Stepper::ApplyFriction(const CBallSet& set) {
  for (const int index : set) {
    CPoolBallBase* ball = event_.GetPoolBall(index, BallFilter::Moving);
    // The order of the tests matters: ChangeVelocityInternal alters the ball, so held balls must
    // be ruled out before it is called.
    if (ball && !IsHeld(index) && !ChangeVelocityInternal(field_, *ball, frictionTime_[index]))
      event_.OnBallStop(index);
  }
}

void Stepper::MoveAllInternal(CBallSet& set, CDNumber dt, CDNumber after) {
  for (int position = 0; position < set.size();) {
    const bool isMoving = event_.GetPoolBall(set[position], BallFilter::Moving) != nullptr;
    // The position advances only if the ball stayed. When the ball at position 1 of three is
    // erased, another takes its place there and must still be moved.
    if (!isMoving || MoveOrLeave(set, position, dt)) ++position;
  }
  mechanisms_.MoveStageInternal(dt, after);
}

// False when the ball has left the table and the set.
bool Stepper::MoveOrLeave(CBallSet& set, int position, CDNumber dt) {
  const int index = set[position];
  CPoolBallBase& ball = event_.Balls()[index];
  // A held ball gets its motion from PreMoveBall alone; its position is not written here.
  if (IsHeld(index)) {
    event_.PreMoveBall(index, dt);
    return true;
  }
  const Vector3 end = ball.PositionAfter(dt);
  // Away from the rails and above the floor there is neither a pocket nor a landing to test, so
  // the costlier checks are skipped.
  const bool isInOpenPlay = !field_.IsAtRail(ball.position) && !field_.IsAtRail(end) && end.z > field_.floorLevel;
  if (!isInOpenPlay && Leaves(set, position, dt)) return false;
  event_.PreMoveBall(index, dt);
  ball.position = isInOpenPlay ? end : ball.PositionAfter(dt);  // a pocket's rim may have changed its course
  return true;
}

bool Stepper::Leaves(CBallSet& set, int position, CDNumber dt) {
  // Read before the erase, after which `position` refers to another ball. Pockets are tried before
  // the floor, so a ball is reported to one of them at most.
  const int index = set[position];
  CPoolBallBase& ball = event_.Balls()[index];
  if (const auto pocket = MoveInHoleInternal(field_, ball, dt)) {
    set.erase(position);
    event_.OnBallInHole(index, *pocket);
    mechanisms_.MechanismFallInHole(index, *pocket);
    return true;
  }
  if (!DropToFloor(field_, ball, dt)) return false;
  set.erase(position);
  event_.OnBallDropFloor(index);
  return true;
}

void Stepper::CollisionAllInternal(int index, const CBallSet& set, bool recheck) {
  if (const CPoolBallBase* ball = event_.GetPoolBall(index, BallFilter::Moving)) {
    const Vector3 end = ball->PositionAfter(remaining_);
    // A ball that will not move in the time left is normally not searched. After a contact,
    // `searchesAtRest` has it searched all the same.
    if ((recheck && field_.tuning.searchesAtRest) || end != ball->position) {
      SearchBalls(index, set);
      if (!IsHeld(index)) {
        SearchCushions(index, end);
        SearchBed(index, end);
      }
    }
    // A ball that is off its resting height now and ends above it passes over mechanisms. One that
    // just leaves the cloth is still tested.
    const bool fliesOverMechanisms = ball->position.z != field_.radius && end.z > field_.radius;
    if (fliesOverMechanisms) return;
  }
  if (mechanisms_.Count() > 0) mechanisms_.MechanismBallColl(index, remaining_, false, contacts_);
}

void Stepper::SearchBalls(int index, const CBallSet& set) {
  const CPoolBallBase& ball = event_.Balls()[index];
  const BallReach reach(field_, ball, remaining_);
  for (const int otherIndex : set) {
    const CPoolBallSimple& other = event_.Balls()[otherIndex];
    // Evaluated left to right, so a ball out of reach, or the ball itself, never gets flagged.
    if (reach.Excludes(other) || otherIndex == index || !contacts_.TryFlagHasColled(index, otherIndex)) continue;
    if (!other.IsOnPool() || (IsHeld(index) && other.isFixed)) continue;
    // Negative times are kept, so the deepest overlap is resolved first. Peers rely on this order.
    if (const auto time = detect_ball(field_, ball, other, remaining_))
      contacts_.PushCollInfo(*time, index, otherIndex, 0);
  }
}

void Stepper::SearchCushions(int index, const Vector3& end) {
  const CPoolBallBase& ball = event_.Balls()[index];
  if (!field_.IsAtRail(ball.position) && !field_.IsAtRail(end)) return;
  const CDNumber from = ball.position.z, to = end.z, high = field_.cushionTopPlusRadius;
  // The centre must start or end between the cloth and the highest point of contact, or fall
  // through that whole band. With `high` at 5, a path from 6 to -1 counts and one from 6 to 7 does
  // not.
  if (!((kZero < from && from <= high) || (kZero < to && to <= high) || (from > high && to <= kZero))) return;
  for (int cushion = 0; cushion < kCushionCount; ++cushion) {
    const int code = CollInfo::CushionCode(cushion);
    if (!contacts_.TryFlagHasColled(index, code)) continue;
    if (const auto hit = field_.detect_boundary(ball, cushion, remaining_)) {
      contacts_.PushCollInfo(hit->time, index, code, hit->part);
    }
  }
}

void Stepper::SearchBed(int index, const Vector3& end) {
  const CPoolBallBase& ball = event_.Balls()[index];
  // A ball rolling on the cloth has no downward velocity and so makes no bed contact.
  const bool descends = ball.velocity.z < kZero && ball.position.z >= field_.radius && end.z <= field_.radius;
  if (!descends || !(field_.IsOverCloth(ball.position) || field_.IsOverCloth(end))) return;
  if (!contacts_.TryFlagHasColled(index, CollInfo::kBed)) return;
  if (const auto time = detect_slate(field_, ball, remaining_)) contacts_.PushCollInfo(*time, index, CollInfo::kBed, 0);
}

}  // namespace KQBASE
