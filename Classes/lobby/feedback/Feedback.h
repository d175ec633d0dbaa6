#pragma once

#include <array>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "framework/ui/modal/ModalLayer.h"

// The survey: three tick boxes and a line of text. The question and its choices are part of the background picture.
class Feedback : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "FeedBackLayer";

  static engine::Ref<Feedback> create() { return engine::Create<Feedback>(); }

  void Init();
  void BtCallBack(engine::MenuItem& button);
  void editBoxReturn();
  // The empty picture of a box that is not ticked.
  static engine::Ref<engine::Node> createNode();

 private:
  void AddButtons(engine::Node& form);
  void AddTextField(engine::Node& form);
  void Toggle(engine::MenuItem& box);
  bool HasAnswer() const;
  void Send();

  std::array<bool, 3> m_bChoice{};
  engine::MenuItem* m_pSubmit = nullptr;
  engine::EditBox* m_pAdvise = nullptr;
};
