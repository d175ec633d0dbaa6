#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/catalogue/ChampionCards.h"
#include "data/catalogue/PropCatalogue.h"
#include "data/catalogue/RoomDirectory.h"
#include "data/document/UserRecords.h"
#include "data/store/PackLists.h"
#include "data/system/ServerNews.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"
#include "framework/base/ItemInfo.h"
#include "framework/core/Singleton.h"
#include "framework/platform/DeviceServices.h"
#include "framework/platform/Social.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/web/HttpRequestProtocol.h"
#include "net/login/ServerLists.h"
#include "net/messages/StoreMessages.h"

enum class GetImageType;
class LoginSocket;
class TableConnection;

// Why a challenge is refused.
enum class ChallengeRefusal : std::int32_t { ByPlayer = 0, Automatic = 1 };

// The game's data, in its bases, and the screens' only door to the login server and to the web server's profiles and
// store. Answers come as notifications, named here without their "Notification_". Main thread only.
class SystemData : public Singleton<SystemData>,
                   public HttpRequestProtocol,
                   public PropCatalogue,
                   public RoomDirectory,
                   public ChampionCards,
                   public PackLists,
                   public ServerNews {
 public:
  void InitData() override;
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;

  // ---- Logging in. Success ends with GetUserMatch, a refusal with LoginFail and a text key. Names are GBK.

  // False when there is no server to try.
  bool LmLogin(const AccountInfo& account);
  bool LmLoginWithAccount(std::string_view name, std::string_view passwordDigest, AccountType type);
  bool LmLoginWithId(UserId user, std::string_view passwordDigest, AccountType type);
  bool LmLoginWithIdAndTmp(UserId user, std::uint64_t loginKey, AccountType type);
  bool LmLoginWithSocial(AccountType type, std::string_view socialId, std::string_view name,
                         std::string_view passwordDigest);
  bool LmIsConnect() const;
  // Connected, and the server has taken the login: what asks about the player waits for that.
  bool LmIsLoggedIn() const;
  // Asks for the catalogue, unless this run has had it.
  void LmUpdataAfterLogin();
  // Logs in again on the open connection, behind a waiting dialog.
  void LmReGetAllInfo();
  // Logs out.
  void DelActiveLoginSocket();
  void CleanLmSocket(LoginSocket* connection);
  // Logs out and shows the login scene.
  void CheckLmFailed();
  void ChangeAppStatus(AppStatus status);

  // ---- Scenes

  static bool CurSceneIsLoginLayer();
  static void BtReLogin();
  // The same, but the scene logs in by itself.
  static void ChangeToLoginLayer();
  // The login scene when the player is not logged in.
  void SystemReturnLobby();

  // ---- Watched requests. False: nothing was sent. Twenty seconds without any message from the server end the login.

  bool LmIsCanSend();
  void StopCheckLmSend();

  // CoinResult, GemResult or CueRepairResult. With gems, the count of a cue, a table or a repair is the period, 1 to 4.
  // While the player is at a table these two go over its connection.
  bool ServerBuyProp(int propId, int count, bool byCoins);
  bool ServerRepairProp(int cue, int count, bool byCoins);
  bool LmSellProp(int propId, int count);                               // SellResult
  bool LmLvUpCue(int cue);                                              // CueLvUpResult
  bool LmRiseCue(int cue);                                              // CueRiseResult
  bool LmSynFlagProp(int fragment);                                     // SynFlagResult
  bool LmBuyLimitProp(std::uint16_t offerId, std::uint16_t count);      // LimitResult
  bool LmGetSubsidy();                                                  // GetSubsidy
  bool LmStartMiniGame(MPMSG::MiniGameKind kind, std::uint64_t stake);  // MiniResult

  bool LmSearchUser(const std::string& gbkText);  // SearchUserResult
  bool LmLikeUser(UserId user);                   // LikeUserResult
  bool LmUnlikeUser(UserId user);                 // UnlikeUserResult
  // ChallengeStart, RefuseChallenge or ChallengeResult.
  bool LmChallengeUser(UserId user, const std::string& room);
  bool LmRefuseChallenge(UserId challenger, const std::string& room, ChallengeRefusal reason);
  bool LmAgreeChallenge(UserId challenger, const std::string& room);
  bool LmStartChallenge(UserId user, const std::string& room, int deskId);
  bool LmGetUserInRoom(UserId user);  // UserInRoomInfo
  // The same, and then goes there to watch.
  bool LmLookOnUserGame(UserId user);

  // ---- Requests that are not watched. Without a connection they send nothing; those that answer with a bool tell
  // whether they went out.

  void LmSetCueSkin(int cue, CueSkinType skin);
  void LmEquipProp(int first, int second);
  // Wears a cue down.
  void LmUseProp(int propId, int count);
  void UpdataUserProp();         // UserInfoUpdata
  bool UpdataUserFriend();       // UserFriendUpdata
  bool FlushUserRankInfo();      // RankUpdata
  void AutoReceiveRankReward();  // RankReward
  void SetUserCanStrangerFright(bool allowed);

  const std::string& GetSearchText() const { return searchText_; }
  // The lowest and the highest level of a level's ranking.
  static std::pair<int, int> GetLvRankLv(int level);

  // ---- Rooms and tables

  // Of the room entered last; empty at first.
  const std::string& GetCurRoomName() const { return room_.name; }
  void SetCurRoomName(std::string name) { room_.name = std::move(name); }
  // The table's number; in the knockout, the match's id.
  std::uint16_t GetCurTableId() const { return room_.table; }
  void SetCurTableId(std::uint16_t table) { room_.table = table; }
  // That room's last table connection, or null.
  TableConnection* GetCurTable() const;
  // Of that connection; the pool room's without one.
  RoomType GetCurRoomType() const;
  // While this holds, the table's figures of the players are newer than those of the other servers.
  static bool IsLoggedInAtTable();
  // The coins that the player must keep to stay at that table.
  std::int64_t ServerGetMinCoin() const;
  // Whether the player has a game to finish there.
  static void ChangeUserRoom(bool in, const std::string& room);
  bool LmIsProxy() const;
  ServerMap GetLmProyServer() const;
  // Twelve seconds without a message on that connection make the online desk reconnect. False for null.
  bool RgsIsCanSend(TableConnection* table);
  // Only the table that started the watchdog stops it: one the game let go may still hear or close while it leaves.
  void StopCheckRgsSend(const TableConnection* table);

  // ---- Real money

  // True when the lists are ready at once; otherwise "LAYERMSG_GETPAYLIST" follows.
  bool WebGetPayInfo();
  // Whether an order was started. It ends in a toast, and a success in "Pay_Item_Success".
  bool PayGameCurrency(const PayItemInfo& pack);
  // An empty text is success. A paid pack is credited at once; the player is told a little later.
  void PayCallback(const std::string& result);
  // Credits the store's purchases of this player that were paid but not yet consumed, each once by its order id, and
  // again whenever the store reports more. Called when the player's champion storage opens.
  void CreditUnconsumedPurchases();

  // ---- The social network

  void GetUserSocialFriends(SocialType type, const std::string& socialId);
  void SocialFriendCallback(const SocialFriendsResult& result);
  // For Utility::LoginWithSocial, when a stored account is refreshed.
  void SocialGetUseInfoCallback();
  void ShareGame(const SocialShareInfo& request);

  // ---- Profiles

  void WebDownUserHead(UserId user, SocialType kind, const std::string& socialId);  // HeadDownFinish
  void WebDownLoadUserInfo(UserId user);                                            // UserBaseInfo, OtherInfoUpdata
  void WebChangeUserHead(std::uint8_t headKind, std::int8_t face);                  // HeadUpFinish
  static constexpr char kUploadHeadMark[] = "UpLoadUserHead";
  // Lets the player pick a picture, and uploads it. HeadUpFinish with the player's id once the web server has taken
  // it, and with 0 when none was picked or it was not taken.
  void SelectUserCustumHead(GetImageType source);
  // A picture too large, or one that does not decode, is refused with a tip and not sent.
  void UserImageCallbackFunc(const std::string& picture);
  // Whether a chosen picture is still on its way, from its choice until the web server's answer; if so the player is
  // told to wait. Meanwhile no other head is chosen: the answer alone decides which head the player has.
  bool WaitsForHeadUpload();
  // Whether the upload went out.
  bool WebUploadUserHead();
  static bool IsFitHead(std::string_view picture);
  void UpUserCountryCode();
  // The survey.
  void upUserAnsition(bool first, bool second, bool third, const std::string& text);

 private:
  friend class LoginSocket;

  struct CurrentRoom {
    std::string name;
    std::uint16_t table = 0;
  };
  struct Payment {
    std::optional<PayItemInfo> pack;
    std::int64_t orderTime = 0;
    std::string orderId;
    std::string error;  // As shown to the player.
  };

  // `request` is a Send... operation of the login connection.
  bool SendUnwatched(auto request, const auto&... arguments);
  bool SendWatched(auto request, const auto&... arguments);
  void CheckLmReviceMsg();
  void CheckRgsReviceMsg();
  void SystemDelTimer();
  void SocialGetUseInfoBackToGame();
  static void CheckNet();

  void RequestOrder(const PayItemInfo& pack);
  void OnOrder(bool throughPlatform, const std::string& reply);
  void OnPayList(const std::string& reply);
  void PayBackToGame();
  void FinishPurchase(const PayItemInfo& pack);
  bool CreditPurchase(const StorePurchase& purchase);

  static void OnProfileReply(const std::string& mark, const std::string& body);
  void OnHeadUploaded(const std::string& reply);
  static void OnProfile(UserId user, const std::string& reply);
  void UpHead();

  engine::Ref<LoginSocket> login_;
  std::vector<engine::Ref<LoginSocket>> leftLogins_;
  std::uint16_t proxyFlag_ = 0;
  bool catalogueReceived_ = false;
  std::string searchText_;
  // The head before a photo upload, until the server has answered it.
  struct HeadBefore {
    std::uint8_t kind = 0;
    std::int8_t face = 0;
    bool awaitsReview = false;
    std::optional<std::string> file;  // The own head file, if there was one.
  };
  std::optional<HeadBefore> headBefore_;
  UserId watchTarget_ = 0;
  CurrentRoom room_;
  std::int64_t statusChangeTime_ = 0;
  Payment payment_;
  SocialShareInfo lastShare_;
  engine::Timers timers_;
  // The table whose reply the watchdog awaits; only compared.
  const TableConnection* watchedTable_ = nullptr;
};

inline SystemData& GameData() { return *SystemData::getInstance(); }
