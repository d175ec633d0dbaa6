#pragma once

#include <array>
#include <cstdint>

#include "physics/TableSizes.h"
#include "rules/common/Equipment.h"
#include "rules/common/Seats.h"

// The rule state of snooker as it travels between the server and the players.
namespace MPLOGIC_SKQ {

enum class SkqResultType : std::uint8_t {
  None = 0,
  Success = 1,         // the shooter plays on
  RespottedBlack = 2,  // the scores were level after the last black
  Miss = 3,
  Foul = 4,
  FrameOver = 5,  // the seat on turn has won, unless both agreed to stop
};

// Bits of foulResult.
enum SkqFoul : std::uint8_t {
  kFoulNoContact = 0x01,
  kFoulWrongFirstBall = 0x02,
  kFoulScratch = 0x04,
  kFoulWrongPot = 0x08,
  kFoulCalled = 0x10,  // by the server
};

enum class SkqEndReason : std::uint8_t {
  None = 0,
  LastBlack = 1,
  DecidedOnBlack = 2,  // by the score after a miss or a foul
  Conceded = 3,
  ThreeMisses = 4,
  SeatDead = 5,
  Agreed = 6,
};

enum class SkqBallOn : std::uint8_t { Red = 0, AnyColour = 1, ColoursInOrder = 2 };

// The server's finding on the position after a shot.
enum class SkqDeskStatus : std::uint8_t {
  Open = 0,
  Snookered = 1,
  FreeBall = 2,     // snookered by a foul
  FoulCalled = 65,  // only as the server's code: the shot was a foul, and gives a free ball
};

enum class SkqRepeatMode : std::uint8_t { None = 0, AsTheyLie = 1, PutBack = 2 };

inline constexpr int kColourCount = kSnookerBallCount - kFirstColour;

constexpr bool IsColour(int ball) { return ball >= kFirstColour; }
// Yellow 2 to black 7.
constexpr int ColourValue(int ball) { return ball - kFirstColour + 2; }
inline constexpr int kBlackValue = ColourValue(kSnookerBlack);

struct SkqConfigBase {
  std::uint8_t reserved0 = 0;
  std::uint8_t repeatLimit = 0;    // the foul after this many repeats gives ball in hand
  std::uint8_t tenReds = 0;        // nonzero: 10 reds
  std::uint8_t respotInPlace = 0;  // nonzero: a re-spotted black is played from fixed places, not from hand
  std::array<std::uint8_t, 4> reserved4{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.reserved0, self.repeatLimit, self.tenReds, self.respotInPlace, self.reserved4);
  }
};

// The reserved bytes are kept as the server sent them, since the check value covers them.
struct SkqSeatStatus {
  static constexpr std::uint8_t kMaximumBreak = 0x08;  // of equipment.itemFlags

  std::uint32_t missCount = 0;
  std::uint32_t foulCount = 0;
  std::uint16_t comboCur = 0;  // successful shots in the current break
  std::uint16_t comboMax = 0;
  std::uint32_t reserved12 = 0;
  std::uint16_t foulRun = 0;
  std::uint8_t breakCur = 0;
  std::uint8_t breakMax = 0;
  std::uint32_t score = 0;     // own pots and the opponent's fouls
  std::uint8_t potPoints = 0;  // own pots only
  rules::Equipment equipment;
  std::array<std::uint8_t, 5> reserved31{};

  bool HasMaximumBreak() const { return (equipment.itemFlags & kMaximumBreak) != 0; }

  static constexpr void Fields(auto& io, auto& self) {
    io(self.missCount, self.foulCount, self.comboCur, self.comboMax, self.reserved12, self.foulRun, self.breakCur,
       self.breakMax, self.score, self.potPoints, self.equipment, self.reserved31);
  }
};

struct SkqStatusBase {
  std::int8_t whoIsTurn = rules::kNoSeat;
  std::int8_t blackFirst = 0;  // plays first at the next re-spotted black
  SkqBallOn ballOnType = SkqBallOn::Red;
  SkqDeskStatus deskStatus = SkqDeskStatus::Open;
  bool cueInHand = false;  // for the coming shot; stays set once the ball is placed
  SkqResultType lastResult = SkqResultType::None;
  std::uint8_t foulResult = 0;  // SkqFoul bits
  SkqEndReason endResult = SkqEndReason::None;
  SkqRepeatMode repeatMode = SkqRepeatMode::None;
  std::uint8_t repeatCount = 0;  // fouls in a row that followed a repeat
  std::uint8_t missFoulRun = 0;  // misses in a row with the balls put back
  std::uint8_t requestFlag = 0;  // a bit for each seat that has yet to answer the server's question
  std::uint8_t redsLeft = 0;
  std::uint8_t colorsLeft = 0;
  std::uint8_t freeBallPoints =
      0;  // of the current break; the top bit is set just after a free ball went down as a red
  std::array<std::uint8_t, 1 + kColourCount> breakBalls{};  // of the current break, by value less 1
  std::array<SkqSeatStatus, rules::kSeatCount> seats{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.whoIsTurn, self.blackFirst, self.ballOnType, self.deskStatus, self.cueInHand, self.lastResult,
       self.foulResult, self.endResult, self.repeatMode, self.repeatCount, self.missFoulRun, self.requestFlag,
       self.redsLeft, self.colorsLeft, self.freeBallPoints, self.breakBalls, wire::Pad<6>, self.seats);
  }
};

// What only the server can tell about a finished shot.
struct SkqFindings {
  SkqDeskStatus deskStatusCode = SkqDeskStatus::Open;
  bool requestInterrupt = false;  // both seats are asked whether to stop

  static constexpr void Fields(auto& io, auto& self) { io(self.deskStatusCode, self.requestInterrupt, wire::Pad<2>); }
};

// A status message, which the server's SkqStatusPackage follows.
struct SkqStatusHead {
  std::uint64_t checkValue = 0;
  SkqFindings findings;

  static constexpr void Fields(auto& io, auto& self) { io(self.checkValue, self.findings); }
};

// SkqStatusBase, a 32-bit length and the table's ball block.
using SkqStatusPackage = wire::Bytes;

static_assert(wire::SizeOf<SkqConfigBase> == 8 && wire::SizeOf<SkqSeatStatus> == 36 &&
              wire::SizeOf<SkqStatusBase> == 100 && wire::SizeOf<SkqStatusHead> == 12);

}  // namespace MPLOGIC_SKQ
