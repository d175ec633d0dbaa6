#pragma once

#include "app/Wiring.h"
#include "engine/scene/Application.h"

// The application object: the launch sequence and the life cycle.
class AppDelegate : public engine::Application {
 public:
  explicit AppDelegate(LaunchSteps steps) : steps_(std::move(steps)) {}
  ~AppDelegate() override;

  bool OnLaunch() override;
  void OnEnterBackground() override;
  void OnEnterForeground() override;
  void OnQuitRequested() override;

 private:
  LaunchSteps steps_;
};
