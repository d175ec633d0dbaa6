// The library's entry point for a host.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"

class DeviceServices;

struct LaunchOptions {
  // The launch URL; empty when there is none.
  std::string url;
  // Nobody is watching: nothing may open a browser or another program.
  bool headless = false;
};

// By now the host has filled Deployment, set the resource root and the writable path, chosen the audio device and
// opened the director. It calls OnLaunch next.
std::unique_ptr<engine::Application> CreateApplication(const LaunchOptions& options);
// The same on a device other than the desktop.
std::unique_ptr<engine::Application> CreateApplication(std::unique_ptr<DeviceServices> device);
