#pragma once

#include <optional>
#include <string>

#include "data/document/PlayerBag.h"
#include "data/document/Stopwatch.h"
#include "framework/core/Singleton.h"
#include "framework/platform/Social.h"
#include "framework/web/HttpRequestProtocol.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/SocialMessages.h"

namespace MPMSG {
struct GameUserInfoEx;
struct MatchProgressElem;
}  // namespace MPMSG

// The player's document: record, bag and cue settings, the stored accounts, and what is known of other users. It
// belongs to one user at a time. Main thread only; files are written by the SaveQueue.
class UserDocData : public Singleton<UserDocData>, public HttpRequestProtocol, public PlayerBag {
 public:
  static constexpr std::uint8_t kUnknownSex = 255;

  void InitData() override;
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;

  // ---- The player

  const UserDocInfo& getuserInfo() const { return player_; }
  UserId GetUserId() const { return player_.userId; }
  UserType GetCurUserType() const;
  // Logged in, as against playing offline. The login scene sets it.
  bool getbOnLineStatus() const { return bOnLineStatus; }
  void setbOnLineStatus(bool online) { bOnLineStatus = online; }
  // Whether the last champion game was won.
  bool getbCpLastResult() const { return bCpLastResult; }
  void setbCpLastResult(bool won) { bCpLastResult = won; }
  // The lobby's tutorial is still to do.
  bool getLobbyTeach() const;
  // Records the first tutorial as done.
  void FinishLobbyTeach() const;
  // At an online or a champion table.
  bool UserInGame() const;

  // These post "Notification_UserInfoUpdata"; another user's seat record posts "Notification_OtherInfoUpdata".
  void UpUserInfo(const MPMSG::UserInfo& user);
  void UpUserInfo(const MPMSG::UserGameInfoBase& figures);
  void UpUserInfo(const MPMSG::GameMKQExtraInfoBase& figures);
  void UpUserInfo(const MPMSG::GameUserInfoEx& seat);
  void UpUserInfo(const std::vector<MPMSG::UserItemInfo>& bag);
  void AddUserCueAtlas(const std::vector<std::uint16_t>& cues);

  // ---- The accounting of what the server has done. `count` is as the server reports it: of a rent, the price factor.

  // Every change of the player's coins or gems, by these or by any other operation, posts kBalanceChanged at once.

  // Never below 0.
  void LocAddUserCoin(std::int64_t delta);
  void SetUserCoin(std::int64_t coins);
  // Of coins when the id is prop::kCoins.
  void LocAddCoinsOrProp(int id, std::int64_t count);
  void LocAddBuyProp(int id, int count, bool byCoins);
  void LocRepairCue(int cue, int count, bool byCoins);
  void LocAddBuyLimitProp(std::uint16_t offerId, int count);

  // ---- Equipment

  // A cue or a table. Equipping a cue posts "Notification_EquipCue".
  void EquipProp(PropItemType kind, int id);
  // Equips the free one when the chosen one is gone; `stored` then still gives the one that was chosen.
  int GetCurEquipProp(PropItemType kind, bool stored = false);
  // All zero for a cue that the catalogue lacks.
  CueSaveConfig GetUserCueConfig(int cue);
  // Saves the document. False for an unknown cue or a value that is too low.
  bool SetCueConfig(int cue, CueConfigType type, std::uint16_t value);
  // Back to the maxima of the cue's level, worn or not.
  void RestoreCueConfig(int cue);
  // Before a repair: keeps what the player set, and lifts attributes that are only the worn row's.
  void KeepCueConfigThroughRepair(int cue);

  // ---- Other users

  // The player's own for the player's id. An unknown user is entered as "ID:123".
  UserDocBaseInfo GetUserBaseInfo(UserId user) { return EditUser(user); }
  // By a name in GBK.
  std::optional<UserDocBaseInfo> GetUserBaseInfo(std::string_view name) const;
  const std::map<UserId, UserDocBaseInfo>& GetKnownUsers() const { return users_; }
  const std::vector<UserId>& GetFollowedUsers() const { return followed_; }
  const KqRankData& GetRankData() const { return ranks_; }
  // Null when there is none.
  const SocialUserInfo* GetUserSocialInfo(UserId user) const;

