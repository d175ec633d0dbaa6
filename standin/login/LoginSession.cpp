/*
 * Decides which messages a connection may send at each stage, and handles login, refusals and
 * leaving. Serve admits a few messages at any time and the rest only once an account is attached.
 * LogIn attaches the account and enters the session in the shared online map, and OnLeft undoes
 * both. When the same account logs in on another connection, the older session steps down and
 * ignores whatever its client sends afterwards.
 */
#include "standin/login/LoginSession.h"

#include "standin/core/Secrets.h"
#include "standin/room/RoomServer.h"

namespace standin {

using namespace MPMSG;

bool LoginSession::Serve(wire::ByteView message) {
  const auto on = [this](const auto& record) { On(record); };
  // Comes before any dispatch, so that the routine login renewal of a replaced client cannot take
  // the account back.
  if (replaced_) return true;
  // Dispatch gives no value for an id outside its list, and the message then falls through to the
  // next stage.
  if (const auto whole = Dispatch<MsgMBI, MsgULG, MsgUPC, MsgULF, MsgLDC>(message, on)) return *whole;
  // Before login these three ids are accepted without effect, and any other gives false.
  if (!account_) return IdOf(message) == MsgId::LLS || IdOf(message) == MsgId::GSV || IdOf(message) == MsgId::GFG;
  // The handlers listed here use account_ without a check, so a message that needs a player
  // belongs in this list and not in the first. Unknown ids count as accepted.
  return Dispatch<MsgUGQ, MsgQPA, MsgQMG, MsgGUCG, MsgUPL, MsgSPS, MsgTST, MsgGSI, MsgGSU,  //
                  MsgPTIRequest, MsgPCIRequest, MsgQDC, MsgBPT, MsgBPD, MsgSPC, MsgDCP, MsgCOP, MsgUGC, MsgADC, MsgLDO,
                  MsgFLT, MsgFSE, MsgFAT, MsgFDL, MsgFBF, MsgFFA, MsgFFD, MsgFFM, MsgFFS, MsgQUM,  //
                  MsgGCW, MsgGCH, MsgGCA>(message, on)
      .value_or(true);
}

void LoginSession::Refuse(MsgId request, std::uint16_t code) {
  // A refused LDO is reported under the MiniGame id; other requests are reported under their own.
  connection_.Send(MsgERR{request == MsgId::LDO ? MsgId::MiniGame : request, code});
}

// The change must already be made in memory when this is called. On false the client has had its
// error, so the caller must not send an answer as well.
bool LoginSession::Commit(MsgId request, Refusal refusal) {
  if (refusal == Refusal::None) {
    world_.accounts.Save(*account_);
  } else {
    Refuse(request, static_cast<std::uint16_t>(refusal));
  }
  return refusal == Refusal::None;
}

void LoginSession::OnLeft() {
  // Goes first, while the account that User() refers to is still attached.
  world_.online.erase(User());
  account_ = nullptr;
  challenge_.reset();
}

void LoginSession::On(const MsgMBI&) {
  connection_.Send(MsgMGI{{{.latestVersion = world_.controls.latestVersion,
                            .minimumVersion = world_.controls.minimumVersion,
                            .downloadAddress = std::string("https://") + kLoopback + "/update",
                            .notice = "A new version is ready."}}});
}

void LoginSession::On(const MsgULG& login) {
  // A user id of 0 means that the player logs in by name.
  Account* const account = login.userId != 0 ? world_.accounts.Find(login.userId) : FindUser(login.name);
  if (!account) return Refuse(login.kId, LoginError::kNoSuchUser);
  if (!PasswordMatches(account->passwordHash, login.passwordDigest.View()))
    return Refuse(login.kId, LoginError::kWrongSecret);
  // Tested after the password, so only someone who knows it learns of the lock.
  if (account->locked) return Refuse(login.kId, LoginError::kLocked);
  LogIn(*account);
}

void LoginSession::On(const MsgUPC& login) {
  if (const auto error = CheckKey(login)) return Refuse(login.kId, *error);
  // Find's result is used unchecked, so CheckKey has to refuse ids without an account.
  LogIn(*world_.accounts.Find(login.userId));
}

void LoginSession::On(const MsgULF&) {
  if (account_) OnLeft();
}

// A client renews its login every minute. Its screens point into the room list, so that is sent only the first time.
void LoginSession::LogIn(Account& account) {
  if (account_ != &account) {
    if (account_) OnLeft();
    // The earlier session must step down before the online entry is written, because its OnLeft
    // erases the entry under the same id and would remove the new one.
    if (LoginSession* const earlier = SessionOf(&account)) earlier->YieldToSecondLogin();
    account_ = &account;
    world_.online[account.id] = this;
    SendRooms();
    connection_.Send(MsgLTM{static_cast<std::uint32_t>(world_.Now())});
  }
  SendUserInfo();
}

// The connection stays open, since a close would take the client's message about it off the screen.
void LoginSession::YieldToSecondLogin() {
  Refuse(MsgId::ULG, LoginError::kLoggedInAgain);
  // Needs the user id, so it has to run before OnLeft detaches the account.
  world_.tables.OnSecondLogin(User());
  OnLeft();
  replaced_ = true;
}

void LoginSession::SendRooms() {
  const Controls& controls = world_.controls;
  MsgTYP listing;
  MsgSVE settings;
  for (const auto& [host, port, type, proxy] : controls.addresses)
    listing.addresses.push_back({host, port, type, proxy});
  for (const auto& room : world_.rooms) {
    // Skipped for both messages alike, so that the listed rooms and their settings stay in step.
    if (room->Config().IsKnockout() && !controls.knockout) continue;
    listing.rooms.push_back(room->Listing());
    settings.records.push_back(room->Settings());
  }
  connection_.Send(MsgVER{controls.proxyFlag});
  connection_.Send(MsgMCI{.flags = controls.freeSeating ? MsgMCI::kFreeSeating : std::uint8_t{0}});
  connection_.Send(listing);
  connection_.Send(settings);
}

}  // namespace standin
