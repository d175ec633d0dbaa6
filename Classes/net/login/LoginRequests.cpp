/*
 * Builds request messages and hands them to SendPackMsg without waiting; the answers arrive later
 * through DisPatchMessage. The player's id and name come from UserDoc at the moment of sending, so
 * those requests are meaningful only after OnUIF has stored the player there. SendMBI and SendULG
 * run before that point, and the login therefore takes its identity from account_. Some messages
 * identify the player by id, some by name and some by both, so the choice in each method has to
 * follow the message's layout.
 */
#include <fmt/format.h>

#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"
#include "net/login/LoginSocket.h"

using namespace MPMSG;

namespace {

UserId MyId() { return UserDoc().GetUserId(); }
UserName MyName() { return UserDoc().getuserInfo().name; }
// The name comes from the local user records, so a request naming another user carries the name as
// it is known here.
UserName NameOf(UserId user) { return UserDoc().GetUserBaseInfo(user).name; }

}  // namespace

// Sent from OnConnect, before the server knows which account is coming.
void LoginSocket::SendMBI() {
  const auto language = static_cast<std::uint16_t>(GameConfig::getInstance()->getappLanguage());
  SendPackMsg(MsgMBI{.version = AppVersion(), .channel = Utility::getChannelName(), .language = language});
}

// ContinueSocket has checked that there is a password and either a name or an id, so one of those
// two may be empty here.
void LoginSocket::SendULG() {
  const bool playsSnooker = GameConfig::bIsSnookerCountry(Utility::GetLocaleCountryCode());
  SendPackMsg(MsgULG{.userId = account_.userId,
                     .name = account_.name.View(),
                     .passwordDigest = account_.password.View(),
                     .deviceIdentity = UserDoc().getstrDeviceIdentify(),
                     .flags = playsSnooker ? MsgULG::kSnookerCountry : std::uint8_t{0}});
}

// StartSession calls this after the player is stored in UserDoc; called earlier, the messages
// would carry an outdated id and name.
void LoginSocket::SendFirstRequests() {
  // The format f writes six decimals, so a version of 1.5 is logged as 1.500000.
  SendPackMsg(MsgLOG{.text = fmt::format("MobileLogin,{},{},{},mkq,{:f},", MyId(), MyName().View(),
                                         UserDoc().getstrDeviceIdentify(), Utility::getServerVersion())});
  AskForPlayer();
  SendPackMsg(MsgGSI{{MyName()}});
  SendPackMsg(MsgQMG{MyId()});
  SendPackMsg(MsgGUCG{MyId()});
  SendQDC();
}

void LoginSocket::SendGFG() {
  // Stops the latency probes: OnTimeout skips them until ChangeAppStatus reports the foreground
  // again.
  active_ = false;
  SendPackMsg(MsgGFG{{MyId()}});
}

void LoginSocket::SendULF() {
  // Without a user id there is nobody to report, so nothing is sent.
  if (MyId() != 0) SendPackMsg(MsgULF{MyId()});
}

// Also used after PCH and MUM to refresh the player. A refused UGQ is reported as a failed login,
// whichever caller asked.
void LoginSocket::AskForPlayer() {
  SendPackMsg(MsgUGQ{{MyId()}, AppVersion()});
  SendPackMsg(MsgQPA{{MyId()}});
}

// Asked at the start of the session and again by the day timer.
void LoginSocket::SendQDC() { SendPackMsg(MsgQDC{{MyId()}}); }

void LoginSocket::SendPTI() { SendPackMsg(MsgPTIRequest{}); }

void LoginSocket::SendUPL(int first, int second) { SendPackMsg(MsgUPL{{MyName()}, first, second}); }

void LoginSocket::SendSPS(int cue, std::uint8_t skin) { SendPackMsg(MsgSPS{{MyId()}, cue, skin}); }

void LoginSocket::SendTST(bool allowsStrangers) {
  // The message states the opposite of the parameter: allowing strangers sends refusesStrangers as
  // false.
  SendPackMsg(MsgTST{.userId = MyId(), .refusesStrangers = !allowsStrangers});
}

