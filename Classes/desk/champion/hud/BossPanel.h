#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "framework/stage/MapData.h"

namespace engine {
class Label;
}

// The number of a segment's picture: 1, then 2 to 5 round and round.
constexpr int GetHpBloodIndex(int segment) { return segment == 0 ? 1 : 2 + (segment - 1) % 4; }
// How full each segment of the bar is, from 0 to 1, once `damage` of `hitPoints` is done.
std::vector<float> HpSegmentShares(std::int64_t hitPoints, int segments, std::int64_t damage);

// The opponent of a lightning or endless stage: a head and a bar of hit points that the player's score wears down.
class BossPanel : public engine::Layer {
 public:
  // `drained` runs whenever a change that is not quick has been shown.
  void Init(const MapData& stage, std::string_view name, engine::Ref<engine::SpriteFrame> head,
            std::function<void()> drained);

  void SetHpNum(std::int64_t damage, bool quick);
  void SetLives(int lives);
  void Shake(int hits);
  engine::Vec2 HeadPlace() const;
  engine::Label& Clock() { return *clock_; }

 private:
  void AddBar(int segments);
  void Drain(int segment, float from, float to, float delay, bool quick);

  std::int64_t hitPoints_ = 0;
  std::function<void()> drained_;
  engine::Node* inner_ = nullptr;  // what shakes
  engine::Node* hearts_ = nullptr;
  std::vector<engine::Node*> segments_;
  std::vector<float> shares_;
  engine::Label* clock_ = nullptr;
  engine::Label* segmentCount_ = nullptr;
};
