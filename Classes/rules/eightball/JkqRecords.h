#pragma once

#include <array>
#include <cstdint>

#include "rules/common/Equipment.h"
#include "rules/common/Seats.h"

// The rule state of 8-ball as it travels between the server and the players.
namespace MPLOGIC_JKQ {

enum class JkqResult : std::uint8_t {
  None = 0,
  Success = 1,    // the shooter plays on
  Miss = 2,       // the turn passes
  MissAgain = 3,  // a miss with a shot left in the visit
  Foul = 4,       // ball in hand anywhere
  GameOver = 5,   // the seat on turn has won
  BreakFoul = 6,  // ball in hand behind the head string
  Rerack = 7,     // the black went down on the break
};

// Bits of foulResult.
enum JkqFoul : std::uint8_t {
  kFoulEarlyBlack = 0x01,
  kFoulScratch = 0x02,
  kFoulWrongFirstBall = 0x04,
  kFoulNoContact = 0x08,
  kFoulNoCushion = 0x10,
  kFoulWrongPocket = 0x20,
  kFoulWeakBreak = 0x40,
  kFoulBallOffTable = 0x80,
};

enum class JkqEndReason : std::uint8_t {
  None = 0,
  BlackPotted = 1,
  EarlyBlack = 2,
  BlackWithScratch = 3,
  BlackInWrongPocket = 4,
  BlackWithFoul = 5,
  BlackOffTable = 6,
  ScratchOnBlack = 7,
  TooManyFouls = 8,
  SeatDead = 9,
};

enum class JkqCallMode : std::uint8_t { Never = 0, OnBlack = 1, OnceGrouped = 2 };

// Values of specHole other than a pocket.
inline constexpr std::int8_t kNoCallNeeded = -2;
inline constexpr std::int8_t kCallPending = -1;

inline constexpr int kGroupSize = 7;

struct JkqConfigBase {
  std::uint8_t bonusMask = 0;  // bits 0 to 5 select the bonus parts R1 to R6
  std::uint8_t reserved1 = 0;
  std::uint8_t firstLimit = 0;  // nonzero: the break is played without spin, elevation or previews
  std::uint8_t noJump = 0;      // nonzero: the cue ball never leaves the bed at the strike
  std::uint8_t foulLimit = 0;   // this many fouls in a row lose; 0 for no limit
  JkqCallMode specHoleMode = JkqCallMode::Never;
  std::uint8_t cueOnSpot = 0;  // nonzero: after a re-rack the cue ball stands on the head string
  std::uint8_t reserved7 = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.bonusMask, self.reserved1, self.firstLimit, self.noJump, self.foulLimit, self.specHoleMode, self.cueOnSpot,
       self.reserved7);
  }
};

struct JkqSeatStatus {
  std::uint32_t missCount = 0;
  std::uint32_t foulCount = 0;
  std::uint32_t comboCur = 0;  // successful shots in a row
  std::uint32_t comboMax = 0;
  std::uint32_t foulRun = 0;
  std::uint32_t scoreCur = 0;   // visits that ended by a miss or a foul
  std::uint8_t ballCount = 0;   // balls of the seat's group that have left the table
  std::uint8_t multiCount = 0;  // one more than the most balls potted in a successful shot
  rules::Equipment equipment;
  // Balls that left the table in the seat's finished visits, and in its current one.
  std::uint8_t solidsDone = 0;
  std::uint8_t stripesDone = 0;
  std::uint8_t solidsVisit = 0;
  std::uint8_t stripesVisit = 0;

  bool IsOnBlack() const { return ballCount == kGroupSize; }

  static constexpr void Fields(auto& io, auto& self) {
    io(self.missCount, self.foulCount, self.comboCur, self.comboMax, self.foulRun, self.scoreCur, self.ballCount,
       self.multiCount, self.equipment, self.solidsDone, self.stripesDone, self.solidsVisit, self.stripesVisit);
  }
};

struct JkqStatusBase {
  std::int8_t whoIsTurn = rules::kNoSeat;
  std::int8_t whoIsSingle = rules::kNoSeat;  // the owner of the solids; none while the table is open
  bool firstCue = false;                     // the break is still to be judged
  bool cuePlaced = false;                    // the cue ball in hand has a valid place for the coming shot
  std::uint8_t leftShots = 0;                // in the current visit
  JkqResult lastResult = JkqResult::None;
  std::int8_t specHole = kNoCallNeeded;  // the called pocket
  std::array<JkqSeatStatus, rules::kSeatCount> seats{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.whoIsTurn, self.whoIsSingle, self.firstCue, self.cuePlaced, self.leftShots, self.lastResult, self.specHole,
       wire::Pad<5>, self.seats);
  }
};

// Follows kind 0 of a status message, and is followed by the server's status package.
struct JkqStatusSubCheck {
  std::uint64_t checkValue = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.checkValue); }
};

static_assert(wire::SizeOf<JkqConfigBase> == 8 && wire::SizeOf<JkqSeatStatus> == 36 &&
              wire::SizeOf<JkqStatusBase> == 84);

}  // namespace MPLOGIC_JKQ
