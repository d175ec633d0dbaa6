#include "app/Wiring.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/chat/ChatBubbles.h"
#include "lobby/chat/NetChatLayer.h"

namespace {

struct TableChat final : ChatPort {
  void addChatLayer() override { NetChatLayer::addChatLayer(); }
  engine::Ref<engine::Node> create(ChatBubbleType type, bool left, int index, engine::Vec2 position,
                                   const std::string& text1, const std::string& text2) override {
    return ChatBubbles::create(type, left, index, position, text1, text2);
  }
};

}  // namespace

void WireChat(LaunchSteps& /*steps*/) { Port<ChatPort>::Wire(&engine::Immortal<TableChat>()); }
