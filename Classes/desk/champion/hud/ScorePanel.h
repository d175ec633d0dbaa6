#pragma once

#include <cstdint>

#include "desk/rules/PoolBaseEx.h"
#include "engine/scene/Layer.h"
#include "framework/stage/MapData.h"

namespace engine {
class Label;
class ProgressNode;
}  // namespace engine

// How much of the way from `from` to `to` the score has come, from 0 to 100.
float StarBarPercent(std::int64_t score, std::int64_t from, std::int64_t to);

// The score of a stage against the robot, over the bars towards its second and third star, and a boss's rounds.
class ScorePanel : public engine::Layer {
 public:
  void Init(const MapData& stage);

  void SetScoreNum(std::int64_t score, PoolBaseEx::Rounds rounds);
  // Celebrates the star that the change has earned.
  void RunScoreFullAction(std::int64_t before, std::int64_t now);
  engine::Vec2 ScorePlace() const;

 private:
  void AddRounds();
  engine::ProgressNode* AddBar(int number);

  std::int64_t star2_ = 0;
  std::int64_t star3_ = 0;
  engine::Label* wins_ = nullptr;
  engine::Label* losses_ = nullptr;
  engine::ProgressNode* secondStar_ = nullptr;
  engine::ProgressNode* thirdStar_ = nullptr;
  engine::Node* sparkle_ = nullptr;
  engine::Label* score_ = nullptr;
};