  void SetUserUseCueInfo(UserId user, int cue, CueSkinType skin, bool valid, int level);
  void LocAddUserLike(UserId user, bool follow);
  void AddSocialInfo(const SocialUserInfo& info);
  void AddUserInfo(const MPMSG::MatchProgressElem& place);
  // Gives the ids found, and those of the followed users that match the last search, each followed by a comma.
  std::string UpUserFriendInfo(const std::vector<MPMSG::FriendSearchInfo>& found);
  void UpUserFriendInfo(const std::vector<MPMSG::FriendInfo>& followed);
  void UpUserRankInfo(const MPMSG::MsgRCW& thisWeek);
  void UpUserRankInfo(const MPMSG::MsgRCH& lastWeek);

  // The rooms in which the player has a game to finish, with MPMSG::UnfinishedGame's state.
  using UnfinishedRooms = std::map<std::string, std::uint8_t, std::less<>>;
  const UnfinishedRooms& GetUnfinishedRooms() const { return unfinishedRooms_; }

  // ---- The device and its accounts

  const std::string& getstrDeviceIdentify() const { return device_.identity; }
  const std::string& getstrDeviceWifiMac() const { return device_.wifiMac; }
  const std::string& getstrDeviceIMEE() const { return device_.imei; }
  const std::string& getstrChannelName() const { return device_.channel; }
  const AccountFileInfo& getaccountFileInfo() const { return accounts_; }
  // The last account's login key.
  std::uint64_t GetUserTmpPwd() const { return accounts_.last.loginKey; }
  void SaveLastAccount(const AccountInfo& account);
  void CleanLastAccountPass();

  // Success fills the guest account and posts "Notification_GetGuest"; a failure posts nothing.
  void WebGetGuestAccount();
  // Posts "Notification_GetSocial" with "type,social id,name,password digest", or "Notification_GetSocial_Failed".
  void WebGetSocialAccount(AccountType type, const std::string& socialId, const std::string& name, std::uint8_t sex);
  // Gives the scripts the user's storage, and then the server's copy of it; posts "Notification_GetChampionData".
  void UpdataCpDoc(UserId user);

  // ---- Files

  static std::string GetAccountFileFullName(std::string_view name);
  static std::string GetDocFileFullName(UserId user);
  static std::string GetCpDocFileFullName(UserId user);
  void ReadAccountFileInfo();
  void WriteAccountFileInfo();
  // A file that is missing or not acceptable gives a fresh document.
  void ReadUserDocInfo(UserId user);
  void WriteUserDocInfo();
  // Saves the present user's document and loads this one's.
  void CheckDocIsUser(UserId user);
  void CreateTmpDoc(UserId user);
  // For playing offline; user 0 is nobody in particular, and is never saved.
  void OffLineReadDoc(UserId user);

 private:
  // They take the servers' word on the records.
  friend class LoginSocket;
  friend class SystemData;

  struct Device {
    std::string identity;
    std::string wifiMac;
    std::string imei;
    std::string channel;
  };

  struct Balance {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    bool operator==(const Balance&) const = default;
  };

  // Posts kBalanceChanged when the coins or the gems differ from those last announced.
  void AnnounceBalance();
  void BagChanged() override { AnnounceBalance(); }
  void LoadDeviceIdentify();
  void LoadAppInfo();
  DocCheckInfo StampFor(UserId user) const;
  void ClearBelongings();
  UserDocBaseInfo& EditUser(UserId user);
  // Never the player's own record, which only messages about the player may change.
  UserDocBaseInfo& CachedUser(UserId user);
  UserDocBaseInfo& ApplyCard(const MPMSG::UserCard& card, const MPMSG::UserOutfit& outfit);
  void Charge(bool byCoins, std::int64_t amount);
  void ReportCue(int cue);
  void ReportSkin(int cue, CueSkinType skin);
  // `worn`: row 0 while the cue is worn; else the row of its level.
  std::optional<CueAttributes> MaximaOf(int cue, bool worn = true);
  void OnGuestAccount(const std::string& body);
  void OnSocialAccount(std::string_view typeAndId, const std::string& body);

  Device device_;
  AccountFileInfo accounts_;
  UserDocInfo player_;
  std::map<int, CueSaveConfig> cueConfigs_;
  UnfinishedRooms unfinishedRooms_;
  std::map<UserId, UserDocBaseInfo> users_;
  std::vector<UserId> followed_;
  std::map<UserId, SocialUserInfo> socialUsers_;
  KqRankData ranks_;
  Stopwatch guestRequest_;
  Stopwatch socialRequest_;
  Balance announced_;
  bool bOnLineStatus = false;
  bool bCpLastResult = true;
};

inline UserDocData& UserDoc() { return *UserDocData::getInstance(); }
