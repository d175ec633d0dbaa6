#pragma once

// The windows of the lobby bar's ranking and gift buttons, each under its own name.
class LobbyRankingPort {
 public:
  virtual void ShowRankListLayer() = 0;
  virtual void ShowGiftLayer() = 0;

 protected:
  ~LobbyRankingPort() = default;
};
