#pragma once

#include "engine/widgets/Menu.h"
#include "framework/config/GameConfig.h"

// The three buttons of the cue's speed, slow to fast, of which one is down. Each is tagged with its CueSpeed.
class CueSpeedMenu : public engine::Menu {
 public:
  // From the left.
  static int PlaceOf(CueSpeed speed) { return static_cast<int>(CueSpeed::Slow) - static_cast<int>(speed); }

  void Init(int selectedPlace, engine::Handler<engine::MenuItem> onChosen);

 private:
  void AddButton(CueSpeed speed, std::string_view textKey);
  void ShowChoice(int place);

  engine::Handler<engine::MenuItem> onChosen_;
};
