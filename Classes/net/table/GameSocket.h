#pragma once

#include <optional>
#include <string>

#include "data/document/Stopwatch.h"
#include "engine/core/Ref.h"
#include "net/ports/TableDesk.h"
#include "net/room/GameServerInfo.h"
#include "net/room/RoomRoute.h"
#include "net/table/GameBalanceInfo.h"
#include "net/table/SeatList.h"

// The connection to one table, for a player or a watcher. It keeps the seats, hands the game to the desk and sends the
// player's steps. From the login on, the game's messages are held until a desk flushes the cache. RgsServerManager owns
// it; keep it by engine::Weak, or look it up again.
//
// It posts "Notification_GameStart", "..._DeskUserInfoUp", "..._DeskScoreUpdata", "..._OtherReady", "..._OtherLeave",
// "..._GameNotice" and the results of purchases.
class GameSocket : public engine::Object, public TableConnection {
 public:
  enum class GameState : std::uint8_t { None = 0, Running = 1, Over = 2 };  // Also over once the player is leaving.
  struct VsScore {
    std::int32_t own = 0;
    std::int32_t other = 0;
  };

  ~GameSocket() override;

  // ---- Life (GameSocket.cpp)

  void ConnectGame(GameServerInfo request);
  // The desk before it forgets this connection. A desk must pass null before it goes.
  void SetDeskLayer(TableDesk* desk);
  bool IsDesk(const TableDesk* desk) const { return desk_ == desk; }

  const std::string& GetRoomName() const { return request_.roomName; }
  RoomType GetRoomType() const override;
  bool IsSnooker() const { return IsSnookerRoom(GetRoomType()); }
  bool IsKnockout() const { return GetRoomType() == MPMSG::RoomKind::kKnockout; }
  bool IsWatching() const { return request_.mode == ServerSocketType::Watch; }
  MPMSG::UserId GetWatchedUser() const { return request_.watchedUser; }
  bool IsLoggedIn() const { return login_.accepted; }
  // The player, as the server accepted the login.
  const MPMSG::UserInfo& GetOwnRecord() const { return login_.user; }
  std::uint16_t GetLastLoginError() const { return login_.lastError; }
  GameState GetGameState() const { return game_.state; }
  // The player's game here is on, or its result has come and waits in the cache: the coins it moves are the table's
  // to book, whatever other servers say of them meanwhile.
  bool OwesResult() const { return ownSeat_ >= 0 && (game_.state == GameState::Running || game_.resultWaits); }
  // The server keeps a clock for each seat's whole game.
  bool HasGameClocks() const { return game_.clocksSynced; }
  // Between a result and its handling, changes of seats wait in the cache too. This ends that early.
  void StopCachingSeats() { game_.seatsCacheable = false; }

  // ---- Seats and table commands (GameSocketSeats.cpp)

  int GetOwnSeat() const override { return ownSeat_; }
  bool IsSeated() const { return ownSeat_ >= 0; }
  // Of the player shown on the left: the own seat, or for a watcher seat 0.
  int GetLeftSeat() const { return IsWatching() ? 0 : ownSeat_; }
  // Null for nobody. The next message may move the record.
  const MPMSG::GameUserInfoEx* GetUserInfoWithSeat(int seat) const { return seats_.At(seat); }
  const MPMSG::GameUserInfoEx* GetUserInfo(MPMSG::UserId user) const { return seats_.At(GetUserSeat(user)); }
  int GetUserSeat(MPMSG::UserId user) const { return seats_.SeatOf(user); }
  // The first free seat, or rules::kNoSeat.
  int HaveFreeSeat() const;
  // The games won against each other; a watcher's "own" is seat 0's.
  VsScore GetStaticVsScore() const;

  // These five do nothing, and are false, unless the table lets its players choose.
  bool SendSelTable(std::uint32_t argument);
  bool ChooseTableSeat(std::uint16_t table, std::uint8_t seat);
  bool AutoSitSeat();
  bool LeaveTable();
  bool AutoChooseTable();

  void SendReady();
  // Now, and whenever the server allows it again.
  void SendAutoReady();
  void CancelAutoReady() { autoReady_ = false; }
  void SendRest();
  void SendContinue();
  // The way to another opponent where players pick their seats.
  void AskForOtherTable();
  // Rest and continue: the way to another opponent where the server deals the seats.
  void AskForRematch();
  // For the desk's own such requests: notes the table that is being left.
  void KeepTableValue() { game_.tableValue = table_.tableValue; }
  // The desk is to show its rematch roll when the server confirms the rest.
  void SetRematchPending() { rematchPending_ = true; }
  void LeaveMatch();
  void RunAwayMatch();
  void QuitObServer();

  // ---- Steps (GameSocketSteps.cpp). They need a desk and the login, and read the desk's table.

  void SendCueBallMove();
  void SendMoveAimer();
  // These two are applied to the desk's rules at once.
  void SendSetCueBall();
  void SendGetCueBall();
  void SendSpecHole(int pocket);
  void sendSnRepeat();
  void sendSnGiveIn();
  void sendSnRequest(bool answer);
  // True when the shot was also applied at once; otherwise the server's copy will bring it.
  bool SendHitCue();

  void UserUseCue() override;
  void SendUseCue();
  void SendUseDefautCue();
  void SendUseDesk();
  void SendPrivilege();
  void SendUSE(int propId, int count, std::uint8_t skin);

