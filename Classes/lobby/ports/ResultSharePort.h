#pragma once

#include "data/catalogue/RoomDirectory.h"

struct GameBalanceInfo;

class ResultSharePort {
 public:
  // The card of a won game, under "MODE_TAG_SHARENETGAME".
  virtual void ShowShareNetGame(const GameBalanceInfo& result, RoomType type) = 0;

 protected:
  ~ResultSharePort() = default;
};
