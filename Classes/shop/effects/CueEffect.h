#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "desk/ports/CueEffectPort.h"
#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"
#include "framework/core/Notification.h"

namespace engine {
class Label;
class ParticleEmitter;
class Sprite;
}  // namespace engine

struct PropTypeInfoEX;

// A cue's grade as the store shows it: C, B, A, S, SS, SSS, special.
enum class CueLvShowType : std::uint8_t { C = 0, B, A, S, SS, SSS, Special };

// The burst a cue sets off in the pocket where its ball drops.
struct CueHoleInfo {
  std::int32_t effectId = 0;
  std::uint16_t holeCount = 0;
  float holeScale = 0;
};

// The animated light around a cue picture of grade A and above. The node draws nothing: its sprites and its emitter lie
// beside the picture, in the picture's parent, where they stay until StopCueEffect or until that parent goes.
//
//   CueEffectConfig config{.cueId = cue, .cueSprite = picture, .skin = skin};
//   if (CueEffect::ConfigEffect(config)) CueEffect::create()->StartCueEffect(config);
class CueEffect : public RunningCueEffect, public Notification {
 public:
  static constexpr char kLoadFinish[] = "Notification_CueLoadFinish";

  CueEffect();
  ~CueEffect() override;
  static engine::Ref<CueEffect> create();

  // Fills the config from the effect dictionary. False when the cue has no effect.
  static bool ConfigEffect(CueEffectConfig& config);
  // The texture number of a known cue: the cue it rises from for a special cue, else its own id.
  static int TextureNumber(const PropTypeInfoEX& cue);
  static engine::Color GetCueEffectColor(CueLvShowType grade);
  // A cue's name stands on bars and windows of every shade, some as light as its colour: this rim gives the letters of
  // every grade a ground of their own, on which each colour has at least 4.5 times the rim's light.
  static constexpr engine::TextOutline kCueNameRim{engine::Color(14, 16, 30), 2};
  // The name's colour by grade, on its rim.
  static void PaintCueName(engine::Label& name, CueLvShowType grade);
  static CueHoleInfo GetCueHoleAtt(int cueId);

  // Also adds the node to the picture when it has no parent yet.
  void StartCueEffect(const CueEffectConfig& config) override;
  // Plays the config as it stands, with the frames of the cue's own sheet, whatever its grade: a preview.
  void StartCueEffectLocal(CueEffectConfig config);
  void StopCueEffect() override;

  void OnNotification(const std::string& name, const engine::Value& value) override;

  bool IsWaiting() const { return waiting_; }
  int GetRunningCount() const;

 private:
  enum class Frames { ByGrade, OwnSheet };

  void Play(const CueEffectConfig& config, int texture, Frames frames);
  void Attach(const CueEffectConfig& config);

  CueEffectConfig config_;
  int grade_ = 0;
  std::array<engine::Weak<engine::Sprite>, CueEffectConfig::kMostEffects> sprites_;
  engine::Weak<engine::ParticleEmitter> emitter_;
  bool attached_ = false;
  bool waiting_ = false;  // For the frames of config_.
};