  void SendCSY(float seconds);
  // Has the server play for the player, or no longer.
  void SendAuto();
  void CancelAuto();

  // The steps of this game, as "0" for one applied at sending or "1" for one received, the seat, the kind and a comma.
  std::string& StepLog() { return game_.stepLog; }

  // ---- Chat (GameSocketChat.cpp) and purchases (GameSocketResults.cpp)

  // See ChatCodes.h. Nothing is sent while chat is switched off.
  void SendTalkOrEmo(int code);
  void SendBUY(std::uint16_t propId, std::int32_t count) override;
  void SendBPD(std::uint16_t propId, std::int32_t count) override;

  bool HandlePackage(const NCLIB::PackageRef& package) override;
  bool NeedToCache(MPMSG::MsgId id) override;
  bool DisPatchMessage(wire::ByteView message) override;
  bool bDealAfterCloseMsg() override { return IsConnected() || login_.keepsMessagesAfterClose; }
  void OnConnect() override;
  void OnConnFailEx() override;
  void OnClose() override;

 private:
  struct Login {
    MPMSG::UserInfo user;
    bool accepted = false;
    std::uint16_t lastError = 0;
    bool keepsMessagesAfterClose = false;
    Stopwatch latency;
  };
  struct Game {
    GameState state = GameState::None;
    std::optional<MPLOGIC_JKQ::CJkqRuler> ruler;
    std::uint32_t tableValue = 0;
    bool clocksSynced = false;
    bool seatsCacheable = false;
    bool resultWaits = false;
    bool autoPlayOn = false;
    bool ownHitApplied = false;    // Its echo is still to come, and to be dropped.
    rules::Equipment reportedCue;  // What the server will make of the last cue that was sent.
    std::string stepLog;
    GameBalanceInfo::Items rewards;
  };
  using SeatUsers = std::array<MPMSG::UserId, rules::kSeatCount>;

  void SendUPC();
  void SendQII() { SendPackMsg(MPMSG::MsgQII{login_.user.userId}); }
  void NoteArrival(wire::ByteView message);
  void ReportLoss();
  void OnUIF(const MPMSG::MsgUIF& message);
  void OnERR(const MPMSG::MsgERR& message);
  void OnRPA(const MPMSG::MsgRPA& message);
  void OnAFF(const MPMSG::MsgAFF& message);

  bool OwnSeatHas(std::uint8_t flag) const;
  void SendCommand(MPMSG::TableCommand command, std::uint32_t argument = 0);
  void AnnounceSeats(const SeatUsers& before);
  void DissolveSeats();
  void OnRest();
  void OnMIL(const MPMSG::MsgMIL& message);
  void OnGST(const MPMSG::MsgGST& message);
  void OnGAT(const MPMSG::MsgGAT& message);
  void OnLGS(const MPMSG::MsgLGS& message);
  void OnAGG(const MPMSG::MsgAGG& message);
  void OnMCT(const MPMSG::MsgMCT& message);

  // Null unless steps can be sent.
  CPoolBase* DeskTable() const;
  // Calls `act` with a value of the step kinds of the room's game.
  auto WithStepKinds(auto&& act) const {
    return IsSnooker() ? act(MPLOGIC_SKQ::SkqStepKind{}) : act(MPLOGIC_JKQ::JkqStepKind{});
  }
  template <class Kind>
  void SendStep(const rules::StepPackage<Kind>& step);
  template <class Kind>
  void ApplyAndSend(const rules::StepPackage<Kind>& step);
  template <class Kind>
  bool ShouldHandOn(const MPMSG::MsgGAM& message);
  void SendStepPackage(wire::Bytes package) { SendPackMsg(MPMSG::MsgStep{std::move(package)}); }
  void SendUAT(bool autoPlay) { SendPackMsg(MPMSG::MsgUAT{autoPlay}); }
  void SendMove(VectorF2 point);
  void SendSnookerChoice(MPLOGIC_SKQ::SkqStepKind kind, std::uint32_t value);
  void LogOwnStep(int kind);
  bool MayApplyOwnHit();
  void StartGame(const MPMSG::MsgGAM& message);
  void OnRUL(const MPMSG::MsgRUL& message);
  void OnGAM(const MPMSG::MsgGAM& message);
  void OnSSY(const MPMSG::MsgSSY& message);

  bool ShowsChat() const;
  void ShowWatcherArrival(const MPMSG::MsgCHE& message);
  void OnCHT(const MPMSG::MsgCHT& message);
  void OnCHE(const MPMSG::MsgCHE& message);

  void TakeRewards(const MPMSG::MsgRLA& message);
  void FinishGame(const MPMSG::MsgGDF& message);
  GameBalanceInfo Settle(const MPMSG::MsgGDF& message, TableRules& rules);
  void ShowResult(const GameBalanceInfo& result);
  void OnRLA(const MPMSG::MsgRLA& message);
  void OnRER(const MPMSG::MsgRER& message);
  void OnMIR(const MPMSG::MsgMIR& message);
  void OnGDF(const MPMSG::MsgGDF& message);

  GameServerInfo request_;
  RoomRoute route_{*this};
  TableDesk* desk_ = nullptr;
  Login login_;
  std::uint8_t losses_ = 0;
  MPMSG::MsgMIL table_;
  SeatList seats_;
  int ownSeat_ = rules::kNoSeat;
  std::array<std::int32_t, rules::kSeatCount> scores_{};
  bool autoReady_ = true;
  bool rematchPending_ = false;
  Game game_;
};
