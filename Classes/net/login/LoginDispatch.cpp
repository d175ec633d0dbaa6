// Which handler gets which message, and the handlers about the player and the catalogue.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/store/StoreResults.h"
#include "data/system/PostJson.h"
#include "net/login/LoginSocket.h"

using namespace MPMSG;

namespace {

// For a handler that needs nothing of the connection.
template <class Message>
bool Handle(wire::ByteView message, void (*handler)(const Message&)) {
  // Message is deduced from the handler's parameter, so a case below names only the handler and
  // the type to decode follows from it.
  return Deliver<Message>(message, handler);
}

void OnUGI(const MsgUGI& message) { UserDoc().UpUserInfo(message.info); }
void OnGME(const MsgGME& message) { UserDoc().UpUserInfo(message.info); }
void OnRUCG(const MsgRUCG& message) { UserDoc().AddUserCueAtlas(message.cues); }
void OnRCH(const MsgRCH& message) { UserDoc().UpUserRankInfo(message); }
void OnSVE(const MsgSVE& message) { GameData().SetRoomSettings(message.records); }
// The records are stored before the notification goes out, so a screen that redraws on it reads
// the new ones.
void OnRDC(const MsgRDC& message) {
  GameData().SetLimitProps(message.records);
  PushNotification("Notification_StoreListUpdata", "");
}
void OnMAI(const MsgMAI& message) { GameData().SetEvents(message.records); }
void OnMCI(const MsgMCI& message) { GameData().SetServerSettings(message); }
// RPT and RPD share one path into the store, and the flag is what tells it which of the two
// purchases was made.
void OnRPT(const MsgRPT& message) { store::ApplyPurchase(message.prop, true); }
void OnRPD(const MsgRPD& message) { store::ApplyPurchase(message.prop, false); }
void OnGSI(const MsgGSI& message) { GameData().SetSubsidy(message.text.View(), UserDoc().getuserInfo().coins); }

// OnGSI makes the same call but drops its result, so only GSU credits coins. SetSubsidy is given
// the balance as it stood before the credit.
void OnGSU(const MsgGSU& message) {
  const int coins = GameData().SetSubsidy(message.text.View(), UserDoc().getuserInfo().coins);
  // Zero means there is nothing to credit, and then no notification goes out either.
  if (coins == 0) return;
  UserDoc().LocAddUserCoin(coins);
  PushNotification("Notification_GetSubsidy", coins);
}

// The message names its receiver. Items for another user id are ignored, because they would
// otherwise land in the player's own record.
void OnRPA(const MsgRPA& message) {
  if (message.userId == UserDoc().GetUserId()) UserDoc().UpUserInfo(message.items);
}

// RCH updates the same rank data silently; only RCW tells the screens.
void OnRCW(const MsgRCW& message) {
  UserDoc().UpUserRankInfo(message);
  PushNotification("Notification_RankUpdata", "");
}

// The same message is kept twice: the undecoded body goes to SystemData and the decoded form to
// GameData. The notification comes last, so its listeners find both in place.
void OnPCI(const MsgPCI& message, wire::ByteView record) {
  SystemData::WritePciMsg(record);
  GameData().AnalyticalPciMsg(message);
  PushNotification("Notification_StoreListUpdata", "");
}

// Prizes with a flag other than 0 add nothing to the win. With a stake of 100 and prizes of 50
// (flag 0), 200 (flag 1) and 80 (flag 0), won is 130. The balance then changes by 130 - 100 = 30,
// while the screen is told the full 130. Without a win the balance drops by the stake.
void OnDOR(const MsgDOR& message) {
  std::int64_t won = 0;
  for (const MiniGamePrize& prize : message.prizes) won += prize.flag == 0 ? prize.coins : 0;
  // Only the balance depends on whose game it was; both notifications below go out for any user
  // id.
  if (message.userId == UserDoc().GetUserId()) UserDoc().LocAddUserCoin(won - message.stake);
  PostJson("Notification_MiniResult", {{"code", 0}, {"coin", won}});
  PushNotification("Notification_UserInfoUpdata", "");
}

void OnAFF(const MsgAFF& message) {
  if (message.kind != MsgAFF::kNotice) return;
  // The text ends at its first zero byte. Without one, find gives npos and substr keeps the whole
  // text.
  const std::string text = message.text.substr(0, message.text.find('\0'));
  PushNotification("Notification_LobbyNotice", text + "      ");
}

void OnUPL(const MsgUPL& message) {
  if (message.first == MsgUPL::kLuckResult) PushNotification("NOTIFICATION_GAME_LUCKRESULT", message.text.View());
}

// Turns a refusal into the key of the text shown to the user. UGQ is settled first because it
// knows just one special case, the outdated app; a code such as kLocked gives the general failure
// there. Codes not listed also end in KEY_LOGON_FAIL.
const char* LoginRefusalKey(MsgId request, int code) {
  if (request == MsgId::UGQ) return code == LoginError::kAppTooOld ? "KEY_APP_LOWVER" : "KEY_LOGON_FAIL";
  // ULG carries the password digest and UPC the login key, so one code needs two texts:
  // kWrongSecret gives KEY_LOGON_PASS for ULG and KEY_LOGON_PASS_EX for UPC.
  const bool byPassword = request == MsgId::ULG;
  switch (code) {
    case LoginError::kNoSuchUser:
      return "KEY_LOGON_NOUSER";
    case LoginError::kLocked:
      return "KEY_LOGON_LOCK";
    case LoginError::kWrongSecret:
      return byPassword ? "KEY_LOGON_PASS" : "KEY_LOGON_PASS_EX";
    case LoginError::kLoggedInAgain:
      return byPassword ? "KEY_LOGON_AGAINERR" : "KEY_LOGON_FAIL";
    default:
      return "KEY_LOGON_FAIL";
  }
}

// The followed users are searched here, so a search can succeed without the server.
void OnSearchRefused(int code) {
  // The empty list stands for the server's missing results, so whatever comes back was found
  // locally. If that is non-empty, the screen gets code 0 and the ids, as after a successful
  // search; otherwise it gets the server's code and an empty string.
  const std::string found = UserDoc().UpUserFriendInfo(std::vector<FriendSearchInfo>{});
  PostJson("Notification_SearchUserResult", {{"code", found.empty() ? code : 0}, {"userIdArray", found}});
}

// Sends the code to the notification that belongs to the refused request, so the screen waiting
// for that result can stop waiting. A request without a case here is dropped silently.
void PostRefusal(MsgId request, int code) {
  // A refusal still carries the item members, as zeros, so a listener that reads them finds them
  // present.
  const JsonMembers ofPurchase = {{"code", code}, {"itemType", 0}, {"itemCount", 0}};
  const JsonMembers ofUpgrade = {{"code", code}, {"itemType", 0}};
  switch (request) {
    case MsgId::BPT:
      return PostJson("Notification_CoinResult", ofPurchase);
    case MsgId::BPD:
      return PostJson("Notification_GemResult", ofPurchase);
    case MsgId::DCP:
      return PostJson("Notification_LimitResult", ofPurchase);
    case MsgId::UGC:
      return PostJson("Notification_CueLvUpResult", ofUpgrade);
    case MsgId::ADC:
      return PostJson("Notification_CueRiseResult", ofUpgrade);
    case MsgId::SPC:
      // The member is msgCode here, where the other JSON posts of this switch use code.
      return PostJson("Notification_SellResult", {{"msgCode", code}});
    case MsgId::COP:
      return PostJson("Notification_SynFlagResult", {{"code", code}});
    case MsgId::FAT:
      return PostJson("Notification_LikeUserResult", {{"code", code}});
    case MsgId::MiniGame:
      // OnDOR posts to the same notification with a coin member; a refusal has none, so listeners
      // must look at the code first.
      return PostJson("Notification_MiniResult", {{"code", code}});
    case MsgId::FFA:
      // This listener gets the bare number and not a JSON text.
      return PushNotification("Notification_ChallengeResult", code);
    default:
      return;
  }
}

}  // namespace

