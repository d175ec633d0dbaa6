#pragma once

#include <bitset>
#include <optional>

#include "data/ports/ScreenPorts.h"
#include "desk/online/NetDeskUserLayer.h"
#include "desk/online/ScoreBlock.h"
#include "desk/online/SocketRules.h"
#include "desk/view/DeskLayer.h"

class GameSocket;

// The table of every game against another person, played or watched, and of the rack that a player shoots alone while
// the table waits. It decides nothing: the player's acts go to the table connection, and what the server relays is
// applied to the rules. From a shot until the balls rest, the connection holds the game's messages back.
class NetGameDesk : public DeskLayer, public TableDesk, public WatchedDesk {
 public:
  // For the current room's table, which must be logged in by now.
  static engine::Ref<engine::Scene> scene();
  // The one on the running scene, or null.
  static NetGameDesk* Running();
  // Lets the pictures of the table that the active connection leads to decode while the screen before it shows.
  static void PrefetchPictures();

  NetGameDesk();
  ~NetGameDesk() override;
  bool Init();

  // ---- For the screens around the table

  // Takes the connection's messages from now on.
  void EnterDeskLayer();
  void ShowRematchLayer() override;
  // Asks first when that gives a game up.
  void ExitGame() override;
  // Both return whether the request went out.
  bool ChangeUserToGame();
  bool AgainToGame();

  // ---- For the connection and its watchdog

  TableRules& GetTableRules() override { return socketRules_; }
  TableClocks& Clocks() override { return clocks_; }
  bool IsPractice() override { return V_GetGameRealMode() == GameRealMode::Practice; }
  void StartNetGame(const MPMSG::MsgGAM& message, const MPLOGIC_JKQ::CJkqRuler* ruler) override;
  void DoStep(const MPMSG::MsgGAM& message) override;
  void DoStep(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) override;
  void DoStep(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) override;
  void CheckStatus(const MPMSG::MsgGAM& message) override;
  void EndNetGame() override;
  void UpdataUserInfo() override;
  void ShowEmoticonAndChat(ChatBubbleType type, bool left, int index, const std::string& name,
                           const std::string& text) override;
  void I_ShowObserverTalk(MPMSG::UserId user, int code) override;
  void I_SocketClose(int losses) override;
  void OtherRelogin() override;
  bool QuitEightMatchObserver() override;
  void ForgetSocket() override { m_pSocket = nullptr; }
  TableConnection* GetTableConnection() override;
  void ReconnectGameSocket() override;

  // ---- The table view's hooks

  void V_InitKqLogic() override;
  bool V_IsUserOnStep() override;
  bool V_IsVsMode() override { return V_GetGameRealMode() == GameRealMode::Online; }
  bool V_InhibitBilateral() override;
  bool V_PutCueBallToDesk(bool commit) override;
  bool V_GetCueBallFromDesk() override;
  bool V_DoCueHit() override;
  bool V_StopStepLogic() override;
  bool V_UpTurnPlayer() override;
  void V_SelectBall() override;
  void V_SelectHitHole(int pocket) override;
  void V_UpdatePlayerInfo() override;
  void V_SnookerBallStop() override;
  void V_BtSnLoss(engine::Node* sender) override;
  void V_BtSnTrun(engine::Node* sender) override;
  void V_BtBack(engine::Node* sender) override;
  void V_BtTalk(engine::Node* sender) override;
  void V_BtCue(engine::Node* sender) override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

 protected:
  void OnEnterFinished() override;
  void OnExitStarted() override;
  void Update(float seconds) override;

 private:
  // What the opponent has last been shown of the player's preparations.
  struct SentMoves {
    VectorF2 m_vLastCueBall{};
    VectorF2 m_vLastAimer{};
    float m_fMoveSendTimer = 0;
  };
  // In the opponent's place while there is none.
  struct WaitingBlock {
    engine::Node* root = nullptr;
    engine::Label* tip = nullptr;
    engine::MenuItem* search = nullptr;  // With free seating only, as is its spinner.
    engine::Node* spinner = nullptr;
  };
  // What the screen shows of an 8-ball game beside the places of the balls.
  struct PoolPicture {
    std::bitset<kPoolBallCount> onTable;
    int turn = 0;
    int whoIsSingle = 0;
    int calledPocket = 0;

    bool operator==(const PoolPicture&) const = default;
  };

