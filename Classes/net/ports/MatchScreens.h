// The screens that the room and table connections open.
#pragma once

#include <string_view>

#include "data/catalogue/RoomDirectory.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
class ModalLayerEx;
struct GameBalanceInfo;

// NetBalance.
class ResultScreenPort {
 public:
  static constexpr char kTag[] = "MODE_TAG_NETBALANCE";

  // Null on failure.
  virtual engine::Ref<ModalLayerEx> create(const GameBalanceInfo& result, RoomType type) = 0;

 protected:
  ~ResultScreenPort() = default;
};

// EightMatchLayer.
class KnockoutScenePort {
 public:
  // The sign-up or the bracket.
  virtual engine::Ref<engine::Scene> scene(bool rejoining, bool watching) = 0;
  virtual engine::Ref<engine::Scene> scene(const GameBalanceInfo& result) = 0;

 protected:
  ~KnockoutScenePort() = default;
};

// A base of the knockout scene's main layer, which is found by its name.
class KnockoutWindow {
 public:
  static constexpr std::string_view kName = "Modal_Tag_EightGame";
  static constexpr std::string_view kResultPanelName = "MODE_TAG_EIGHTBALANCE";

  virtual bool ShowsResult() const = 0;
  // Removes the result panel and adds a new EightMatchLoad.
  virtual void ReturnToSignUp() = 0;

 protected:
  ~KnockoutWindow() = default;
};
