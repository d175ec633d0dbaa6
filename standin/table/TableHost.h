#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/GameMessages.h"
#include "net/messages/TableMessages.h"
#include "rules/common/Equipment.h"

// What the tables need of the rest of the stand-in.
namespace standin {

using MPMSG::UserId;

enum class TableGameKind { EightBall, Snooker };

// How a room's tables are run.
struct RoomRules {
  std::string name;
  TableGameKind game = TableGameKind::EightBall;
  bool freeSeating = true;      // as the clients are told by getconfig
  bool challengesOnly = false;  // players come in pairs, and no robot joins
  bool knockout = false;
  std::int64_t stake = 0;  // coins that pass from the loser to the winner; a knockout's entry fee
  std::int64_t championPrize = 0;
  std::int64_t runnerUpPrize = 0;
  int pocketCall = 0;   // 0 never, 1 for the black, 2 for every ball
  int tier = 0;         // 0 to 4: higher rooms have stronger robots and give more experience
  bool simple = false;  // snooker: nobody is made to play again after a foul
};

// What a game, or the entry to a knockout, does to an account.
struct Settlement {
  TableGameKind game = TableGameKind::EightBall;
  std::int64_t coinChange = 0;  // never takes more than the account has
  std::int32_t experienceChange = 0;
  MPMSG::GameEndUserInfo::Outcome outcome = MPMSG::GameEndUserInfo::Outcome::Draw;  // a draw counts for nothing
  bool perfectGame = false;
  int highestBreak = 0;  // of snooker
  bool entersKnockout = false;
  bool winsKnockout = false;
};

// A logged-in room or table connection. Neither call reports back before it returns.
class TableLink {
 public:
  virtual void Send(wire::Bytes message) = 0;
  // Once what was sent has gone out.
  virtual void Close() = 0;

 protected:
  ~TableLink() = default;
};

// The accounts and the catalogue.
class TableHost {
 public:
  // Name, id, portrait, coins, experience, and the wins and losses of this game, as they are now.
  virtual MPMSG::GameUserInfoEx CardOf(UserId user, TableGameKind game) = 0;
  // At least eight accounts that nobody logs in to, for the robots to play as.
  virtual std::vector<UserId> RobotIds() = 0;
  // Whether the user may sit down in the room. With `payWithGems`, takes its gem fee if that is what lets them in.
  virtual bool Admit(UserId user, const RoomRules& room, bool payWithGems) = 0;
  // Books the settlement and returns the rewards of the levels reached, which are booked as well.
  virtual MPMSG::MsgRLA Settle(UserId user, const Settlement& settlement) = 0;

  // The catalogue's cues: row id - 41, and in it one entry for each star, from 0 (worn out).
  virtual rules::CueTable Cues() = 0;
  // The star of a cue that the user owns (0 when worn out, else its level + 1), 1 for any other prop they own, and
  // nothing for one they do not.
  virtual std::optional<int> StarOf(UserId user, std::uint16_t prop) = 0;
  // The user has taken this cue up for a shot. The client counts the same wear.
  virtual void WearCue(UserId user, std::uint16_t cue) = 0;

 protected:
  ~TableHost() = default;
};

}  // namespace standin
