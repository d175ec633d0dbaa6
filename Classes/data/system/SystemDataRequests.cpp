// The screens' requests to the login server.
#include <climits>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "framework/platform/Utility.h"
#include "net/login/LoginSocket.h"

namespace {

constexpr float kSocialRefreshSeconds = 1;

}  // namespace

// Needs only a logged-in connection and leaves the login watchdog alone, so a missing reply has no
// consequence here. The login check comes first because it also rules out a null `login_`, which
// the next line dereferences.
bool SystemData::SendUnwatched(auto request, const auto&... arguments) {
  if (!LmIsLoggedIn()) return false;
  std::invoke(request, *login_, arguments...);
  return true;
}

// The check is more than a question: it arms the 20 second login watchdog. If no reply is noted by
// then, the connection is dropped and the login scene may follow, so call this only for requests
// that the server answers.
bool SystemData::SendWatched(auto request, const auto&... arguments) {
  if (!LmIsCanSend()) return false;
  std::invoke(request, *login_, arguments...);
  return true;
}

void SystemData::LmUpdataAfterLogin() {
  // Skipped once the catalogue has been received, so a later login does not ask for it again.
  if (!catalogueReceived_) SendUnwatched(&LoginSocket::SendPTI);
}

// For cues, tables and repairs not bought by coins, `count` is the 1-based number of a rental
// period and is swapped for that period's price factor. In the other cases it is sent as given. An
// id missing from the catalogue is refused before anything is sent.
bool SystemData::ServerBuyProp(int propId, int count, bool byCoins) {
  if (!GetPropInfo(propId)) return false;
  if (!byCoins && (prop::IsCue(propId) || prop::IsTable(propId) || prop::IsRepair(propId))) {
    // Guards the index on the next line: 1 reads the first period, the table's size reads the
    // last, and 0 or anything larger is refused.
    if (count < 1 || count > std::ssize(prop::kRentPeriods)) return false;
    count = prop::kRentPeriods[count - 1].priceFactor;
  }
  const auto id = static_cast<std::uint16_t>(propId);
  TableConnection* table = GetCurTable();
  // Away from a table the login server takes the order under the watchdog. With a table connection
  // the order goes there instead, and the result is then true whatever becomes of it.
  if (!table) return SendWatched(byCoins ? &LoginSocket::SendBPT : &LoginSocket::SendBPD, id, count);
  byCoins ? table->SendBUY(id, count) : table->SendBPD(id, count);
  return true;
}

bool SystemData::ServerRepairProp(int cue, int count, bool byCoins) {
  // A repair is a prop of its own, at a fixed offset from its cue. The cue test must come first,
  // or another prop's id would be shifted to an unrelated one.
  return prop::IsCue(cue) && ServerBuyProp(cue + prop::kRepairOffset, count, byCoins);
}

bool SystemData::LmSellProp(int propId, int count) { return SendWatched(&LoginSocket::SendSPC, propId, count); }

bool SystemData::LmLvUpCue(int cue) { return SendWatched(&LoginSocket::SendUGC, cue); }

bool SystemData::LmRiseCue(int cue) { return SendWatched(&LoginSocket::SendADC, cue); }

bool SystemData::LmSynFlagProp(int fragment) { return SendWatched(&LoginSocket::SendCOP, fragment); }

bool SystemData::LmBuyLimitProp(std::uint16_t offerId, std::uint16_t count) {
  return SendWatched(&LoginSocket::SendDCP, offerId, count);
}

bool SystemData::LmGetSubsidy() { return SendWatched(&LoginSocket::SendGSU); }

bool SystemData::LmStartMiniGame(MPMSG::MiniGameKind kind, std::uint64_t stake) {
  const bool known = kind == MPMSG::MiniGameKind::Claw || kind == MPMSG::MiniGameKind::Slots;
  // The message carries 32 bits: a larger stake would be sent as another one.
  const bool fits = stake <= static_cast<std::uint64_t>(INT32_MAX);
  // The send stands last so that a refused stake never arms the watchdog. A stake of 2147483647
  // still passes, 2147483648 does not.
  return known && stake != 0 && fits && SendWatched(&LoginSocket::SendLDO, kind, static_cast<std::int32_t>(stake));
}

bool SystemData::LmSearchUser(const std::string& gbkText) {
  searchText_ = gbkText;
  return SendWatched(&LoginSocket::SendFSE, gbkText);
}

bool SystemData::LmLikeUser(UserId user) { return SendWatched(&LoginSocket::SendFAT, user); }

bool SystemData::LmUnlikeUser(UserId user) { return SendWatched(&LoginSocket::SendFDL, user); }

bool SystemData::LmChallengeUser(UserId user, const std::string& room) {
  // An unknown room ends the expression before the watchdog is touched.
  return GetServerRoomInfo(room) && SendWatched(&LoginSocket::SendFFA, user, room);
}

