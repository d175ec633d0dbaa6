#pragma once

#include <array>

#include "data/document/UserRecords.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"

// Last week's results of the level list or the world list: the first three and the player, with their prizes, and a
// share button for the player's own. Shown under its own name. Until the server has sent the lists it claims no place,
// and it shows them when they come.
class CWeeklyResults : public ModalLayerEx, public Notification {
 public:
  static constexpr char kTag[] = "Modal_Tag_CWeeklyResults";
  enum ButtonTag { kClose = 12341, kLevelTab = 12342, kWorldTab = 12343, kShare = 12344, kHelp = 12345 };

  static engine::Ref<CWeeklyResults> create(int tab);

  bool Init(int tab);
  void BtMenuCallBack(int tag);
  void UpdateInfo(int tab);
  void GetInfoAndDraw(const MPMSG::RankMkqCoinsWeek_His& entry, float y, bool own);
  void OnNotification(const std::string& name, const engine::Value& value) override;

  int GetShownTab() const { return shownTab_; }
  float GetBackgroundHeight() const;

 private:
  using Entry = MPMSG::RankMkqCoinsWeek_His;

  void DrawGreyArea(const Entry& entry);
  void DrawBigFrameAreaOne(const Entry& entry, float y);
  void DrawSelfInfoWord();
  void DrawWaiting();
  void TakeRanks();
  void DrawSettledPic();
  void UpdatePos(float height);
  void AddTopArea();
  engine::Sprite* AddSprite(engine::Node& parent, const std::string& picture, engine::Vec2 at, float scale = 1);
  engine::Label* AddLabel(engine::Node& parent, const std::string& text, engine::Vec2 at,
                          const engine::TextStyle& style, engine::Vec2 anchor = engine::anchor::kCenter);
  engine::Label* ShowWord(engine::Node& parent, std::string_view key, engine::Color colour, engine::Vec2 at, float size,
                          engine::Vec2 anchor = engine::anchor::kCenter, int z = 0);
  void AddHead(engine::Node& parent, const Entry& entry, engine::Vec2 at);
  void AddLevel(engine::Node& parent, std::int64_t experience, engine::Vec2 at);

  engine::NineSlice* background_ = nullptr;
  engine::Node* content_ = nullptr;
  MenuItemSpriteEx* levelTab_ = nullptr;
  MenuItemSpriteEx* worldTab_ = nullptr;
  MenuItemSpriteEx* share_ = nullptr;
  engine::Node* ownArea_ = nullptr;
  engine::Node* topArea_ = nullptr;
  engine::Node* rows_ = nullptr;
  engine::Node* covers_ = nullptr;
  std::array<engine::Node*, 3> rowCovers_{};
  KqRankData ranks_;
  UserDocInfo me_;
  std::array<Entry, 3> worldTop_{}, levelTop_{};
  Entry ownWorld_{}, ownLevel_{};
  int shownTab_ = 0;
  bool arrived_ = false;  // Whether the server has sent last week's lists, or none will come.
};
