// The share card of a won game of one against one.
#pragma once

#include "data/catalogue/RoomDirectory.h"
#include "framework/ui/UiKit.h"
#include "net/table/GameBalanceInfo.h"

class ShareNetGame : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "MODE_TAG_SHARENETGAME";
  static constexpr char kPicture[] = "share_NetGame.jpg";  // not a resource

  static engine::Ref<ShareNetGame> create(const GameBalanceInfo& result, RoomType type);

  bool Init(const GameBalanceInfo& result, RoomType type);
  // The snooker card: for the snooker rooms, free-seating, challenge and fixed-seat alike.
  bool IsShareSnook() const;
  void initWidget();
  void menuCallBack(const engine::Node& sender);
  void ScreenShots();
  void ShotCallBack(const std::string& path);

  // Where the last picture was saved; empty before the first.
  const std::string& GetPicturePath() const { return picturePath_; }

 private:
  void ShowBreak(engine::Node& badge);

  engine::Widget* root_ = nullptr;
  MenuItemSpriteEx* share_ = nullptr;
  MenuItemSpriteEx* cancel_ = nullptr;
  GameBalanceInfo result_;
  std::string picturePath_;
  RoomType roomType_ = 0;
};
