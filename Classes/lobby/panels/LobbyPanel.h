#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"

// A piece of the lobby. It slides into its place when shown, and off the screen when hidden.
class LobbyPanel : public engine::Node, public Notification, public ResAutoPool {
 public:
  // The tint of what the player cannot use yet.
  static constexpr engine::Color kDimmed{120, 120, 120};

  virtual void hide(float /*seconds*/) {}
  virtual void show(float /*seconds*/) {}
  virtual void updateInfo() {}
  void OnNotification(const std::string& /*name*/, const engine::Value& /*value*/) override {}

  // Each replaces the node's slide that is under way.
  static void runShowAction(engine::Node& node, float seconds, engine::Vec2 target, float delay = 0);
  static void runHideAction(engine::Node& node, float seconds, engine::Vec2 target, float delay = 0);
};
