#pragma once

#include "engine/scene/Node.h"

struct CueEffectConfig {
  int cueId = -1;
  engine::Node* cueSprite = nullptr;
  int skin = 0;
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
  virtual void StartCueEffect(const CueEffectConfig& config) = 0;
  virtual void StopCueEffect() = 0;
};

// The shop's animated cue effects.
class CueEffectPort {
 public:
  // Whether that cue and skin have an effect.
  virtual bool ConfigEffect(const CueEffectConfig& config) = 0;
  virtual engine::Ref<RunningCueEffect> CreateCueEffect() = 0;
  // Also loads the effect's frames.
  virtual CueHoleAtt GetCueHoleAtt(int cueId) = 0;

 protected:
  ~CueEffectPort() = default;
};
