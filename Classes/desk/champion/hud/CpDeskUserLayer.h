#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"

// One player's head above the table and, in a duel, the name and the turn marker.
class CpDeskUserLayer : public engine::Layer {
 public:
  enum class Side { Player, Opponent };

  void Init(Side side, engine::Ref<engine::SpriteFrame> head);
  void AddDuelParts(std::string_view name, bool boss);
  void StartUserTurn(bool on) { on ? TurnUserStep() : NotUserStep(); }

 private:
  void TurnUserStep();
  void NotUserStep();

  float sign_ = 1;  // -1 on the left
  engine::Node* turnMarker_ = nullptr;
};
