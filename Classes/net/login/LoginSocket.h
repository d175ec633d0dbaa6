#pragma once

#include "data/document/Stopwatch.h"
#include "engine/core/Ref.h"
#include "framework/platform/Social.h"
#include "net/ClientConnection.h"
#include "net/login/AccountInfo.h"
#include "net/login/ServerLists.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/RankMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/StoreMessages.h"

// One login: it finds a server, checks the version, logs the account in and keeps it so. SystemData owns it and is the
// screens' way to it.
class LoginSocket : public engine::Object, public ClientConnection {
 public:
  using UserId = MPMSG::UserId;
  static constexpr char kReloginDialog[] = "MODEAL_TAG_LOAD_CHECKLM";

  static MPMSG::AppVersion AppVersion();
  // The device's record of a user of the social network, joined to a game account.
  static SocialUserInfo SocialRecordOf(const std::string& socialId, UserId user, const std::string& name);

  explicit LoginSocket(const AccountInfo& account);

  // False when there is no server to try.
  bool ConnectSocket();
  // Sends the login. False when the account has nothing to log in with.
  bool ContinueSocket();
  // Sends the login key, if there is one; with `asLogin` its answer starts the session.
  bool UpCheck(bool asLogin);
  void ChangeAppStatus(bool background);

  // Whether the server has taken the login. Until then it answers nothing about the player, and drops a connection
  // that asks.
  bool IsLoggedIn() const { return loggedIn_; }
  const ServerMap& GetProxies() const { return servers_.proxies; }
  bool HasRankReward() const { return rankRewardReceived_; }
  int GetLatencyMs() const { return probe_.lastReturnMs; }

  void OnConnect() override;
  void OnConnFailEx() override;
  void OnClose() override;
  void OnTimeout(NCLIB::NcTimerId id) override;
  bool DisPatchMessage(wire::ByteView message) override;

  // ---- Requests, each named after its message

  void SendGFG();
  void SendULF();
  // UGQ and QPA.
  void AskForPlayer();
  void SendPTI();
  void SendUPL(int first, int second);
  void SendSPS(int cue, std::uint8_t skin);
  void SendTST(bool allowsStrangers);
  void SendGSU();
  void SendBPT(std::uint16_t propId, int count);
  void SendBPD(std::uint16_t propId, int count);
  void SendSPC(std::uint16_t propId, int count);
  void SendDCP(std::uint16_t offerId, std::uint16_t count);
  void SendUGC(std::uint16_t cue);
  void SendADC(std::uint16_t cue);
  void SendCOP(std::uint16_t fragment);
  void SendLDO(MPMSG::MiniGameKind kind, std::int32_t stake);
  void SendFLT();
  void SendFSE(const std::string& text);
  void SendFAT(UserId target);
  void SendFDL(UserId target);
  // The ids have commas between them.
  void SendFBF(const std::string& socialIds);
  void SendFFA(UserId target, const std::string& room);
  void SendFFD(UserId challenger, const std::string& room, std::int32_t reason);
  void SendFFM(UserId challenger, const std::string& room);
  void SendFFS(UserId target, const std::string& room, int deskId);
  void SendQUM(UserId target);
  void SendGCW();
  void SendGCH();
  void SendGCA();

 private:
  struct LatencyProbe {
    std::uint8_t sequence = 0;
    Stopwatch watch;
    int lastReturnMs = 0;
  };

  void SendMBI();
  void SendULG();
  void SendLDC();
  void SendQDC();
  void SendFirstRequests();

  // ---- The session

  void OnMGI(const MPMSG::MsgMGI& message);
  void OnUIF(const MPMSG::MsgUIF& message);
  void OnTYP(const MPMSG::MsgTYP& message);
  void OnLTM(const MPMSG::MsgLTM& message);
  void OnLDC(const MPMSG::MsgLDC& message);
  void OnRMG(const MPMSG::MsgRMG& message);
  void OnERR(const MPMSG::MsgERR& message);
  void OfferUpdate(const MPMSG::MobileGameInfo& update);
  void BtUpdate();
  void BtNoUpdate();
  static void BtRelogin();
  static void ReportLoginRefusal(const char* textKey);
  void StartSession();
  void StartSocialSession();
  void AwaitMidnight();

  // ---- The player and the catalogue

  void OnPTI(const MPMSG::MsgPTI& message, wire::ByteView record);
  void OnRCA(const MPMSG::MsgRCA& message);
  void OnMUM(const MPMSG::MsgMUM& message);
  void OnVER(const MPMSG::MsgVER& message);

  // ---- Friends and challenges

  void OnFIN(const MPMSG::MsgFIN& message);
  void OnFSI(const MPMSG::MsgFSI& message);
  void OnRFB(const MPMSG::MsgRFB& message);
  void OnFAT(const MPMSG::MsgFAT& message);
  void OnFDL(const MPMSG::MsgFDL& message);
  void OnFFA(const MPMSG::MsgFFA& message);
  void OnFFD(const MPMSG::MsgFFD& message);
  void OnFFM(const MPMSG::MsgFFM& message);
  void OnFFS(const MPMSG::MsgFFS& message);
  void OnRUM(const MPMSG::MsgRUM& message);
  static void LearnName(UserId user, const MPMSG::UserName& name);

  // From the latest connect attempt to the end of the login.
  static inline Stopwatch loginWatch_;

  AccountInfo account_;
  ServerLists servers_;
  LmServerItem server_;
  std::string updateAddress_;
  LatencyProbe probe_;
  bool loginSent_ = false;
  bool loggedIn_ = false;
  bool rankRewardReceived_ = false;
  bool active_ = true;
};
