#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// Heads roll through a window in the opponent's place until the real one is known. It is placed by its middle.
class RematchRoll : public engine::Node {
 public:
  struct Callbacks {
    // Asked before every move: the head to stop on, or null to roll on.
    std::function<engine::Ref<engine::SpriteFrame>()> opponent;
    engine::Callback landed;
  };

  void Init(Callbacks callbacks);

 private:
  void Move();
  void NewActionCallBack();

  Callbacks callbacks_;
  engine::Node* strip_ = nullptr;
  engine::Sprite* coming_ = nullptr;
  engine::Sprite* going_ = nullptr;
  bool m_bRollFinished = false;  // The move under way is the last.
};
