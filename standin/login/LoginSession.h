/*
 * Turns the messages of one client into calls of the On overloads, which are grouped by subject
 * into several source files. Serve picks the overload from the message id and keeps most of them
 * closed until an account is attached. Between messages a session remembers the account, the last
 * challenge and whether it was replaced. Sessions find each other through the world's online map,
 * so a handler may also write to another player's connection or change that player's challenge.
 */
#pragma once

#include "net/messages/CatalogueMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/RankMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/StoreMessages.h"
#include "standin/ClientSession.h"

namespace standin {

// A connection to the login server. The sender of a request is whoever logged in, whatever the request says.
class LoginSession final : public ClientSession {
 public:
  using ClientSession::ClientSession;

  std::string_view Server() const override { return "login"; }

 private:
  bool Serve(wire::ByteView message) override;
  void Refuse(MPMSG::MsgId request, std::uint16_t code) override;
  void OnLeft() override;

  // LoginSession.cpp
  void On(const MPMSG::MsgMBI&);
  void On(const MPMSG::MsgULG& login);
  void On(const MPMSG::MsgUPC& login);
  void On(const MPMSG::MsgULF&);
  // Echoes the probe unchanged, before login as well as after.
  void On(const MPMSG::MsgLDC& probe) { connection_.Send(probe); }
  // The caller must have checked the password or key already.
  void LogIn(Account& account);
  void SendRooms();
  // Called on the older session by the one that takes over its account.
  void YieldToSecondLogin();
  // Saves and returns true, or refuses.
  bool Commit(MPMSG::MsgId request, Refusal refusal);

  // LoginPlayer.cpp
  void On(const MPMSG::MsgUGQ& query);
  void On(const MPMSG::MsgQPA&) { connection_.Send(account_->BagMessage()); }
  void On(const MPMSG::MsgQMG&);
  void On(const MPMSG::MsgGUCG&);
  void On(const MPMSG::MsgUPL& request);
  void On(const MPMSG::MsgSPS& request);
  void On(const MPMSG::MsgTST& request);
  void On(const MPMSG::MsgGSI&);
  void On(const MPMSG::MsgGSU&);
  std::string SubsidyText(std::int32_t coins) const;

  // LoginStore.cpp
  void On(const MPMSG::MsgPTIRequest&);
  void On(const MPMSG::MsgPCIRequest&);
  void On(const MPMSG::MsgQDC&);
  void On(const MPMSG::MsgBPT& request);
  void On(const MPMSG::MsgBPD& request);
  void On(const MPMSG::MsgSPC& request);
  void On(const MPMSG::MsgDCP& request);
  void On(const MPMSG::MsgCOP& request);
  void On(const MPMSG::MsgUGC& request);
  void On(const MPMSG::MsgADC& request);
  void On(const MPMSG::MsgLDO& request);
  // Needs an attached account, so it is for handlers that run after login.
  Books MyBooks() { return world_.BooksOf(*account_); }

  // LoginSocial.cpp
  void On(const MPMSG::MsgFLT&);
  void On(const MPMSG::MsgFSE& request);
  void On(const MPMSG::MsgFAT& request);
  void On(const MPMSG::MsgFDL& request);
  void On(const MPMSG::MsgFBF& request);
  void On(const MPMSG::MsgFFA& request);
  void On(const MPMSG::MsgFFD& request);
  void On(const MPMSG::MsgFFM& request);
  void On(const MPMSG::MsgFFS& request);
  void On(const MPMSG::MsgQUM& request);
  // Converts the name from GBK, the encoding of the messages, to UTF-8 for the lookup.
  Account* FindUser(const MPMSG::UserName& name);
  // Null for a null account and for one that is not online, so the result of a lookup can be
  // passed straight in.
  LoginSession* SessionOf(const Account* account);
  // Also false when no challenge is open, so a true result allows challenge_ to be dereferenced.
  bool HasChallenged(UserId target) const { return challenge_ && challenge_->target == target; }
  // Disarms the client's watchdog when a request has no other answer for its sender.
  void Acknowledge(MPMSG::MsgId request) { connection_.Send(MPMSG::MsgERR{request, 0}); }

  // LoginRanks.cpp
  void On(const MPMSG::MsgGCW&);
  void On(const MPMSG::MsgGCH&);
  void On(const MPMSG::MsgGCA&);

  // Kept in the challenger's session. Later messages about the challenge take their names and room
  // from here and not from what the clients send.
  struct OpenChallenge {
    UserId target = 0;
    MPMSG::Challenge names;
    // Set by the target's FFM and required by the challenger's FFS.
    bool accepted = false;
  };

  std::optional<OpenChallenge> challenge_;  // The last one that this player sent.
  // Once set it stays set for the rest of the connection.
  bool replaced_ = false;
};

}  // namespace standin
