#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// Over the snooker table: the running break, and the celebrations of 50, 100 and 147.
class SnookerShow : public engine::Layer, public ResAutoPool {
 public:
  // The break has grown from `before` to `points`. Its number pops up at `place`.
  void ShowBreak(int before, int points, engine::Vec2 place);
  void ShowMaximumBreak();

 private:
  void ShowNumber(int points, engine::Vec2 place);
  void ShowCentury();
  void ThrowFromSides(engine::Node& petals);
  void DropFromAbove(engine::Node& petals);
  void ShowSpotlights();
  void ShowHalo();
  void StartFireworks();
  void PrefectFireEffect(std::size_t launcher);
  void StopFireworks();

  std::vector<engine::Node*> fireworks_;
};
