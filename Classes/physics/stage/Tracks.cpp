/*
 * Moves tracks back and forth along a line or an arc and takes a bound ball along. Time runs in a
 * cycle of two half periods, out and back; each pass turns it into a position and a speed in
 * `data_`, which `CarryBall` hands to the service. As `data_` holds all that motion changes,
 * saving and restoring are plain byte copies. The creator refuses a half period that is not
 * positive, because the tracks divide by it.
 */
#include "physics/stage/Tracks.h"

#include <cstring>

namespace KQBASE {
namespace {

Vector2 ToNumbers(const VectorF2& point) { return {CDNumber(point.x), CDNumber(point.y)}; }

// Divides each component, which is finer than the vector's division by way of the reciprocal.
Vector2 SpeedOver(const Vector2& way, CDNumber time) { return {way.x / time, way.y / time}; }

class CPoolLineTrack final : public CPoolTrackEx {
 public:
  CPoolLineTrack(CPoolMechanismHelperEx* service, const VectorF2& from, const VectorF2& to, CDNumber halfPeriod)
      : CPoolTrackEx(service, halfPeriod), from_(ToNumbers(from)), to_(ToNumbers(to)) {
    data_.pos = from_;
  }

 private:
  // With `dt` zero only the speed is worked out anew, which `TurnOn` relies on. On a line from 0
  // to 10 with a half period of 2, time 3 is on the way back: fraction 0.5, position 5, speed -5.
  void PassInternal(CDNumber dt, CDNumber /*ahead*/) override {
    if (dt > kZero) {
      data_.t = WithinCycle(data_.t + dt);
      data_.pos = data_.t == halfPeriod_ ? to_ : from_ + (to_ - from_) * FractionAt(data_.t);
    }
    const Vector2 outward = SpeedOver(to_ - from_, halfPeriod_);
    data_.speed = IsReturning() ? -outward : outward;
    CarryBall();
  }

  Vector2 from_;
  Vector2 to_;
};

class CPoolArcTrack final : public CPoolTrackEx {
 public:
  CPoolArcTrack(CPoolMechanismHelperEx* service, const VectorF2& centre, float radius, float fromAngle, float toAngle,
                CDNumber halfPeriod)
      : CPoolTrackEx(service, halfPeriod),
        centre_(ToNumbers(centre)),
        radius_(radius),
        fromAngle_(fromAngle),
        sweep_(CDNumber(toAngle) - fromAngle_) {
    data_.pos = PointAt(fromAngle_);
  }

 private:
  // The speed is that of the chord to where the track will be, so that contacts are predicted along the real way.
  void PassInternal(CDNumber dt, CDNumber ahead) override {
    if (dt > kZero) data_.t = CalcPos(data_.t + dt, data_.pos);
    if (ahead == kZero) ahead = service_->GetDefaultStep();
    Vector2 next;
    CalcPos(data_.t + ahead, next);
    // Around a turning point the chord can be zero although the track moves, and then the tangent
    // serves.
    data_.speed = ahead != kZero && next != data_.pos ? SpeedOver(next - data_.pos, ahead) : TangentSpeed();
    CarryBall();
  }

  // Returns the time within the cycle.
  CDNumber CalcPos(CDNumber time, Vector2& position) const {
    time = WithinCycle(time);
    position = PointAt(fromAngle_ + sweep_ * FractionAt(time));
    return time;
  }

  Vector2 PointAt(CDNumber angle) const { return centre_ + Vector2{cos(angle), sin(angle)} * radius_; }

  Vector2 TangentSpeed() const {
    const Vector2 spoke = Normalized(data_.pos - centre_);
    if ((spoke & spoke) < kSmall) return {};
    const Vector2 outward = Vector2{-spoke.y, spoke.x} * (radius_ * sweep_ / halfPeriod_);
    return IsReturning() ? -outward : outward;
  }

  Vector2 centre_;
  CDNumber radius_;
  CDNumber fromAngle_;
  // Initialised from `fromAngle_`, so it must be declared after it.
  CDNumber sweep_;
};

}  // namespace

bool CPoolTrackEx::Reset() { return initial_ && RestoreState(&*initial_, kStateSize); }

// A null buffer with length 0 asks for the size needed; otherwise a result of 0 means that nothing
// was saved.
unsigned CPoolTrackEx::SaveState(void* buffer, unsigned length) const {
  if (!buffer) return length == 0 ? kStateSize : 0;
  if (length < kStateSize) return 0;
  std::memcpy(buffer, &data_, kStateSize);
  return kStateSize;
}

// The state holds neither the path, the half period nor the ball, so it fits only a track that was
// created alike.
bool CPoolTrackEx::RestoreState(const void* buffer, unsigned length) {
  if (length < kStateSize) return false;
  std::memcpy(static_cast<void*>(&data_), buffer, kStateSize);
  CarryBall();
  return true;
}

void CPoolTrackEx::BindBall(int ball) {
  ball_ = ball;
  CarryBall();
}

// Turning on passes no time but gives the track its speed again. Turning off sends the ball a zero
// speed without a position, so it stays where it is.
void CPoolTrackEx::TurnOn(bool on) {
  if (on == IsTurnOn()) return;
  data_.on = on;
  if (on) return PassInternal(kZero, kZero);
  data_.speed = {};
  if (ball_ >= 0) service_->SetTrackBall(ball_, nullptr, &data_.speed);
}

void CPoolTrackEx::Next(float seconds) { PassInternal(CDNumber(seconds), kZero); }

void CPoolTrackEx::GetPos(VectorF2* position) const { *position = {GetFloat(data_.pos.x), GetFloat(data_.pos.y)}; }

void CPoolTrackEx::Pass(CDNumber dt, CDNumber ahead) {
  if (IsTurnOn()) PassInternal(dt, ahead);
}

CDNumber CPoolTrackEx::GetErgodicTime() const {
  if (data_.t == kZero) return halfPeriod_;
  const CDNumber nextEnd = data_.t <= halfPeriod_ ? halfPeriod_ : halfPeriod_ * kTwo;
  return halfPeriod_ + (nextEnd - data_.t);
}

CDNumber CPoolTrackEx::WithinCycle(CDNumber time) const {
  const CDNumber period = halfPeriod_ * kTwo;
  return time >= period ? time - GetInt(time / period) * period : time;
}

CDNumber CPoolTrackEx::FractionAt(CDNumber time) const {
  return (time <= halfPeriod_ ? time : halfPeriod_ * kTwo - time) / halfPeriod_;
}

void CPoolTrackEx::CarryBall() const {
  if (ball_ >= 0) service_->SetTrackBall(ball_, &data_.pos, &data_.speed);
}

// The new track starts with one reference, which belongs to the caller.
CPoolTrack* CPoolTrackCreatorEx::Line(const VectorF2* from, const VectorF2* to, float halfPeriod) const {
  if (!(CDNumber(halfPeriod) > kZero)) return nullptr;
  return new CPoolLineTrack(GetPoolMechanismHelper(), *from, *to, CDNumber(halfPeriod));
}

CPoolTrack* CPoolTrackCreatorEx::Arc(const VectorF2* centre, float radius, float fromAngle, float toAngle,
                                     float halfPeriod) const {
  if (!(CDNumber(halfPeriod) > kZero)) return nullptr;
  return new CPoolArcTrack(GetPoolMechanismHelper(), *centre, radius, fromAngle, toAngle, CDNumber(halfPeriod));
}

}  // namespace KQBASE
