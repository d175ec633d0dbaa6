#pragma once

#include <array>

namespace engine {
class Label;
class Node;
}  // namespace engine

// Between the two heads: the games won against each other, and in snooker the points of the frame. Its nodes belong
// to the desk.
class ScoreBlock {
 public:
  void Build(engine::Node& desk, bool snooker);
  void SetVisible(bool visible);

  // Leaves the bare plate.
  void HideNumbers();
  void ShowGames(int left, int right);
  void SetPoints(int left, int right);

 private:
  engine::Node* root_ = nullptr;
  engine::Node* numbers_ = nullptr;
  std::array<engine::Label*, 2> games_{};
  std::array<engine::Label*, 2> points_{};
};