void LoginSocket::SendGSU() { SendPackMsg(MsgGSU{{MyName()}}); }

// BPT identifies the buyer by name, while BPD below uses the id.
void LoginSocket::SendBPT(std::uint16_t propId, int count) {
  SendPackMsg(MsgBPT{{MyName()}, {.propId = propId, .count = count}});
}

void LoginSocket::SendBPD(std::uint16_t propId, int count) {
  SendPackMsg(MsgBPD{{MyId()}, {.propId = propId, .count = count}});
}

void LoginSocket::SendSPC(std::uint16_t propId, int count) {
  SendPackMsg(MsgSPC{MyId(), {.propId = propId, .count = count}});
}

void LoginSocket::SendDCP(std::uint16_t offerId, std::uint16_t count) { SendPackMsg(MsgDCP{MyId(), offerId, count}); }

void LoginSocket::SendUGC(std::uint16_t cue) { SendPackMsg(MsgUGC{{MyId()}, cue}); }

void LoginSocket::SendADC(std::uint16_t cue) { SendPackMsg(MsgADC{{MyId()}, cue}); }

void LoginSocket::SendCOP(std::uint16_t fragment) { SendPackMsg(MsgCOP{MyId(), fragment}); }

void LoginSocket::SendLDO(MiniGameKind kind, std::int32_t stake) { SendPackMsg(MsgLDO{{MyId()}, stake, kind}); }

void LoginSocket::SendFLT() { SendPackMsg(MsgFLT{{MyName()}}); }

void LoginSocket::SendFSE(const std::string& text) {
  SendPackMsg(MsgFSE{MyName(), decltype(MsgFSE::searchText)::Whole(text)});
}

void LoginSocket::SendFAT(UserId target) { SendPackMsg(MsgFAT{MyName(), NameOf(target), MyId(), target}); }

void LoginSocket::SendFDL(UserId target) { SendPackMsg(MsgFDL{MyName(), NameOf(target)}); }

// An id that is empty or would fill its whole field is left out, as the field needs a byte to
// spare.
void LoginSocket::SendFBF(const std::string& socialIds) {
  const std::vector<std::string> ids = TextTool::explodeStr(",", socialIds);
  if (ids.empty()) return;
  MsgFBF message{MyId()};
  for (const std::string& id : ids) {
    if (!id.empty() && id.size() < wire::SizeOf<SocialId>) message.socialIds.emplace_back(id);
  }
  // Blank entries bring the list back to the number of ids given: of three ids with one too long,
  // two are sent, followed by one blank.
  message.socialIds.resize(ids.size());
  SendPackMsg(message);
}

void LoginSocket::SendFFA(UserId target, const std::string& room) {
  SendPackMsg(MsgFFA{{MyName(), NameOf(target), room}, MyId()});
}

void LoginSocket::SendFFD(UserId challenger, const std::string& room, std::int32_t reason) {
  SendPackMsg(MsgFFD{challenger, MyId(), room, reason});
}

// The challenger's name comes first in a challenge. Here the player is the one who accepts, so the
// order is the reverse of SendFFA and SendFFS.
void LoginSocket::SendFFM(UserId challenger, const std::string& room) {
  SendPackMsg(MsgFFM{{NameOf(challenger), MyName(), room}, MyId()});
}

void LoginSocket::SendFFS(UserId target, const std::string& room, int deskId) {
  SendPackMsg(MsgFFS{{MyName(), NameOf(target), room}, deskId, target});
}

void LoginSocket::SendQUM(UserId target) { SendPackMsg(MsgQUM{target}); }

void LoginSocket::SendGCW() { SendPackMsg(MsgGCW{{MyId()}}); }

void LoginSocket::SendGCH() { SendPackMsg(MsgGCH{{MyId()}}); }

void LoginSocket::SendGCA() { SendPackMsg(MsgGCA{MyId()}); }
