#pragma once

// The shapes that many records share, and the messages that more than one server speaks.

#include <string>

#include "net/messages/Message.h"
#include "net/messages/Text.h"

namespace MPMSG {

using UserId = std::uint64_t;
using UserName = Text<16>;
using RoomName = Text<20>;
using GameTag = Text<12>;

inline constexpr std::string_view kGameTag = "mkq";

// Sex and head kind in one byte.
struct SexAndHead {
  std::uint8_t bits = 0;

  static constexpr SexAndHead Of(int sex, int headKind) { return {std::uint8_t((headKind & 7) << 2 | (sex & 3))}; }
  constexpr std::uint8_t Sex() const { return bits & 3; }
  constexpr std::uint8_t HeadKind() const { return bits >> 2 & 7; }

  static constexpr void Fields(auto& io, auto& self) { io(self.bits); }
};

// What stands for a user who has not uploaded or linked a picture.
struct Portrait {
  std::uint8_t face = 0;
  SexAndHead sexAndHead{};

  static constexpr void Fields(auto& io, auto& self) { io(self.face, Pad<1>, self.sexAndHead); }
};

// The two ways in which a request names its sender. The tag fills itself in: `MsgUGQ{.sender = {userId}}`.
struct IdAndTag {
  UserId userId = 0;
  GameTag tag = kGameTag;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.tag); }
};

struct NameAndTag {
  UserName name{};
  GameTag tag = kGameTag;

  static constexpr void Fields(auto& io, auto& self) { io(self.name, self.tag); }
};

// A message that says nothing but its id, in `Size` zero bytes.
template <MsgId Id, std::size_t Size = 0>
struct Signal {
  static constexpr MsgId kId = Id;

  static constexpr void Fields(auto& io, auto&) { io(Pad<Size>); }
};

template <MsgId Id>
struct AboutUser {
  static constexpr MsgId kId = Id;
  UserId userId = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId); }
};

template <MsgId Id>
struct TaggedQuery {
  static constexpr MsgId kId = Id;
  IdAndTag sender{};

  static constexpr void Fields(auto& io, auto& self) { io(self.sender); }
};

// Count, record size, records. Unusable when the sender's records are smaller than ours.
template <MsgId Id, class Record>
struct List {
  static constexpr MsgId kId = Id;
  std::vector<Record> records{};
  std::uint32_t recordSize = kRecordSize<Record>;  // As received. Leave it alone when sending.

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.records);
    io(count, self.recordSize);
    io.Expect(self.recordSize >= kRecordSize<Record>);
    io.Records(self.records, count, self.recordSize);
  }
};

// One record behind its length. Unusable when the sender's record is smaller than ours.
template <MsgId Id, class Record>
struct Sized {
  static constexpr MsgId kId = Id;
  Record info{};

  static void Layout(auto& io, auto& self) {
    auto size = kRecordSize<Record>;
    io(size);
    io.Expect(size >= kRecordSize<Record>);
    io.Record(self.info, size);
  }
};

// Which of the servers behind one address a connection wants.
enum class LoginRole : std::uint16_t { Lobby = 0, Room = 1, Watcher = 2, Player = 3 };

// Client: log in with the key of an earlier login.
struct MsgUPC {
  static constexpr MsgId kId = MsgId::UPC;
  UserId userId = 0;
  std::uint64_t loginKey = 0;
  LoginRole role = LoginRole::Lobby;
  std::uint16_t toGameServer = 0;  // 1 on room and table connections.

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.loginKey, self.role, self.toGameServer); }
};

struct UserInfo {
  UserId userId = 0;
  UserName name{};
  std::uint64_t loginKey = 0;
  Portrait portrait{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.name, self.loginKey, Pad<56>, self.portrait);
  }
};

// Server: the login is accepted.
using MsgUIF = Sized<MsgId::UIF, UserInfo>;

// Server: a request is refused. The table server names UIF for a refused login. A room server's ERR has RER's layout.
struct MsgERR {
  static constexpr MsgId kId = MsgId::ERR;
  MsgId request = MsgId::None;
  std::uint16_t code = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.request, self.code, Pad<2>); }
};

// Room and table servers: the outcome of a request; code 0 is success.
struct MsgRER {
  static constexpr MsgId kId = MsgId::RER;
  MsgId request = MsgId::None;
  std::uint16_t code = 0;

  static constexpr void Fields(auto& io, auto& self) { io(Pad<8>, self.request, self.code, Pad<2>); }
};

// The codes of an ERR that refuses a login.
namespace LoginError {
inline constexpr std::uint16_t kFailed = 1;
inline constexpr std::uint16_t kNoSuchUser = 2;
inline constexpr std::uint16_t kLocked = 3;
inline constexpr std::uint16_t kWrongSecret = 4;     // ULG: the password. UPC: the key.
inline constexpr std::uint16_t kLoggedInAgain = 6;   // ULG.
inline constexpr std::uint16_t kAppTooOld = 3;       // UGQ.
inline constexpr std::uint16_t kTableTakenOver = 4;  // UIF: the account has logged in elsewhere.
inline constexpr std::uint16_t kTableClosing = 7;    // UIF: held messages are still to be handled.
}  // namespace LoginError

// Server: an announcement.
struct MsgAFF {
  static constexpr MsgId kId = MsgId::AFF;
  static constexpr std::uint32_t kNotice = 8;  // The one kind that is shown.
  std::uint32_t kind = kNotice;
  std::string text{};

  static void Layout(auto& io, auto& self) {
    auto length = CountOf(self.text);
    io(self.kind, Pad<24>, length);
    io.Run(self.text, length);
  }
};

// One entry of the bag, in messages and in the player's document alike.
struct UserItemInfo {
  std::int32_t propId = 0;
  std::int32_t count = 0;
  std::int64_t rentEnd = 0;  // Server seconds; 0 when not rented.
  std::int32_t level = 0;
  std::int32_t durability = 0;
  bool risen = false;  // Made by the rise of another cue.

  bool operator==(const UserItemInfo&) const = default;
  static constexpr void Fields(auto& io, auto& self) {
    io(self.propId, self.count, self.rentEnd, self.level, self.durability, self.risen, Pad<6>);
  }
};

// Login and table servers: the whole bag. Short records are filled up with zeros.
struct MsgRPA {
  static constexpr MsgId kId = MsgId::RPA;
  UserId userId = 0;
  std::vector<UserItemInfo> items{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.items);
    auto size = kRecordSize<UserItemInfo>;
    io(self.userId, count, size);
    io.Records(self.items, count, size);
  }
};

// A prop and how many of it: the heart of every purchase, sale and their answers.
struct PropAmount {
  std::uint16_t propId = 0;
  std::uint8_t result = 1;  // 1 in a request, and in an answer that means done.
  std::uint8_t skin = 0;    // USE only.
  std::int32_t count = 0;

  bool Done() const { return result == 1; }
  static constexpr void Fields(auto& io, auto& self) { io(self.propId, self.result, self.skin, self.count); }
};

// Client: buy with gems. Of cues, tables and repairs the count is the period's price multiplier, 1, 3, 6 or 36.
// A table server is sent a sender of zeros: `{.sender = {0, {}}, ...}`.
struct MsgBPD {
  static constexpr MsgId kId = MsgId::BPD;
  IdAndTag sender{};
  PropAmount prop{};

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.prop); }
};

}  // namespace MPMSG
