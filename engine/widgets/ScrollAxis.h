#pragma once

#include <array>
#include <optional>

namespace engine {

// The motion of scrolled content along one axis, in points: it follows a finger, coasts when let go and springs back
// from beyond its limits.
class ScrollAxis {
 public:
  float Position() const { return position_; }
  float Lowest() const { return lowest_; }
  float Highest() const { return highest_; }
  bool IsMoving() const { return speed_ != 0 || glide_ || (!held_ && Overshoot() != 0); }

  void SetLimits(float lowest, float highest);
  void SetBounce(bool bounce) { bounce_ = bounce; }

  // Both stop any other motion and keep within the limits.
  void JumpTo(float position);
  void GlideTo(float position, float seconds);

  void Grab();
  void Drag(float distance);
  // Points a second over the last few frames of the drag.
  float DragSpeed() const;
  void Release(bool coast);

  // Call once a frame.
  void Step(float seconds);

 private:
  struct Glide {
    float from;
    float to;
    float seconds;
    float elapsed = 0;
  };
  struct DragFrame {
    float distance = 0;
    float seconds = 0;
  };

  float Clamp(float position) const;
  float Overshoot() const { return position_ - Clamp(position_); }
  void StepHeld(float seconds);
  void StepGlide(float seconds);
  void StepFree(float seconds);

  float position_ = 0;
  float lowest_ = 0;
  float highest_ = 0;
  float speed_ = 0;
  bool bounce_ = true;
  bool held_ = false;
  std::optional<Glide> glide_;
  std::array<DragFrame, 6> recentDrag_{};  // newest first
};

}  // namespace engine
