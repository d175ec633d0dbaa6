// The share card of a knockout game: the player, and the cup of the knockout's room.
#pragma once

#include "data/catalogue/RoomDirectory.h"
#include "framework/ui/UiKit.h"
#include "net/table/GameBalanceInfo.h"

class ShareTournament : public ModalLayerEx {
 public:
  static constexpr char kName[] = "MODE_NAME_SHARETOURNAMENT";
  // What its caller shows it under.
  static constexpr char kTag[] = "MODE_TAG_TOURNAMENTSHARE";
  static constexpr char kPicture[] = "share_Tournament.jpg";  // not a resource

  static engine::Ref<ShareTournament> create(const GameBalanceInfo& result);

  bool Init(const GameBalanceInfo& result);
  void menuCallBack(const engine::Node& sender);
  void ScreenShots();
  void ShotCallBack(const std::string& path);

  const std::string& GetPicturePath() const { return picturePath_; }
  // The cup of a room of that city: the city's own for 0 to 4, else the third city's.
  static std::string CupOf(const ServerInfoEx* room);

 private:
  MenuItemSpriteEx* cancel_ = nullptr;
  MenuItemSpriteEx* share_ = nullptr;
  engine::Node* advertising_ = nullptr;
  GameBalanceInfo result_;
  std::string picturePath_;
};