// Runs once for each message received. After the connection has begun to close itself, messages
// are swallowed and reported as handled, so no handler changes the player's data any more.
bool LoginSocket::DisPatchMessage(wire::ByteView message) {
  if (IsClosingItself()) return true;
  // Both calls come before the switch, so a message with an unknown id also counts as a sign of
  // life from the server.
  MarkReceived(message);
  GameData().StopCheckLmSend();
  switch (IdOf(message)) {
    case MsgId::MGI:
      return Deliver(message, this, &LoginSocket::OnMGI);
    case MsgId::UIF:
      return Deliver(message, this, &LoginSocket::OnUIF);
    case MsgId::ERR:
      return Deliver(message, this, &LoginSocket::OnERR);
    case MsgId::TYP:
      return Deliver(message, this, &LoginSocket::OnTYP);
    case MsgId::VER:
      return Deliver(message, this, &LoginSocket::OnVER);
    case MsgId::LTM:
      return Deliver(message, this, &LoginSocket::OnLTM);
    case MsgId::LDC:
      return Deliver(message, this, &LoginSocket::OnLDC);
    case MsgId::RMG:
      return Deliver(message, this, &LoginSocket::OnRMG);
    case MsgId::AFF:
      return Handle(message, OnAFF);

    case MsgId::PTI:
      // These two handlers also need the undecoded body, which Handle can't pass on. The lambda
      // refers to this call's parameters, so it must not be kept beyond the call.
      return Deliver<MsgPTI>(message, [&](const MsgPTI& props) { OnPTI(props, BodyOf(message)); });
    case MsgId::PCI:
      return Deliver<MsgPCI>(message, [&](const MsgPCI& cues) { OnPCI(cues, BodyOf(message)); });
    case MsgId::SVE:
      return Handle(message, OnSVE);
    case MsgId::RDC:
      return Handle(message, OnRDC);
    case MsgId::MAI:
      return Handle(message, OnMAI);
    case MsgId::MCI:
      return Handle(message, OnMCI);

    case MsgId::PCH:
      // The content of PCH is not used. Its arrival is the cue to fetch the player's data again.
      return Deliver<MsgPCH>(message, [this](const MsgPCH&) { AskForPlayer(); });
    case MsgId::UGI:
      return Handle(message, OnUGI);
    case MsgId::GME:
      return Handle(message, OnGME);
    case MsgId::RPA:
      return Handle(message, OnRPA);
    case MsgId::RUCG:
      return Handle(message, OnRUCG);
    case MsgId::UPL:
      return Handle(message, OnUPL);
    case MsgId::GSI:
      return Handle(message, OnGSI);
    case MsgId::GSU:
      return Handle(message, OnGSU);
    case MsgId::MUM:
      return Deliver(message, this, &LoginSocket::OnMUM);
    case MsgId::RCW:
      return Handle(message, OnRCW);
    case MsgId::RCH:
      return Handle(message, OnRCH);
    case MsgId::RCA:
      return Deliver(message, this, &LoginSocket::OnRCA);

    case MsgId::RPT:
      return Handle(message, OnRPT);
    case MsgId::RPD:
      return Handle(message, OnRPD);
    case MsgId::SPC:
      return Handle(message, store::ApplySale);
    case MsgId::COP:
      return Handle(message, store::ApplyComposition);
    case MsgId::DCP:
      return Handle(message, store::ApplyOffer);
    case MsgId::UGC:
      return Handle(message, store::ApplyLevelUp);
    case MsgId::ADC:
      return Handle(message, store::ApplyRise);
    case MsgId::DOR:
      return Handle(message, OnDOR);

    case MsgId::FIN:
      return Deliver(message, this, &LoginSocket::OnFIN);
    case MsgId::FSI:
      return Deliver(message, this, &LoginSocket::OnFSI);
    case MsgId::RFB:
      return Deliver(message, this, &LoginSocket::OnRFB);
    case MsgId::FAT:
      return Deliver(message, this, &LoginSocket::OnFAT);
    case MsgId::FDL:
      return Deliver(message, this, &LoginSocket::OnFDL);
    case MsgId::FFA:
      return Deliver(message, this, &LoginSocket::OnFFA);
    case MsgId::FFD:
      return Deliver(message, this, &LoginSocket::OnFFD);
    case MsgId::FFM:
      return Deliver(message, this, &LoginSocket::OnFFM);
    case MsgId::FFS:
      return Deliver(message, this, &LoginSocket::OnFFS);
    case MsgId::RUM:
      return Deliver(message, this, &LoginSocket::OnRUM);
    default:
      // An unknown id is passed over without being reported as a failure.
      return true;
  }
}

