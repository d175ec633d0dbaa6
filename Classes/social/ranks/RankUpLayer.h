#pragma once

#include "framework/ui/UiKit.h"
#include "net/messages/RankMessages.h"

// What the rank-up pop-up announces: the player's new rank r in the level list, and the entry now one place lower.
struct MyRkUp {
  std::int32_t rank = 0;
  MPMSG::RankMkqCoinsWeek passed{};
};

// The player has passed another in this week's level list: both panels swap places, the player's in front.
class RankUpLayer : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "MODE_TAG_RANKUPLAYER";

  static engine::Ref<RankUpLayer> create(const MyRkUp& rankUp);

  bool Init(const MyRkUp& rankUp);
  void menuCallBack(const engine::Node& sender);
  void UpdateData();
  void PalyAction(float dt);
  void ActionCallBack(engine::Node& node, int kind);

 private:
  engine::Widget* root_ = nullptr;
  int rank_ = 0;
  MPMSG::RankMkqCoinsWeek passed_{};
};
