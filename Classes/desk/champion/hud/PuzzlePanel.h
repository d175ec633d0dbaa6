#pragma once

#include <array>

#include "engine/core/Handler.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

// Above a puzzle: the targets, shots and roll-backs that are left, the stars collected, and two buttons.
class PuzzlePanel : public engine::Layer {
 public:
  void Init(engine::Handler<engine::MenuItem> help, engine::Handler<engine::MenuItem> rollBack);

  void SetCounts(int targets, int shots, int rollBacks);
  void SetStars(int stars);
  // Pops the next star in. False when all are there.
  bool AddStar();
  void SetButtonsEnabled(bool enabled);
  // What the first teaching bubble points at.
  static engine::Vec2 CountsPlace();

 private:
  engine::Label* AddBadge(engine::Vec2 place, std::string_view picture, engine::Vec2 textPlace, float size,
                          std::string_view name);

  engine::Label* targets_ = nullptr;
  engine::Label* shots_ = nullptr;
  engine::Label* rollBacks_ = nullptr;
  engine::Menu* buttons_ = nullptr;
  std::array<engine::Node*, 3> stars_{};
  int starsShown_ = 0;
};
