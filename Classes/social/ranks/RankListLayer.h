#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/document/UserRecords.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/lists/TableViews.h"

// This week's rankings: the level band's list, the world's list and the friends, each with the player's own row
// pinned under the list while it is out of sight. The lobby makes it and shows it under the empty name. A tab whose
// answer it waits for, with nothing held from before, claims nothing until the answer comes.
class RankListLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "Modal_Tag_RankLayer";
  static constexpr int kTabTag = 100;
  enum Tab : std::uint8_t { kLevel = 0, kWorld = 1, kFriends = 2 };

  RankListLayer();
  bool Init();

  void changeList(int tag);
  void initUI(std::uint8_t tab);
  void mySelfInfo();
  void checkIfUpdata();
  void schduleMethod(float dt);
  void lastWeekCallBack();
  void helpInfo();
  void friendChallenge(std::uint64_t userId);
  // Opens another user's card for the id in the sender's tag; no control of the window leads here.
  void showUserInfo(const engine::Node& sender);
  void OnNotification(const std::string& name, const engine::Value& value) override;

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnTableScrolled(engine::TableView& table) override;

  std::uint8_t GetTab() const { return tab_; }
  int GetOwnIndex() const { return ownIndex_; }
  int GetOwnRank() const { return ownRank_; }
  int GetRowCount() const { return rowCount_; }
  bool OwnBarShown() const;
  // Whether the rank data asked for at construction have come.
  bool HasFreshRanks() const { return !firstData_; }
  // The rank that the last rank-up check announced.
  std::optional<int> GetAnnounced() const { return announced_; }
  engine::TableView& Table() { return *table_; }

 private:
  void AddTitleBar();
  void AddPrizeBar();
  void AddColumnStrip();
  void AddTabs();
  void AddList();
  void FillPrizeFrame();
  void ShowWeekFigures();
  void ShowWaiting(float listHeight);
  void FillWorldPrize(engine::Node& frame);
  void FillLevelPrizes(engine::Node& frame);
  void FriendsUpdated();
  void BuildOwnBar();
  void PlaceOwnBar();
  void UpdateOwnBarVisibility();
  engine::Ref<engine::Node> RankIcon(int index, int rank) const;
  // Of the shown list's row or the friend row at `index`.
  struct RowData {
    int rank = 0;
    std::uint64_t userId = 0;
    std::string name;
    std::int8_t sex = 0, headKind = 0, face = 0;
    bool light = false;
    std::int64_t experience = 0;
    std::string country;
    std::int64_t coins = 0;
    bool online = false;
  };
  RowData DataOf(int index) const;
  engine::Ref<engine::TableRow> BuildRow(int index);
  void AddChallengeButton(engine::TableRow& row, std::uint64_t userId);

  engine::Node* prizeBar_ = nullptr;
  engine::ColorLayer* columnStrip_ = nullptr;
  UserDefindTableView* table_ = nullptr;
  TableViewBar* bar_ = nullptr;
  int rowCount_ = 0;
  std::vector<engine::Button*> tabButtons_;
  std::uint8_t tab_ = kLevel;
  KqRankData ranks_;
  std::vector<MPMSG::RankMkqCoinsWeek> shown_;
  std::vector<UserId> followed_;
  std::vector<UserDocBaseInfo> friends_;
  engine::Node* ownBar_ = nullptr;
  int ownIndex_ = 0;
  int ownRank_ = 0;
  engine::Label* countdown_ = nullptr;
  bool firstData_ = true;
  // Whether the rank lists and the friends were asked for, and are still awaited.
  bool ranksAsked_ = false, friendsAsked_ = false;
  bool awaitingRanks_ = false, awaitingFriends_ = false;
  engine::Label* waiting_ = nullptr;
  float titleShift_ = 0;
  std::optional<int> announced_;
};
