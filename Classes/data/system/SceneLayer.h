#pragma once

#include "engine/scene/Director.h"

// The running scene's child of that name; null when there is none or it is not a T.
template <class T = engine::Node>
T* SceneLayer(std::string_view name) {
  const engine::Scene* scene = engine::RunningScene();
  return scene ? scene->FindChild<T>(name) : nullptr;
}
