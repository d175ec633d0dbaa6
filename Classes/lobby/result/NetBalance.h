#pragma once

#include <string>
#include <vector>

#include "data/catalogue/RoomDirectory.h"
#include "engine/widgets/Layout.h"
#include "framework/config/StatisticsFaceType.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "net/table/GameBalanceInfo.h"

class MenuItemSpriteEx;
class NetGameDesk;
struct UserDocBaseInfo;

// The result of a one-on-one game, over the online desk that its buttons drive.
class NetBalance : public ModalLayerEx, public Notification {
 public:
  static engine::Ref<NetBalance> create(GameBalanceInfo result, RoomType type) {
    return engine::Create<NetBalance>(std::move(result), type);
  }

  NetBalance(GameBalanceInfo result, RoomType type);
  ~NetBalance() override;
  bool Init();

  void HideLayerEnterCallBack() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  bool bWinMatch() const;
  bool bDrawGame() const;
  bool bSnookBalance() const { return IsSnookerRoom(iRoomType); }
  bool bHaveShare() const { return bWinMatch(); }
  static bool bHaveChange();
  // When the answer is no, it tells the player why.
  bool bCanAgain() const;

 protected:
  // Takes its follow toast along: the next game starts under it.
  void OnExit() override;

 private:
  enum class Press { Back = 100, AddCoins, AddGems, Follow, Share, Change, Again };

  static constexpr char kChangeHolder[] = "Balance_ChagneBt_Bg";
  static constexpr char kAgainHolder[] = "Balance_AgainBt_Bg";
  // How long a century break keeps its place before a tip about the opponent may take it.
  static constexpr float kBreakSeconds = 3;

  template <class T = engine::Node>
  T& Part(std::string_view name) const {
    return engine::Require<T>(*pRootWidget, name);
  }

  // ---- What it shows (NetBalance.cpp)
  void SetFonts();
  void ShowPlayers();
  void ShowPlayer(const UserDocBaseInfo& user, const char* name, const char* head, const char* badge,
                  const char* level);
  void ShowCenturyBreak();
  void ShowReason();
  bool HasCenturyBreak() const;

  // ---- The entry animation (NetBalanceEntry.cpp)
  void ScheduleStep(float seconds);
  void RunStep();
  void AnnounceWinner();
  void PayOut();
  void CountCoins();
  void CheckLevel();

  // ---- News of the opponent (NetBalanceTips.cpp)
  void SetTip(const char* key);
  void RefreshTip();
  void CheckBreak();
  void UpdateTipBox();
  void OnOtherLeft();
  void OnFollowed(const std::string& reply);

  // ---- Buttons (NetBalanceButtons.cpp)
  void AddButtons();
  MenuItemSpriteEx& AddBottomButton(const char* holder, const char* colour, const char* key, Press press);
  static float ButtonX(int index, int count);
  void menuCallBack(Press press);
  void Follow() const;
  void PlayOn(bool (NetGameDesk::*request)());

  engine::Widget* pRootWidget = nullptr;
  GameBalanceInfo balanceInfo;
  std::vector<std::string> vecButtonNames;  // The holders of the bottom row, from the left.
  RoomType iRoomType;
  int iStep = 0;
  std::int64_t iShownCoins = 0;
  bool bTipSet = false;
  bool bOtherLeft = false;
  engine::Weak<engine::Node> pGoldParticle;
  StatisticsFaceType iSavedFace;
  float fBreakTimer = 10;
};

// The waiting dialog of a request to follow the opponent.
inline constexpr char kFollowWaitTag[] = "Modal_Tag_Load_Info";
inline constexpr char kFollowToast[] = "MODEAL_TAG_TIP_LINK";
