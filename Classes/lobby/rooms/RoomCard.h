#pragma once

#include "data/catalogue/RoomDirectory.h"
#include "framework/ui/UiKit.h"
#include "lobby/rooms/RoomMode.h"

// The picture of one city's room, with its name, its stars, and its prize and stake or the level that opens it.
class RoomCard : public engine::Sprite {
 public:
  using Callback = engine::Handler<engine::MenuItem>;

  // `place` is the card's index in its strip.
  void Init(RoomMode mode, int place);
  // Both buttons carry the card's place as their tag.
  void AddButtons(engine::Menu& menu, Callback onEnter, Callback onInfo);
  engine::MenuItem& EnterButton() const { return *enter_; }

  // The card of a city that has no picture is hidden.
  void Show(const ServerInfoEx& room, bool open);

 private:
  void AddName(const std::string& name);
  void AddStars(int count);
  void AddPrize(int coins);
  void AddStake(int coins);
  void AddLock(int level);
  engine::Vec2 EmblemPlace() const { return GetContentCenter() + engine::Vec2(75, -45); }

  RoomMode mode_ = RoomMode::Pool;
  int place_ = 0;
  engine::Node* face_ = nullptr;  // Whatever depends on the room.
  engine::MenuItem* enter_ = nullptr;
  engine::MenuItem* info_ = nullptr;
};
