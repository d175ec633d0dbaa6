// What the online desk asks of the layers above it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
class ModalLayerEx;
enum class ChatBubbleType;

class ChatPort {
 public:
  // The names of the bubbles, by side: 0 is the left.
  static constexpr const char* kEmoticonNames[] = {"chat_expression_left", "chat_expression_right"};
  static constexpr const char* kTextNames[] = {"chat_ttf_left", "chat_ttf_right"};

  // Opens NetChatLayer on the running scene.
  virtual void addChatLayer() = 0;
  // A ChatBubbles for the head at `position`, or null.
  virtual engine::Ref<engine::Node> create(ChatBubbleType type, bool left, int index, engine::Vec2 position,
                                           const std::string& text1, const std::string& text2) = 0;

 protected:
  ~ChatPort() = default;
};

class VersusPort {
 public:
  static constexpr char kTag[] = "ModalLayer_Tag_NetVsLayer";

  // A VsLayer named kTag, or null.
  virtual engine::Ref<ModalLayerEx> create(bool fromLobby) = 0;

 protected:
  ~VersusPort() = default;
};

class ProfileCardPort {
 public:
  // A UserInfoLayer in its InGame form, or null.
  virtual engine::Ref<ModalLayerEx> create(std::uint64_t userId) = 0;

 protected:
  ~ProfileCardPort() = default;
};