bool SystemData::LmRefuseChallenge(UserId challenger, const std::string& room, ChallengeRefusal reason) {
  return SendWatched(&LoginSocket::SendFFD, challenger, room, static_cast<std::int32_t>(reason));
}

bool SystemData::LmAgreeChallenge(UserId challenger, const std::string& room) {
  return SendWatched(&LoginSocket::SendFFM, challenger, room);
}

bool SystemData::LmStartChallenge(UserId user, const std::string& room, int deskId) {
  return SendWatched(&LoginSocket::SendFFS, user, room, deskId);
}

bool SystemData::LmGetUserInRoom(UserId user) {
  // A plain query must not inherit the target of an earlier request to watch a game.
  watchTarget_ = 0;
  return SendWatched(&LoginSocket::SendQUM, user);
}

bool SystemData::LmLookOnUserGame(UserId user) {
  const bool sent = LmGetUserInRoom(user);
  // Has to follow the query, which clears the target.
  watchTarget_ = user;
  return sent;
}

void SystemData::LmSetCueSkin(int cue, CueSkinType skin) { SendUnwatched(&LoginSocket::SendSPS, cue, skin); }

void SystemData::LmEquipProp(int first, int second) { SendUnwatched(&LoginSocket::SendUPL, first, second); }

void SystemData::LmUseProp(int propId, int count) {
  // The free cue is never counted down, nor is its use reported.
  if (propId == prop::kFreeCue) return;
  SendUnwatched(&LoginSocket::SendUPL, propId, count);
  // The local stock falls at once and does not wait for a reply.
  UserDoc().LocAddUserProp(propId, 0, 0, -count);
}

void SystemData::UpdataUserProp() { SendUnwatched(&LoginSocket::AskForPlayer); }

bool SystemData::UpdataUserFriend() { return SendUnwatched(&LoginSocket::SendFLT); }

bool SystemData::FlushUserRankInfo() {
  SendUnwatched(&LoginSocket::SendGCH);
  // Two requests go out, but the result speaks only for the second.
  return SendUnwatched(&LoginSocket::SendGCW);
}

void SystemData::AutoReceiveRankReward() {
  // `login_` is tested here because `HasRankReward` is called on it before `SendUnwatched` makes
  // its own check.
  if (login_ && !login_->HasRankReward()) SendUnwatched(&LoginSocket::SendGCA);
}

void SystemData::SetUserCanStrangerFright(bool allowed) {
  UserDoc().player_.allowsStrangers = allowed;
  SendUnwatched(&LoginSocket::SendTST, allowed);
}

// Gives the first and last level of the band that holds `level`: 37 gives 30 to 39. The lowest
// band starts at 1 instead of 0, and everything from 50 up shares one band to 100, so 57 does not
// give 50 to 59.
std::pair<int, int> SystemData::GetLvRankLv(int level) {
  if (level >= 50) return {50, 100};
  if (level < 10) return {1, 9};
  return {level / 10 * 10, level / 10 * 10 + 9};
}

void SystemData::GetUserSocialFriends(SocialType type, const std::string& socialId) {
  // The callback is bound to the bare `this`, so this object must outlive the request.
  Utility::GetSocialFriendsList(type, socialId, std::bind_front(&SystemData::SocialFriendCallback, this));
}

// Passes the friends on only if the result still belongs to the account last used. A result
// without a type or id, or one for another account, is dropped.
void SystemData::SocialFriendCallback(const SocialFriendsResult& result) {
  const AccountInfo& account = UserDoc().getaccountFileInfo().last;
  if (result.type == SocialType::None || result.socialUserId.empty()) return;
  // Two different enums are compared by number, so their values have to stay in step.
  if (static_cast<int>(account.type) != static_cast<int>(result.type)) return;
  if (account.socialId.View() == result.socialUserId) SendUnwatched(&LoginSocket::SendFBF, result.friends);
}

void SystemData::SocialGetUseInfoCallback() {
  timers_.After("social refresh", kSocialRefreshSeconds, [this] { SocialGetUseInfoBackToGame(); });
}

// Runs a second after `SocialGetUseInfoCallback`. It rebuilds the social record from the stored
// account, keeps it, and asks for the friends, whose list comes back through
// `SocialFriendCallback`.
void SystemData::SocialGetUseInfoBackToGame() {
  const AccountInfo& account = UserDoc().getaccountFileInfo().last;
  if (!account.IsSocial()) return;
  const SocialUserInfo social = LoginSocket::SocialRecordOf(account.socialId.Str(), account.userId, account.name.Str());
  // A record that does not carry the account's own social id is not stored.
  if (social.userId != account.socialId.View()) return;
  UserDoc().AddSocialInfo(social);
  GetUserSocialFriends(SocialType::Facebook, social.userId);
}

void SystemData::ShareGame(const SocialShareInfo& request) {
  lastShare_ = request;
  Utility::ShareWithSocial(lastShare_);
}
