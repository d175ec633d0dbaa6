#pragma once

// A table server's messages about who sits where, chat, purchases and rewards. GameMessages.h has the game itself.

#include "net/messages/Common.h"

namespace MPMSG {

// Client, after the login: GLG to play or OLG to watch a user, then QII.
using MsgGLG = Signal<MsgId::GLG, 4>;
using MsgOLG = AboutUser<MsgId::OLG>;
using MsgQII = AboutUser<MsgId::QII>;

// Client: give the game up, or stop watching the user.
using MsgRunAway = Signal<MsgId::RunAway, 4>;
using MsgQuitObserver = AboutUser<MsgId::QuitObserver>;

// Server: the table that the player is at.
struct MsgMIL {
  static constexpr MsgId kId = MsgId::MIL;
  static constexpr std::uint32_t kPlayersChoose = 5;  // The mode in which TableCommand::Choose is allowed.
  std::uint16_t table = 0;
  std::uint16_t tableValue = 0;  // In a knockout the round: 0, 1, then 2 for the final.
  std::uint32_t mode = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<26>, self.table, self.tableValue, Pad<6>, self.mode, Pad<12>);
  }
};

// The bits of GameUserInfoEx::state.
namespace SeatFlag {
inline constexpr std::uint8_t kMayReady = 1;
inline constexpr std::uint8_t kReady = 2;
inline constexpr std::uint8_t kAutoPlayOff = 4;
inline constexpr std::uint8_t kAutoPlayOn = 8;
inline constexpr std::uint8_t kSecondMark = 0x40;
inline constexpr std::uint8_t kFirstMark = 0x80;
}  // namespace SeatFlag

struct GameUserInfoEx {
  static constexpr std::int8_t kNoSeat = -1;
  UserName name{};
  UserId userId = 0;
  std::uint64_t coins = 0;
  std::uint64_t experience = 0;
  std::uint32_t wins = 0;  // Both of the game that the room plays.
  std::uint32_t losses = 0;
  std::uint8_t state = 0;
  std::uint16_t table = 0;
  Portrait portrait{};
  std::int8_t seat = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.name, self.userId, self.coins, self.experience, Pad<20>, self.wins, self.losses, Pad<4>, self.state, Pad<3>,
       self.table, self.portrait, Pad<1>, self.seat, Pad<5>);
  }
};

// Server: the users at the table, in full or as changes.
struct MsgGST {
  static constexpr MsgId kId = MsgId::GST;
  std::uint16_t full = 0;
  std::vector<GameUserInfoEx> users{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.users);
    io(Pad<8>, self.full, Pad<2>, count);
    io.Records(self.users, count);
  }
};

// Server: a user has left.
using MsgLGS = AboutUser<MsgId::LGS>;

// Client: let the server play for me, or no longer.
struct MsgUAT {
  static constexpr MsgId kId = MsgId::UAT;
  std::uint32_t autoPlay = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.autoPlay); }
};

// Server: those of a seat's flags have changed that the mask names.
struct MsgGAT {
  static constexpr MsgId kId = MsgId::GAT;
  static constexpr std::uint8_t kAutoPlay = 1;
  static constexpr std::uint8_t kFirstMark = 2;
  static constexpr std::uint8_t kSecondMark = 4;
  UserId userId = 0;
  std::uint8_t mask = 0;
  bool autoPlay = false;
  bool firstMark = false;
  bool secondMark = false;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.mask, self.autoPlay, self.firstMark, self.secondMark);
  }
};

enum class TableCommand : std::uint32_t { LeaveMatch = 0, Continue = 2, Ready = 3, Choose = 4, Rest = 9 };

// Both ways: a table command. The client sends only Type::Command.
struct MsgMCT {
  static constexpr MsgId kId = MsgId::MCT;
  enum class Type : std::uint16_t {
    AskToContinue = 2,  // With an argument that is not 0.
    Command = 3,
    TableDissolved = 5  // With argument 1.
  };
  // The arguments of TableCommand::Choose, beside SeatChoice.
  static constexpr std::uint32_t kLeaveTable = 0x1000000;
  static constexpr std::uint32_t kAnyTable = 0xFF000000;
  static constexpr std::uint32_t SeatChoice(std::uint16_t table, std::uint8_t seat) {
    return std::uint32_t{seat} << 16 | table;
  }

  Type type = Type::Command;
  TableCommand command = TableCommand::LeaveMatch;
  std::uint32_t argument = 0;

  static void Layout(auto& io, auto& self) {
    std::uint32_t trailing = 0;
    io(Pad<10>, self.type, self.command, self.argument, trailing);
    io.Skip(trailing);
  }
};

// A phrase or emoticon by its id, or with id 0 a text.
struct ChatLine {
  std::uint16_t phrase = 0;
  std::string text{};

  static void Layout(auto& io, auto& self) {
    auto length = CountOf<std::uint16_t>(self.text);
    io(self.phrase, length);
    if (self.phrase == 0) io.Run(self.text, length);
  }
};

// Both ways: a player's chat. The server fills the sender in.
struct MsgCHT {
  static constexpr MsgId kId = MsgId::CHT;
  UserId sender = 0;
  ChatLine line{};

  static void Layout(auto& io, auto& self) {
    io(self.sender);
    WalkRecord(io, self.line);
  }
};

// Both ways: a watcher's chat. From the server, watcher 0 with the text "@id name" announces a new watcher.
struct MsgCHE {
  static constexpr MsgId kId = MsgId::CHE;
  UserId watcher = 0;
  UserId watched = 0;
  ChatLine line{};

  static void Layout(auto& io, auto& self) {
    io(self.watcher, self.watched);
    WalkRecord(io, self.line);
  }
};

// Client: buy with coins. RLA answers, or RER. MsgBPD does the same with gems.
struct MsgBUY {
  static constexpr MsgId kId = MsgId::BUY;
  PropAmount prop{};

  static constexpr void Fields(auto& io, auto& self) { io(self.prop); }
};

// Client: bring props to the table. Their `result` is 0.
struct MsgUSE {
  static constexpr MsgId kId = MsgId::USE;
  std::vector<PropAmount> props{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.props);
    io(Pad<8>, count);
    io.Records(self.props, count);
  }
};

// Server: what the player has won or bought.
struct MsgRLA {
  static constexpr MsgId kId = MsgId::RLA;
  enum class Kind : std::uint32_t { Reward = 0, CoinPurchase = 1, GemPurchase = 2 };
  Kind kind = Kind::Reward;
  std::int32_t coins = 0;
  std::vector<PropAmount> props{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.props);
    io(Pad<8>, self.kind, self.coins, Pad<12>, count);
    io.Records(self.props, count);
  }
};

// Client: the reward's coins have arrived.
using MsgAWA = Signal<MsgId::AWA, 4>;

// Server: a user's balance.
struct MsgMIR {
  static constexpr MsgId kId = MsgId::MIR;
  UserId userId = 0;
  std::uint64_t coins = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.coins, Pad<24>); }
};

// Server: a number that the game has no use for.
struct MsgTableValue {
  static constexpr MsgId kId = MsgId::TableValue;
  std::uint32_t value = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.value, Pad<4>); }
};

// No id carries this record.
struct MsgSLF {
  UserId userId = 0;
  std::uint64_t value = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.value); }
};

}  // namespace MPMSG
