/*
 * Plays the cue ball ahead to its first cushion, ball contact or stop, and records where that way
 * ends and how the two balls of a contact go on. TryNextCollSmart steps the handle's own copies
 * through CCollEventForColl, which takes the other balls off the table at a contact. After a
 * contact, CCollEventForAmend plays separate copies of the two balls a few steps on, and
 * AmendVelocity turns the recorded velocities towards the places reached. The contact has to be
 * recorded first, because the second run takes the hit ball's number from the data.
 */
#include "physics/prediction/AimGuide.h"

#include <cmath>

#include "physics/prediction/ShotJudge.h"
#include "physics/step/Stepper.h"

namespace KQBASE {
namespace {

// How far ahead the directions after a contact are taken, so that they show the curve that spin causes.
constexpr int kAmendSteps = 8;

// Of the cue ball and of the ball that it hit.
template <class T>
using ContactPair = std::array<T, 2>;

// HasHitBall and HasRecord test for >= 0, so -1 has to mean none. The contact and end states keep
// their old contents until an event writes them.
void InitTryCollData(TryCollData& data) {
  data.finished = 0;
  data.cuePocket = data.hitBall = data.firstCushion = -1;
}

float LengthOf(float x, float y) { return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y))); }

// Keeps the ball's speed and points it at `target`.
void AmendVelocity(TryBallInfo& ball, const VectorF2& target) {
  constexpr float kShortestWay = 1e-7F;
  const float dx = target.x - ball.x, dy = target.y - ball.y;
  const float way = LengthOf(dx, dy);
  // Too short a way gives no direction to divide by, so the velocity stays as it is. The negated
  // test catches NaN as well.
  if (!(way > kShortestWay)) return;
  const float speed = LengthOf(ball.vx, ball.vy);
  // A ball at (0, 0) with velocity (3, 4) has speed 5; a target at (0, 10) is 10 away, so the
  // velocity becomes (0, 5).
  ball.vx = dx / way * speed;
  ball.vy = dy / way * speed;
}

// Records the cue ball's way up to its first event, and whether it or the ball that it hits meets anything else in the
// rest of that step.
class CCollEventForColl final : public CCollEventMethod1 {
 public:
  CCollEventForColl(const Bed& bed, BallCopies& copies, int ballCount, TryCollData& data)
      : CCollEventMethod1(copies, ballCount, 1), bed_(bed), data_(data), set_(CBallSet::OnPool(Balls())) {}

  void TryNextCollInternal(const Playfield& field) {
    Stepper stepper(field, *this, Balls().size());
    // The conditions are tested between steps, so events later in the step of the first record
    // still arrive. A cue ball that is not moving records nothing.
    for (int step = 0; step < kMaxPredictedSteps && Balls()[kCueBall].isMoving && !HasRecord(); ++step) {
      stepper.NextAllInternal(set_, kDefaultStep);
    }
  }

  const ContactPair<bool>& Disturbed() const { return disturbed_; }

  void OnCollBall(int who, int whom, CDNumber speed) override {
    CountingEvent::OnCollBall(who, whom, speed);
    // Both calls must precede RecordContact: the first contact finds hitBall still -1 and marks
    // nothing, while a second one in the same step marks the balls concerned.
    Disturb(who);
    Disturb(whom);
    if (!HasHitBall() && (who == kCueBall || whom == kCueBall)) RecordContact(who == kCueBall ? whom : who);
  }

  void OnCollBoundary(int ball, int cushion, CDNumber /*speed*/) override {
    Disturb(ball);
    if (ball != kCueBall || HasRecord()) return;
    RecordEnd();
    data_.firstCushion = static_cast<std::int8_t>(cushion);
  }

  void OnBallStop(int ball) override {
    CountingEvent::OnBallStop(ball);
    Finish(ball);
  }

  void OnBallInHole(int ball, int pocket) override {
    CountingEvent::OnBallInHole(ball, pocket);
    if (ball == kCueBall) data_.cuePocket = static_cast<std::int8_t>(pocket);
    Finish(ball);
  }

  void OnBallDropFloor(int ball) override {
    CountingEvent::OnBallDropFloor(ball);
    Finish(ball);
  }

 private:
  bool HasHitBall() const { return data_.hitBall >= 0; }
  bool HasRecord() const { return HasHitBall() || data_.firstCushion >= 0; }

  void Disturb(int ball) {
    if (HasHitBall() && ball == kCueBall) disturbed_[0] = true;
    if (ball == data_.hitBall) disturbed_[1] = true;
  }

  // The cue ball is finished even when it stops after a contact, but the end recorded at that
  // contact must not be overwritten.
  void Finish(int ball) {
    Disturb(ball);
    if (ball != kCueBall) return;
    data_.finished = 1;
    if (!HasRecord()) RecordEnd();
  }

  TryBallInfo StateOf(int ball) const {
    TryBallInfo info{.onTable = Balls()[ball].IsOnPool()};
    CopyBaseToTryBall(bed_, Balls()[ball], info);
    return info;
  }

