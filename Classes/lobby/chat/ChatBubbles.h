#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "framework/resources/ResAutoPool.h"
#include "net/ports/TableDesk.h"

// What a player has said, beside their head. It leaves by itself.
class ChatBubbles : public engine::Layer, public ResAutoPool {
 public:
  using ChatBubblesType = ChatBubbleType;

  // `index` is a phrase, counted from 0, or an emoticon's number. `text1` is an arriving watcher's name in GBK, and
  // `text2` a text to show as it stands. Null for an emoticon that has no animation.
  static engine::Ref<ChatBubbles> create(ChatBubblesType type, bool left, int index, engine::Vec2 position,
                                         const std::string& text1, const std::string& text2);

  ChatBubbles(bool left, engine::Vec2 position) : left_(left), head_(position) {}

 private:
  void ShowPhrase(int index);
  bool ShowEmoticon(int number);
  void ShowWatcher(const std::string& gbkName);
  void ShowText(const std::string& text, float wrapWidth = 0);
  // Adds the frame with its tail at the head, and returns where the text's middle goes.
  engine::Vec2 AddFrame(engine::Size size);
  engine::Vec2 AddFrame(engine::Size size, engine::Vec2 offset);
  // An offset for the right side, turned round for the left.
  engine::Vec2 Beside(engine::Vec2 offset) const {
    return head_ + engine::Vec2(left_ ? -offset.x : offset.x, offset.y);
  }

  bool left_;
  engine::Vec2 head_;
};
