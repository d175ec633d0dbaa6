#pragma once

#include <optional>

#include "physics/stage/MechanismService.h"

namespace KQBASE {

/// A track's whole state, saved byte for byte. View units and seconds.
struct CPoolTrackData {
  std::uint8_t on = 0;
  std::uint8_t spare[7] = {};
  CDNumber t;  ///< within the cycle of two half periods
  Vector2 pos;
  Vector2 speed;
};
static_assert(sizeof(CPoolTrackData) == CPoolTrack::kStateSize);

/// Every track is one of these, since only the table's creator makes them.
class CPoolTrackEx : public Counted<CPoolTrack> {
 public:
  void ThisIsInitState() final { initial_ = data_; }
  bool Reset() final;
  unsigned SaveState(void* buffer, unsigned length) const final;
  bool RestoreState(const void* buffer, unsigned length) final;
  void BindBall(int ball) final;
  int GetBindBall() const final { return ball_; }
  void TurnOn(bool on) final;
  bool IsTurnOn() const final { return data_.on != 0; }
  void Next(float seconds) final;
  void GetPos(VectorF2* position) const final;

  /// Advances a track that is on by `dt`. Its speed is then to hold for the time `ahead`, or for a step when that is 0.
  void Pass(CDNumber dt, CDNumber ahead);
  /// How long it takes from now until both ends have been passed.
  CDNumber GetErgodicTime() const;
  const Vector2& GetRawPos() const { return data_.pos; }
  const Vector2& GetRawSpeed() const { return data_.speed; }

 protected:
  CPoolTrackEx(CPoolMechanismHelperEx* service, CDNumber halfPeriod) : halfPeriod_(halfPeriod), service_(service) {}

  /// Advances `data_`, whether the track is on or not, and carries its ball along.
  virtual void PassInternal(CDNumber dt, CDNumber ahead) = 0;

  CDNumber WithinCycle(CDNumber time) const;
  /// How far the track is from its start at a time within the cycle: 0 to 1.
  CDNumber FractionAt(CDNumber time) const;
  bool IsReturning() const { return data_.t >= halfPeriod_; }
  void CarryBall() const;

  CPoolTrackData data_;
  const CDNumber halfPeriod_;
  const PoolRef<CPoolMechanismHelperEx> service_;

 private:
  int ball_ = -1;
  std::optional<CPoolTrackData> initial_;
};

class CPoolTrackCreatorEx : public CPoolTrackCreator, public CPoolMechanismHelperObtain {
 public:
  CPoolTrack* Line(const VectorF2* from, const VectorF2* to, float halfPeriod) const final;
  CPoolTrack* Arc(const VectorF2* centre, float radius, float fromAngle, float toAngle, float halfPeriod) const final;

 protected:
  ~CPoolTrackCreatorEx() = default;
};

}  // namespace KQBASE
