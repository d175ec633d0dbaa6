#pragma once

#include <cstdint>
#include <vector>

#include "data/catalogue/RoomDirectory.h"
#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "social/common/SocialLooks.h"

// The challenger's room picker: the 8-ball and the snooker challenge rooms that the player's coins pay for. A touched
// row sends the challenge to one user and waits for the answer; when the game starts the online table replaces the
// scene.
class SelectStadium : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "Modal_Tag_SelectStadium";
  static constexpr char kWaitTag[] = "Modal_Load_ChaWait";
  static constexpr engine::Size kRowSize{490, 64};

  static engine::Ref<SelectStadium> create(std::uint64_t userId);
  SelectStadium();
  void Init(std::uint64_t userId);

  void typeSelected(int type);
  void waitForChallengeTimeOut();
  void OnNotification(const std::string& name, const engine::Value& value) override;

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowPressed(engine::TableView& table, engine::TableRow& row) override;
  void OnRowReleased(engine::TableView& table, engine::TableRow& row) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

  std::uint64_t GetUserId() const { return userId_; }
  int GetGameType() const { return gameType_; }
  const std::vector<ServerInfoEx>& Rooms() const { return gameType_ == 1 ? snookerRooms_ : poolRooms_; }

 private:
  void AddFrame();
  void closeCallBack();

  std::uint64_t userId_ = 0;
  std::uint8_t gameType_ = 0;
  std::vector<ServerInfoEx> poolRooms_;
  std::vector<ServerInfoEx> snookerRooms_;
  engine::TableView* table_ = nullptr;
  social::GameTypeTabs tabs_;
};