  void RecordEnd() {
    // InitTryCollData does not reset these flags, so a record without a contact has to clear them
    // here.
    data_.cueContact.onTable = data_.hitContact.onTable = 0;
    data_.end = StateOf(kCueBall);
  }

  void RecordContact(int hitBall) {
    data_.cueContact = StateOf(kCueBall);
    data_.hitContact = StateOf(hitBall);
    // A cushion earlier in the same step has already fixed the end. That place is kept and the
    // contact is added to it.
    if (!HasRecord()) data_.end = data_.cueContact;
    data_.hitBall = static_cast<std::int8_t>(hitBall);
    for (int i = kCueBall + 1; i < Balls().size(); ++i) {
      if (i != hitBall) Balls()[i].Leave(BallStatus::InPocket);
    }
    // The set was built from the balls then on the table, so it is taken anew once the others have
    // left.
    set_ = CBallSet::OnPool(Balls());
  }

  const Bed& bed_;
  TryCollData& data_;
  CBallSet set_;
  ContactPair<bool> disturbed_{};
};

// Follows the two balls of a contact a little further, each at most to its next contact. One that stops or leaves the
// table stays where it is, so the end finds it there.
class CCollEventForAmend final : public CountingEvent {
 public:
  // An entry of `assigned` that is true from the start marks a ball whose place is not wanted; its
  // position is not filled in.
  CCollEventForAmend(const Bed& bed, const ContactPair<CPoolBallSimple>& balls, const ContactPair<bool>& assigned)
      : bed_(bed), copies_(balls), assigned_(assigned) {
    // The pair is renumbered: 0 is the cue ball and 1 the hit ball, whatever its number on the
    // table.
    SetBalls({copies_.data(), 2});
  }

  // Where the balls that were not assigned before have got to.
  ContactPair<VectorF2> TryGetAmendInternal(const Playfield& field) {
    Stepper stepper(field, *this, kMaxBallCount);
    CBallSet set = CBallSet::OnPool(Balls());
    for (int step = 0; step < kAmendSteps && !(assigned_[0] && assigned_[1]); ++step) {
      stepper.NextAllInternal(set, kDefaultStep);
    }
    AssignBoth();
    return positions_;
  }

  void OnCollBall(int who, int whom, CDNumber speed) override {
    CountingEvent::OnCollBall(who, whom, speed);
    // With two balls in play, a contact involves both.
    AssignBoth();
  }

  void OnCollBoundary(int ball, int /*cushion*/, CDNumber /*speed*/) override { Assign(ball); }

 private:
  void Assign(int ball) {
    // The exchange lets the first event win; later calls find the flag set and leave the position
    // alone.
    if (!std::exchange(assigned_[ball], true)) positions_[ball] = bed_.ToView(copies_[ball].position.xy());
  }

  void AssignBoth() {
    Assign(0);
    Assign(1);
  }

  const Bed& bed_;
  ContactPair<CPoolBallSimple> copies_;
  ContactPair<bool> assigned_;
  ContactPair<VectorF2> positions_;
};

void AmendDirections(const Playfield& field, const BallCopies& copies, const ContactPair<bool>& disturbed,
                     TryCollData& data) {
  CCollEventForAmend amend(field, {copies[kCueBall], copies[data.hitBall]}, disturbed);
  const ContactPair<VectorF2> targets = amend.TryGetAmendInternal(field);
  // The flags that kept a position from being filled in also keep it from being used. A disturbed
  // ball keeps the velocity recorded at the contact.
  if (!disturbed[0]) AmendVelocity(data.cueContact, targets[0]);
  if (!disturbed[1]) AmendVelocity(data.hitContact, targets[1]);
}

}  // namespace

void TryNextCollSmart(const Playfield& field, HandleForColl& handle, int ballCount, TryCollData& data) {
  InitTryCollData(data);
  CCollEventForColl event(field, handle.copies, ballCount, data);
  event.TryNextCollInternal(field);
  if (data.hitBall < 0) return;
  handle.tag = 0;
  AmendDirections(field, handle.copies, event.Disturbed(), data);
}

void InitBadTryCollData(const Bed& bed, const CPoolBallSimple& cueBall, TryCollData& data) {
  InitTryCollData(data);
  data.finished = 1;
  data.cueContact.onTable = data.hitContact.onTable = 0;
  // When the cue ball is off the table the end's coordinates are not written, so onTable has to be
  // read before them.
  data.end.onTable = cueBall.IsOnPool();
  if (cueBall.IsOnPool()) CopyBaseToTryBall(bed, cueBall, data.end);
}

void CopyBaseToTryBall(const Bed& bed, const CPoolBallBase& ball, TryBallInfo& info) {
  info = {info.onTable, bed.ToView(ball.position.x), bed.ToView(ball.position.y), bed.ToView(ball.velocity.x),
          bed.ToView(ball.velocity.y)};
}

}  // namespace KQBASE
