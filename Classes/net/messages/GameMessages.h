#pragma once

// A table server's messages about the running game. Steps, start blocks, status packages and rule sets are the rules'
// own records and travel as plain bytes.

#include "net/messages/Common.h"

namespace MPMSG {

// Server: the 8-ball rule set.
struct MsgRUL {
  static constexpr MsgId kId = MsgId::RUL;
  wire::Bytes data{};

  static void Layout(auto& io, auto& self) {
    auto length = CountOf(self.data);
    io(Pad<12>, length);
    io.Run(self.data, length);
  }
};

// Client: one step package.
struct MsgStep {
  static constexpr MsgId kId = MsgId::Step;
  wire::Bytes data{};

  static void Layout(auto& io, auto& self) {
    auto length = CountOf(self.data);
    io(length);
    io.Run(self.data, length);
  }
};

// Server: a start block, a step package or a status package.
struct MsgGAM {
  static constexpr MsgId kId = MsgId::GAM;
  enum class Kind : std::uint8_t { Start = 0, Resume = 1, Step = 2, Status = 3 };
  static constexpr std::uint16_t kNoClock = 0xFFFF;
  Kind kind = Kind::Start;
  std::uint8_t seat = 0;           // Whose step it is.
  std::uint16_t clock = kNoClock;  // The turn's seconds.
  wire::Bytes data{};

  bool StartsGame() const { return kind == Kind::Start || kind == Kind::Resume; }

  static void Layout(auto& io, auto& self) {
    auto length = CountOf(self.data);
    io(Pad<8>, self.kind, self.seat, self.clock, length);
    io.Run(self.data, length);
  }
};

// Client: the seconds that its turn clock shows.
struct MsgCSY {
  static constexpr MsgId kId = MsgId::CSY;
  std::int32_t seconds = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.seconds); }
};

// Server: the clocks of the seats whose bits are set, lowest seat first.
struct MsgSSY {
  static constexpr MsgId kId = MsgId::SSY;
  std::uint32_t tolerance = 0;
  std::uint16_t seatMask = 0;
  std::vector<std::uint32_t> furtherMasks{};
  std::vector<std::int32_t> seconds{};

  // For seats 0 to 15. Nothing when the seat's bit is clear or the values have run out.
  std::optional<std::int32_t> ClockOf(int seat) const {
    const auto index = static_cast<std::size_t>(std::popcount(seatMask & ((1u << seat) - 1)));
    return (seatMask >> seat & 1) && index < seconds.size() ? std::optional(seconds[index]) : std::nullopt;
  }

  static void Layout(auto& io, auto& self) {
    auto maskCount = CountOf<std::uint8_t>(self.furtherMasks), valueCount = CountOf<std::uint8_t>(self.seconds);
    io(Pad<8>, self.tolerance, maskCount, valueCount, self.seatMask);
    io.Records(self.furtherMasks, maskCount);
    io.Records(self.seconds, valueCount);
  }
};

// Server: the games that seats 0 and 1 have won against each other. Any other kind resets both.
struct MsgAGG {
  static constexpr MsgId kId = MsgId::AGG;
  static constexpr std::uint32_t kScores = 2;
  std::uint32_t kind = kScores;
  std::array<std::int32_t, 2> scores{};

  static void Layout(auto& io, auto& self) {
    io(Pad<4>, self.kind, self.scores[0]);
    if (self.kind == kScores) io(self.scores[1]);
  }
};

struct GameEndUserInfo {
  enum class Outcome : std::uint16_t { ByCoins = 0, Won = 1, Lost = 2, Draw = 3 };
  static constexpr std::uint8_t kRanAway = 0x40;
  UserId userId = 0;  // 0: nobody sat there.
  std::int64_t coinChange = 0;
  std::int32_t experienceChange = 0;
  Outcome outcome = Outcome::ByCoins;
  std::uint8_t flags = 0;

  bool RanAway() const { return flags & kRanAway; }
  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.coinChange, self.experienceChange, Pad<10>, self.outcome, self.flags, Pad<3>);
  }
};

// Server: the game is over. The results are in seat order.
struct MsgGDF {
  static constexpr MsgId kId = MsgId::GDF;
  std::vector<GameEndUserInfo> results{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.results);
    io(Pad<4>, count);
    io.Records(self.results, count);
  }
};

}  // namespace MPMSG
