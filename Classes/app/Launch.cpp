#include "app/Launch.h"

#include "app/AppDelegate.h"
#include "framework/platform/DesktopDevice.h"
#include "framework/platform/Utility.h"

std::unique_ptr<engine::Application> CreateApplication(const LaunchOptions& options) {
  return CreateApplication(std::make_unique<DesktopDevice>(DesktopOptions{options.url, !options.headless}));
}

std::unique_ptr<engine::Application> CreateApplication(std::unique_ptr<DeviceServices> device) {
  Utility::UseDevice(std::move(device));
  LaunchSteps steps;
  WireLayers(steps);
  return std::make_unique<AppDelegate>(std::move(steps));
}
