#pragma once

#include <cstdint>
#include <utility>

#include "physics/TableRecords.h"

// What the pool table and the mechanisms of a puzzle stage know of each other. Lengths are in view units, times in
// seconds and angles in radians. The objects are reference counted: `AddRef` and `Release` return the new count, and an
// object deletes itself at 0. Hold them in a `PoolRef`.

/// Owns one reference to a mechanism, a track or the mechanism service.
template <class T>
class PoolRef {
 public:
  PoolRef() = default;

  /// Takes a further reference to `object`, which may be null.
  explicit PoolRef(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  /// Takes over the reference that a new object is born with.
  static PoolRef Adopt(T* object) {
    PoolRef ref;
    ref.object_ = object;
    return ref;
  }

  PoolRef(const PoolRef& other) : PoolRef(other.object_) {}
  PoolRef(PoolRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  PoolRef& operator=(PoolRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~PoolRef() {
    if (object_) object_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

/// Results of `CPoolMechanism::GetMechanismType`.
namespace MechanismType {
inline constexpr int kInactive = -1;
inline constexpr int kCushion = 1;  ///< its shape is a `CushionShape`
inline constexpr int kPocket = 2;   ///< a `PocketShape`
inline constexpr int kCircle = 3;   ///< a `CircleShape`
}  // namespace MechanismType

/// Flags of `CPoolMechanism::GetTriggerType`.
namespace TriggerFlag {
inline constexpr int kByCentre = 1;       ///< the ball's centre must enter; otherwise touching the circle is enough
inline constexpr int kOnCrossing = 2;     ///< a moving ball crosses into the circle
inline constexpr int kOnResting = 4;      ///< a ball comes to rest inside
inline constexpr int kWhileAtRest = 8;    ///< also checked between shots
inline constexpr int kFixedBalls = 0x10;  ///< fixed balls count too
}  // namespace TriggerFlag

/// Arguments of `CPoolMechanism::Trigger`.
namespace TriggerCause {
inline constexpr int kReached = 1;  ///< a ball fell into its pocket, or crossed into or rests in its circle
inline constexpr int kVacant = 0;   ///< no ball is inside its circle
inline constexpr int kToggle = -1;  ///< a ball hit its cushion section
}  // namespace TriggerCause

struct CushionShape {
  std::int32_t cushion = 0;
  float position = 0;  ///< y on the short cushions 1 and 4, else x
  float halfWidth = 0;
};

struct PocketShape {
  std::int32_t pocket = 0;
};

struct CircleShape {
  float x = 0;
  float y = 0;
  float radius = 0;
};

/// The table's service to its mechanisms. During a prediction it works on the prediction's balls.
class CPoolMechanismHelper {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;

  /// True while the table predicts a shot. Mechanisms must not tell the game anything then.
  virtual bool IsDisableNotify() const = 0;

  /// Stops a ball and puts it down at `position`, or at the nearest free spot.
  virtual void SetBallPos(int ball, const VectorF2* position) = 0;

  /// Shows or hides a ball.
  virtual void SetBallOnPool(int ball, bool on) = 0;

 protected:
  ~CPoolMechanismHelper() = default;
};

/// A path along which a ball or a mechanism travels to and fro. The table advances it while it is on.
class CPoolTrack {
 public:
  /// Bytes that `SaveState` writes.
  static constexpr unsigned kStateSize = 48;

  virtual int AddRef() = 0;
  virtual int Release() = 0;

  /// Marks the current state as the one `Reset` returns to.
  virtual void ThisIsInitState() = 0;

  /// False when no initial state was marked.
  virtual bool Reset() = 0;

  /// The bytes written, or 0 when they do not fit. A null buffer with length 0 asks for the size.
  virtual unsigned SaveState(void* buffer, unsigned length) const = 0;
  virtual bool RestoreState(const void* buffer, unsigned length) = 0;

  /// The ball that rides on the track; -1 is none.
  virtual void BindBall(int ball) = 0;
  virtual int GetBindBall() const = 0;

  virtual void TurnOn(bool on) = 0;
  virtual bool IsTurnOn() const = 0;

  /// Advances the track, whether it is on or not.
  virtual void Next(float seconds) = 0;
  virtual void GetPos(VectorF2* position) const = 0;

 protected:
  ~CPoolTrack() = default;
};

/// Makes tracks, each with one reference that is the caller's. `halfPeriod` is the time from one end to the other;
/// unless it is positive the result is null.
class CPoolTrackCreator {
 public:
  virtual CPoolTrack* Line(const VectorF2* from, const VectorF2* to, float halfPeriod) const = 0;
  virtual CPoolTrack* Arc(const VectorF2* centre, float radius, float fromAngle, float toAngle,
                          float halfPeriod) const = 0;

 protected:
  ~CPoolTrackCreator() = default;
};

/// A switch or star of a puzzle stage, implemented by the stage logic and driven by the table.
class CPoolMechanism {
 public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;

  /// Called when a table installs the mechanism.
  virtual void SetHelper(CPoolMechanismHelper* helper) = 0;

  /// Returns to the initial state, with its tracks.
  virtual void Reset() = 0;

  /// Predictions save and restore every mechanism, so the state must cover its tracks too. Returns the bytes written;
  /// a null buffer with length 0 asks for the size.
  virtual unsigned SaveState(void* buffer, unsigned length) const = 0;
  virtual void RestoreState(const void* buffer, unsigned length) = 0;

  /// A `MechanismType`.
  virtual int GetMechanismType() const = 0;

  /// `TriggerFlag`s.
  virtual int GetTriggerType() const = 0;

  /// Copies the shape that belongs to its type and returns the shape's size.
  virtual unsigned GetMechanismShape(void* buffer, unsigned length) const = 0;

  /// `cause` is a `TriggerCause`. A ball inside a circle triggers it in every step in which it nears the centre.
  virtual void Trigger(int cause) = 0;

  /// Applies a pending change. Nonzero when something changed, which makes the table repeat its rest checks.
  virtual int TryTakeEffect() = 0;

  /// A ball fell into a pocket or, with `back`, was returned to the table.
  virtual void NotifyFallInHole(int ball, bool back) = 0;

  /// The track that carries the mechanism itself, or null. No reference is added.
  virtual CPoolTrack* GetSelfTrack() = 0;

  /// The tracks that its events move; null after the last. No reference is added.
  virtual CPoolTrack* GetEventTrack(int index, bool mainOnly) = 0;

 protected:
  ~CPoolMechanism() = default;
};
