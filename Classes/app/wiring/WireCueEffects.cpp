// The table's cue and the versus card show the shop's cue effects.
#include "app/Wiring.h"
#include "desk/ports/CueEffectPort.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "shop/effects/CueEffect.h"

namespace {

struct CueEffectAdapter final : CueEffectPort {
  bool ConfigEffect(const CueEffectConfig& config) override {
    CueEffectConfig filled = config;
    return CueEffect::ConfigEffect(filled);
  }
  engine::Ref<RunningCueEffect> CreateCueEffect() override { return CueEffect::create(); }
  CueHoleAtt GetCueHoleAtt(int cueId) override {
    const CueHoleInfo hole = CueEffect::GetCueHoleAtt(cueId);
    if (hole.effectId <= 0 || hole.holeCount == 0) return {};
    return {.effectId = static_cast<unsigned>(hole.effectId), .frameCount = hole.holeCount, .scale = hole.holeScale};
  }
};

}  // namespace

void WireCueEffects(LaunchSteps& /*steps*/) { Port<CueEffectPort>::Wire(&engine::Immortal<CueEffectAdapter>()); }
