#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "framework/core/Notification.h"

namespace engine {
class Label;
}

namespace EngineExtend {

// The base of every scene. It makes the pop-up registry forget its windows when it leaves, and shows the network
// traffic and the stress test's finger while the engine's statistics are on.
class SceneEx : public engine::Scene, public Notification {
 public:
  static engine::Ref<SceneEx> create();
  // A scene that holds its screen's main layer under that name.
  static engine::Ref<SceneEx> create(engine::Ref<engine::Node> mainLayer, std::string_view name);

  bool Init();
  void OnNotification(const std::string& name, const engine::Value& value) override;

 protected:
  void OnExitStarted() override;
  void Update(float seconds) override;

 private:
  void AddStatistics();

  engine::Label* traffic_ = nullptr;
  engine::Node* finger_ = nullptr;
};

}  // namespace EngineExtend
