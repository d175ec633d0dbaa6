/*
 * Declares the prize window together with its types and tags. A caller picks the create overload
 * that fits the prize, a prop id or a list of items, and the type then decides which of the two is
 * read.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/text/Label.h"
#include "framework/ui/modal/ModalLayer.h"

// Composed and CueSent are shown from the prop id, Items and LevelUp from the item list.
enum class RewardType { Composed = 0, Items = 1, LevelUp = 2, CueSent = 3 };

// Celebrates what the player has just obtained. Show it through ModalManager under one of the tags below.
class RewardLayer : public ModalLayerEx {
 public:
  using Items = std::map<int, std::uint64_t>;  // Counts by prop id.

  static constexpr char kComposedTag[] = "MODE_TAG_REWARDLAYER";
  static constexpr char kLevelUpTag[] = "MODE_TAG_UPGRADELAYER";

  static engine::Ref<RewardLayer> create(int propId) { return create(RewardType::Composed, propId); }
  static engine::Ref<RewardLayer> create(RewardType type, int propId);
  static engine::Ref<RewardLayer> create(RewardType type, Items items);

  RewardLayer(RewardType type, int propId, Items items) : type_(type), propId_(propId), items_(std::move(items)) {}
  bool Init();

 private:
  void AddFurniture();
  void updateData();
  void setComposeView();
  void setRewardView();
  void setUpGradeView();
  void setSendCueView();
  void AddCue();
  engine::Node& AddIcon(int propId, float x);
  void playAction();
  void menuCallBack();

  RewardType type_;
  // Stays 0 when the window was created from a list.
  int propId_;
  Items items_;
  // Set by Init, like title_; the views must not run before that.
  engine::Node* content_ = nullptr;
  engine::Label* title_ = nullptr;
  // Empty until playAction has run, and weak, so they do not keep the emitters alive.
  std::array<engine::Weak<engine::Node>, 2> ribbons_;
};
