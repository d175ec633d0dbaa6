#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Node.h"

// How one cue picture is animated. Callers set the first three fields; the shop fills the rest from its dictionary.
struct CueEffectConfig {
  static constexpr std::size_t kMostEffects = 10;

  int cueId = -1;
  engine::Node* cueSprite = nullptr;  // The picture the effect lies on; not owned.
  int skin = 0;

  std::uint16_t effectCount = 0;
  std::array<std::uint16_t, kMostEffects> frameCounts{};
  std::array<float, kMostEffects> spaceTimes{};  // Seconds a frame.
  std::array<float, kMostEffects> waitTimes{};   // Seconds of rest after each run.
  std::array<std::int16_t, kMostEffects> zOrders{};
  std::array<float, kMostEffects> scales = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<engine::Vec2, kMostEffects> positions{};
  bool particle = false;
};

// What a cue shows where it pots a ball.
struct CueHoleAtt {
  unsigned effectId = 0;  // 0 for none
  int frameCount = 0;
  float scale = 1;
};

// The animation around one cue picture.
class RunningCueEffect : public engine::Node {
 public:
  // A config with no effects counted is filled first. Waits for the cue's frames when they are still loading.
  virtual void StartCueEffect(const CueEffectConfig& config) = 0;
  virtual void StopCueEffect() = 0;
};

// The shop's animated cue effects.
class CueEffectPort {
 public:
  // Whether that cue and skin have an effect.
  virtual bool ConfigEffect(const CueEffectConfig& config) = 0;
  virtual engine::Ref<RunningCueEffect> CreateCueEffect() = 0;
  // Its frames are always loaded.
  virtual CueHoleAtt GetCueHoleAtt(int cueId) = 0;

 protected:
  ~CueEffectPort() = default;
};
