// What the table view does again and again to its marks and particles.
#pragma once

#include "engine/particles/ParticleEmitter.h"

inline void StopAndHide(engine::Node* node) {
  node->StopAllActions();
  node->SetVisible(false);
}

inline void StopAndHide(engine::ParticleEmitter* particles) {
  particles->Stop();
  particles->SetVisible(false);
}

inline void RestartAt(engine::ParticleEmitter* particles, engine::Vec2 point) {
  particles->Place({.at = point, .visible = true});
  particles->Restart();
}
