#pragma once

#include "framework/ui/UiKit.h"

// The values are the tags of a card's buttons.
enum class GameCard { Pool = 0, Champion = 1, SlotMachine = 2, Friends = 3, Knockout = 4, Snooker = 6 };

// One card of the lobby's first strip: an emblem that floats over its stand, and a title.
class ModeCard : public engine::Node {
 public:
  using Callback = engine::Handler<engine::MenuItem>;

  void Init(GameCard id);
  // The card's own button is named "ModeCard_1v1" and so on.
  void AddButtons(engine::Menu& menu, Callback onOpen, Callback onInfo);
  // False, and nothing moves, for a card without a stand.
  bool StartFloating(float delay);
  void AddLock();

  engine::MenuItem& InfoButton() const { return *info_; }
  // Empty for a card without a help page.
  std::string_view HelpKey() const;

 private:
  GameCard id_ = GameCard::Pool;
  engine::Node* emblem_ = nullptr;
  engine::Node* stand_ = nullptr;
  engine::MenuItem* info_ = nullptr;
};
