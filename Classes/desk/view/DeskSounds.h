/*
 * Names the table's sound files, lists them for loading ahead, and grades how loud a ball contact
 * sounds by its speed.
 */
#pragma once

#include <array>

namespace desk_sound {

inline constexpr char kBall[] = "Sound.bundle/BallHit.mp3";
inline constexpr char kCushion[] = "Sound.bundle/BoundaryHit.wav";
inline constexpr char kPocket[] = "Sound.bundle/HoleHit.mp3";
inline constexpr char kRolling[] = "Sound.bundle/BallRuning.mp3";
inline constexpr char kWheel[] = "Sound.bundle/fine_Tuning.mp3";
inline constexpr char kStrongStroke[] = "Sound.bundle/CueHit_strong.mp3";
inline constexpr char kWeakStroke[] = "Sound.bundle/CueHit_weak.mp3";

inline constexpr std::array<const char*, 7> kPreloaded = {kBall,  kCushion,      kPocket,    kRolling,
                                                          kWheel, kStrongStroke, kWeakStroke};

// The volume of two balls that meet at this speed, in the table's units a second.
constexpr float BallContactGain(float speed) {
  // The steps run from fast to slow and the first one exceeded wins, so their order matters: speed
  // 120 gives 0.9, and exactly 150 also gives 0.9, not 1.
  constexpr struct { float above, gain; } kSteps[] = {{150, 1}, {108, 0.9F}, {20, 0.6F}, {10, 0.3F}, {5, 0.1F}};
  for (const auto& step : kSteps) {
    if (speed > step.above) return step.gain;
  }
  return 0.05F;
}

}  // namespace desk_sound