  // NetGameDesk.cpp
  bool IsWatching() const;
  bool IsPlaying() const;
  // The seats of the left and the right panel; rules::kNoSeat when the user neither sits nor watches.
  int LeftSeat() const;
  int RightSeat() const;
  const MPMSG::GameUserInfoEx* UserAt(int seat) const;
  void Bind(GameSocket* socket);
  void Unbind();
  void HoldMessages();
  void ReleaseMessages();
  void OnGameStart();
  void ClearForNewGame(GameRealMode mode);
  void StartExcGame();
  void WaitForRematch();
  void ResumeGame();
  void EndGameToRgs();

  // NetDeskSteps.cpp
  template <class Kind>
  void ReceiveStep(const MPMSG::MsgGAM& message);
  template <class Kind>
  bool ApplyStep(int seat, const rules::StepPackage<Kind>& step);
  void ShowMove(VectorF2 point);
  void ShowShot();
  void ShowDeadSeat(int seat);
  void ShowItem(int seat, const rules::ItemStep& item);
  void ShowSeatCue(int seat, int cueId, int skin);
  void ShowCloth(int seat, int tableId);
  void ShowCalledPocket(int pocket);
  void ShowSnookerChoice(MPLOGIC_SKQ::SkqStepKind kind);
  void HitCueTimeOut();
  PoolPicture TakePoolPicture();
  void CheckPoolStatus(const MPMSG::MsgGAM& message);
  void FollowStatus(bool groupsChanged);
  void ReportDifference();
  void SnookerProcessStatus(const MPMSG::MsgGAM& message);

  // NetDeskTurn.cpp
  void TakeClock(const MPMSG::MsgGAM& message);
  void SetClockTime(float seconds);
  void CleanClockTime();
  void RunTurnClock(float seconds);
  void RunGameClock(NetDeskUserLayer& panel, int seat, float seconds);
  void SendMoves(float seconds);
  bool IsLeftOnTurn();
  void ShowOpponentCue();
  void OnCueEquipped();

  // NetDeskSnooker.cpp
  void UpdateSnookerTurn();
  void OfferCueBallInTheD();
  void ShowFrameOver();
  void AnnounceSnookerVerdict();
  void ShowBallOn();
  void HideSnookerChoices();
  std::string NameOnTurn() const;
  void UpdateRequestBox();
  void SetWaitSnLeftTime(int seconds);
  void BtSnRequestOk();
  void BtSnRequestCancle();

  // NetDeskPanels.cpp
  void FillPanel(NetDeskUserLayer& panel, const MPMSG::GameUserInfoEx& user);
  void ShowOpponentSide(bool present);
  void recoverPlayerInfo();
  void UpdataDeskScore();
  UserBallInhole& RightRow();
  void BtLeftHead();
  void BtRightHead();
  void ShowTimeDeadAction(const std::string& gbkName);
  void TimeDeadActionEnd();

  // NetDeskWaiting.cpp
  void AddWaitingBlock();
  void AddSearchButton(engine::Vec2 at);
  void AddRematchButton();
  void ShowRematchButton(bool shown);
  void BtSearch();
  void SearchUserTimeOut();
  void ResetSearch(std::string_view tipKey);
  engine::Ref<engine::SpriteFrame> RolledOpponent();
  void RematchContinueGame();
  void RematchBt();

  // NetDeskLeaving.cpp
  void BtQuitBtPressOk(bool confirmed);
  void OnSeatLost();
  void StopWatching();
  bool IsCurrentTable() const;
  void BtBackButton(const engine::Node& row);

  engine::Weak<GameSocket> m_pSocket;
  SocketRules socketRules_{Rules()};
  NetDeskUserLayer m_LeftPanel;
  NetDeskUserLayer m_RightPanel;
  ScoreBlock score_;
  WaitingBlock waiting_;
  engine::MenuItem* m_pRematchButton = nullptr;  // Null with free seating.
  engine::Weak<engine::Node> m_pRollClip;
  bool m_bOpponentPresent = true;
  bool m_bRematchShown = false;  // There is no need to roll for the coming game.
  TableClocks clocks_;
  float m_fTurnClock = TableClocks::kStopped;  // The full length of the turn, as the ring shows it.
  SentMoves sent_;
  engine::Sprite* m_pTimeOutSprite = nullptr;
};
