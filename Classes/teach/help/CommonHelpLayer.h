#pragma once

#include <string_view>

#include "framework/ui/modal/ModalLayer.h"

class UbbRichText;
namespace engine {
class Label;
}

// The game's one general help pop-up: a title over tagged text, in a box that fits the text. A touch outside closes it.
// It is unknown to ModalManager. Every function that shows it gives null when no scene runs.
class CommonHelpLayer : public ModalLayerEx {
 public:
  static constexpr float kUsualWidth = 520;
  static constexpr float kUsualMargin = 80;

  static CommonHelpLayer* showHelpLayer(std::string_view title, std::string_view body, std::string_view name,
                                        float bodyWidth, float margin);
  // A page of assets/*/help/, whose first line is its title.
  static CommonHelpLayer* showHelpLayer(std::string_view helpKey, float bodyWidth = kUsualWidth,
                                        float margin = kUsualMargin);
  // A page of assets/*/championhelp/.
  static CommonHelpLayer* showChampionHelpLayer(std::string_view helpKey);

  void Init(std::string_view title, std::string_view body, float bodyWidth, float margin);
  void setLayerSize(engine::Size size);
  void TouchLayerOutSide() override { HideLayerDown(); }

 protected:
  void OnEnterFinished() override;

 private:
  static CommonHelpLayer* ShowPage(std::string_view page, float bodyWidth, float margin);

  engine::Node* panel_ = nullptr;
  engine::Label* titleLabel_ = nullptr;
  UbbRichText* bodyText_ = nullptr;
  float margin_ = 0;
};