void LoginSocket::OnERR(const MsgERR& message) {
  const MsgId request = message.request;
  // This comes before the test for code 0, because a search needs its result posted whatever the
  // code is.
  if (request == MsgId::FSE) return OnSearchRefused(message.code);
  if (message.code == 0) return;
  // UGQ counts as part of the login, since it is also where the server turns away an app that is
  // too old.
  const bool ofLogin = request == MsgId::ULG || request == MsgId::UPC || request == MsgId::UGQ;
  ofLogin ? ReportLoginRefusal(LoginRefusalKey(request, message.code)) : PostRefusal(request, message.code);
}

void LoginSocket::OnVER(const MsgVER& message) { GameData().proxyFlag_ = message.proxyFlag; }

// First half of loading the catalogue: the answer to SendPTI is stored and announced, then PCI is
// requested, which OnPCI stores and announces in turn. The screens therefore hear
// Notification_StoreListUpdata once for each half.
void LoginSocket::OnPTI(const MsgPTI& message, wire::ByteView record) {
  GameData().catalogueReceived_ = true;
  SystemData::WritePtiMsg(record);
  GameData().AnalyticalPtiMsg(message);
  PushNotification("Notification_StoreListUpdata", "");
  SendPackMsg(MsgPCIRequest{});
}

// Any other state is ignored. The supply is stored before the player's data is requested and the
// screens are told.
void LoginSocket::OnMUM(const MsgMUM& message) {
  if (message.state != MsgMUM::kSupplyWaiting) return;
  GameData().SetSupply(message);
  AskForPlayer();
  PushNotification("Notification_Supply", "");
}

// A prize is credited only if it is the player's and its count is above 0. With a world count of 0
// and a level count of 500, only the level prize is added, yet the notification reports both. The
// received flag is set whoever the message is for.
void LoginSocket::OnRCA(const MsgRCA& message) {
  rankRewardReceived_ = true;
  for (const RankPrize& prize : {message.worldPrize, message.levelPrize}) {
    if (message.userId == UserDoc().GetUserId() && prize.count > 0)
      UserDoc().LocAddCoinsOrProp(prize.propId, prize.count);
  }
  PostJson("Notification_RankReward", {{"worldRank", message.worldRank},
                                       {"worldType", message.worldPrize.propId},
                                       {"worldCount", message.worldPrize.count},
                                       {"lvRank", message.levelRank},
                                       {"lvType", message.levelPrize.propId},
                                       {"lvCount", message.levelPrize.count}});
}
