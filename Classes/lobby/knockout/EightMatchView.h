#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/document/UserRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"
#include "lobby/knockout/Bracket.h"
#include "lobby/ports/KnockoutPorts.h"

namespace engine {
class Widget;
}
class ServerSocket;

// The knockout's bracket: seven tables of two places, with heads, levels and names; a bright line from each decided
// table to the place its winner took; dark covers on those who are out; the player's own head marked; bubbles that
// invite the player to watch; a cover over the next opponent; and the countdown into the player's next game.
class EightMatchView : public engine::Layer, public ResAutoPool, public Notification {
 public:
  static engine::Ref<EightMatchView> create(bool unused) { return engine::Create<EightMatchView>(unused); }

  explicit EightMatchView(bool /*unused*/) {}
  bool Init();

  void setTableData();
  // The player is out: the return button shows.
  void setObsolete();
  void setReConnectFlag();
  void SetWatching() { bWatching = true; }
  bool IsObsolete() const { return bObsolete; }
  // The final's result has been shown: the knockout is over.
  bool IsFinalShown() const { return bFinalShown; }

  void OnNotification(const std::string& name, const engine::Value& value) override;
  // The knockout's scene hands each game start on.
  void OnGameStart();
  void leaveGame();
  void headBtnClick(engine::Widget& button);

  static int getAheadTable(int place, int seat) { return bracket::getAheadTable(place, seat); }
  static engine::Vec2 getEverySitPos(int table, int seat);
  static engine::Vec2 getWhiteLinePos(int table, int winnerSeat) { return bracket::getWhiteLinePos(table, winnerSeat); }
  // Who sits at the place that the table's winner moved on to; 0 while nobody has.
  MPMSG::UserId getAdvanceInfo(int table) const;

 private:
  struct Seat {
    engine::ImageView* pHeadFrame = nullptr;
    engine::ImageView* pLevelBg = nullptr;
    engine::Label* pLevelText = nullptr;
    engine::Sprite* pHeadImage = nullptr;
    engine::Button* pHeadButton = nullptr;
  };

  // ---- The places (EightMatchView.cpp)
  void AddTables();
  void AddRoomTitle();
  std::uint32_t updataPlayerInfoBySite(int table, int seat);
  void ShowHead(int table, int seat, const UserDocBaseInfo& user);
  void ShowNamePlate(int table, int seat, const UserDocBaseInfo& user);
  void ShowVsBadge(int table);
  void MarkOwnTable(int table);
  void AddOutCover(int table, int seat);
  bool IsWaiting() const;
  bool IsOccupied(int table, int seat) const { return tables[table].uUserId[seat] != 0; }
  void RefreshUser(MPMSG::UserId user, bool headOnly);
  void RefreshProfileCard();

  // ---- The lines (EightMatchViewLines.cpp)
  void drawWinRule(int place, int seat, bool animate);
  void drawWinLine(int table, int winnerSeat, bool animate);
  void RemoveBeatenLines();
  void OnFinalDecided(int championSeat, bool animate);

  // ---- The tips and the countdown (EightMatchViewTips.cpp)
  void UpdateTips();
  void opponentTips();
  void RemoveOpponentCover();
  void BubbleTick();
  void showTheLookOnTips(int table, int seat);
  void StartCountdown();
  void CountdownTick();

  engine::Widget* pLayoutRoot = nullptr;
  engine::Widget* pPanel8Match = nullptr;
  engine::Button* pReturnButton = nullptr;
  std::array<EightMatchTable, bracket::kTables> tables{};
  std::array<std::array<Seat, 2>, bracket::kTables> seats{};
  std::int16_t iMyTable = -1;
  std::int16_t iTipsTable = -1;
  int iCountdown = 0;
  std::array<int, bracket::kTables> aTableIndex{0, 1, 2, 3, 4, 5, 6};
  bool bWillBegin = false;
  std::vector<std::int16_t> vecWatchTables;
  std::vector<std::int16_t> vecDrawnTables;
  bool bOpponentKnown = false;
  bool bFirstRoundFull = false;
  engine::Node* pTipsCover = nullptr;
  engine::Label* pTipsLabel = nullptr;
  bool bWatching = false;
  int iTipsTick = 0;
  bool bObsolete = false;
  bool bRejoin = false;
  bool bFirstDraw = true;
  bool bMyHeadBlink = false;
  bool bFinalShown = false;
};
