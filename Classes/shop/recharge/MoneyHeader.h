#pragma once

#include <functional>

#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

// The title bar of the shop's full-screen windows: the back button on the left, and on the right the player's coins
// and gems, each with a plus button. Buttons press `onPress` with their tag.
class MoneyHeader {
 public:
  struct Tags {
    int back, coinPlus, gemPlus;
  };

  void Build(engine::Node& window, Tags tags, std::function<void(int tag)> onPress);
  // From the player's document.
  void Update() const;

  engine::Menu* GetMenu() const { return menu_; }
  engine::Label* GetCoins() const { return coins_; }
  engine::Label* GetGems() const { return gems_; }
  static float Height();

 private:
  engine::Menu* menu_ = nullptr;
  engine::Label* coins_ = nullptr;
  engine::Label* gems_ = nullptr;
};
