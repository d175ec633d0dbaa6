#pragma once

#include <functional>

#include "editor/EditorStage.h"
#include "editor/dialogs/BaseModeLayer.h"

// The five colours of a switch, one button each.
class ColorLayer : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_COLORLAYER";

  bool Init();
  void addEvenListener(std::function<void(MapSwitchColor)> listener) { listener_ = std::move(listener); }
  void SelColor(MapSwitchColor color);

  MapSwitchColor Chosen() const { return chosen_; }

 private:
  MapSwitchColor chosen_ = MapSwitchColor::Red;
  std::function<void(MapSwitchColor)> listener_;
};

namespace editor {

// How a colour is named and drawn in the dialogs; null for a value that is no colour.
const char* ColourName(std::int32_t color);
engine::Color ColourOf(std::int32_t color);

}  // namespace editor
