#pragma once

#include <vector>

#include "desk/champion/puzzle/MechViewInfo.h"
#include "engine/scene/Node.h"

class DeskLayer;

namespace engine {
class PictureNode;
}

// The pictures of a puzzle's stars, switches and hidden balls, and their effects. It lies on the desk's ball layer.
class MechanismViews : public engine::Node {
 public:
  explicit MechanismViews(DeskLayer* desk) : desk_(*desk) {}

  // Once a frame.
  void UpDataPuzzleMechanisms();
  void CleanPuzzleMechanisms();
  void ShowTriggered(const CHeroMechanismBase& mechanism);
  void ShowTeleport(VectorF2 from, VectorF2 to);

 private:
  void MarkHiddenBalls();
  engine::PictureNode* AddView(HeroMechanismType type);
  void Burst(engine::Vec2 place, std::initializer_list<const char*> particleFiles);

  DeskLayer& desk_;
  std::vector<engine::PictureNode*> views_;  // in the order of the mechanisms
};
