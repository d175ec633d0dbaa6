#pragma once

#include <functional>

#include "engine/scene/Scene.h"

// The steps of the launch that belong to higher layers. One that is not set is left out.
struct LaunchSteps {
  // Runs first of all.
  std::function<void()> startNetwork;
  std::function<engine::Ref<engine::Scene>()> firstScene;
};

// Connects every port to its implementation, before the launch. A layer takes part by adding one file,
// wiring/WireX.cpp, that defines `void WireX(LaunchSteps&)`; the build finds it by its name.
//
// Wiring must not create a service: at this point the network, the design size and the search paths are not set up.
void WireLayers(LaunchSteps& steps);
