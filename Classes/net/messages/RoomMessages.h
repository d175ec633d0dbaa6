#pragma once

// A room server's messages: entering, getting a seat, and the eight-player knockout.

#include "net/messages/Common.h"

namespace MPMSG {

// Client: enter the room. RoomAccepted answers.
struct MsgLGN {
  static constexpr MsgId kId = MsgId::LGN;
  std::uint32_t version = 1;

  static constexpr void Fields(auto& io, auto& self) { io(self.version); }
};

struct MsgRoomFlags {
  static constexpr MsgId kId = MsgId::RoomFlags;
  static constexpr std::uint8_t kNoDeskChoice = 0x1C;
  std::uint32_t kind = 0;
  std::uint8_t options = 0;

  // Whether the room expects an STB even from a player who was not challenged.
  bool WantsDeskChoice() const { return kind != 0 && !(options & kNoDeskChoice); }
  static constexpr void Fields(auto& io, auto& self) { io(self.kind, self.options, Pad<3>); }
};

// Server: the room lets the player in. The game uses none of its content, but all of it has to be there.
struct MsgRoomAccepted {
  static constexpr MsgId kId = MsgId::RoomAccepted;
  static constexpr int kFixedBlocks = 3;
  static constexpr std::uint8_t kHasLargeRows = 2;
  static constexpr std::uint8_t kHasSmallRows = 4;

  static void Layout(auto& io, auto&) {
    std::uint8_t flags = 0, extraBlocks = 0;
    std::uint32_t largeRows = 0, smallRows = 0;
    io(Pad<1>, flags, extraBlocks, Pad<29>, largeRows, Pad<4>, smallRows);
    for (int block = 0; block < kFixedBlocks + extraBlocks; ++block) {
      std::uint32_t entries = 0;
      io(Pad<16>, entries);
      io.Skip(std::uint64_t{8} * entries);
    }
    if (flags & kHasLargeRows) io.Skip(std::uint64_t{48} * largeRows);
    if (flags & kHasSmallRows) io.Skip(std::uint64_t{8} * smallRows);
  }
};

// Server: ask the login server for the record and the bag again.
using MsgPropsChanged = Signal<MsgId::PropsChanged>;

// Client: ask for a seat.
struct MsgSIT {
  static constexpr MsgId kId = MsgId::SIT;
  std::int32_t seat = -1;
  std::uint32_t payWithGems = 0;  // 1: the room's gem fee makes up for too few coins.

  static constexpr void Fields(auto& io, auto& self) { io(Pad<4>, self.seat, self.payWithGems); }
};

// Client: return to the running game.
using MsgRLG = Signal<MsgId::RLG, 4>;
// Client: leave the room. An RER answers.
using MsgSTD = Signal<MsgId::STD, 4>;
// Server: the player is in the room and waits for a table.
using MsgRoomEntered = Signal<MsgId::RoomEntered>;

// Client: the table of a challenge.
struct MsgSTB {
  static constexpr MsgId kId = MsgId::STB;
  enum class Choice : std::uint8_t { Desk = 0, NegativeDesk = 254, AnyDesk = 255 };
  std::uint16_t deskId = 0;
  std::uint8_t seat = 0;
  Choice choice = Choice::AnyDesk;

  // Desk id 0 stands for none.
  static constexpr MsgSTB ForDesk(std::int32_t deskId) {
    if (deskId > 0) return {static_cast<std::uint16_t>(deskId), 1, Choice::Desk};
    return {0, 0, deskId == 0 ? Choice::AnyDesk : Choice::NegativeDesk};
  }
  static constexpr void Fields(auto& io, auto& self) { io(self.deskId, self.seat, self.choice); }
};

enum class RoomSeatState : std::uint16_t { Standing = 0, Seated = 1, Dismissed = 2 };

// Server: the player has got or lost a seat. In a knockout room the table number is the match id.
struct MsgSeatResult {
  static constexpr MsgId kId = MsgId::SeatResult;
  std::uint16_t table = 0;
  RoomSeatState state = RoomSeatState::Standing;

  static constexpr void Fields(auto& io, auto& self) { io(self.table, self.state); }
};

struct MsgMatchUserCount {
  static constexpr MsgId kId = MsgId::MatchUserCount;
  std::uint32_t count = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.count); }
};

// One of the eight places of a knockout. User id 0 is an empty place.
struct MatchPlace {
  UserId userId = 0;
  UserName name{};
  Portrait portrait{};
  std::uint32_t extra = 0;
  std::uint64_t experience = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.name, self.portrait, Pad<1>, self.extra, self.experience);
  }
};

struct MatchProgressElem : MatchPlace {
  std::int32_t result = 0;  // Of two opponents the one with more has won; while they are equal they still play.

  static constexpr void Fields(auto& io, auto& self) {
    MatchPlace::Fields(io, self);
    io(self.result);
  }
};

struct MatchResult {
  UserId userId = 0;
  std::int32_t result = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.result); }
};

// Client: sign up for the knockout, or acknowledge its progress.
struct MsgMCERequest {
  static constexpr MsgId kId = MsgId::MCE;
  std::uint32_t kind = 10;
  std::uint32_t signUp = 0;  // 1 signs up, 0 acknowledges.

  static constexpr void Fields(auto& io, auto& self) { io(self.kind, self.signUp, Pad<8>); }
};

// Server: news of the knockout. `kind` and its change say which of the other fields travel. Counts and indices are as
// the server sent them, so the receiver keeps them within kPlaces.
struct MsgMCE {
  static constexpr MsgId kId = MsgId::MCE;
  static constexpr std::size_t kPlaces = 8;
  enum class Kind : std::uint32_t { SignUp = 11, Progress = 12 };
  enum class SignUpChange : std::uint32_t {
    AllPlaces = 0,   // `places`, from place 0 on.
    OnePlace = 1,    // `places` holds one, for `placeIndex`.
    ClearPlaces = 2  // `clearedPlaces`; none means all.
  };
  enum class ProgressChange : std::uint16_t {
    Bracket = 0,  // `bracket`. The sign-up is over.
    Results = 1   // `results`.
  };

  Kind kind = Kind::SignUp;
  SignUpChange signUpChange = SignUpChange::AllPlaces;
  std::uint32_t placeIndex = 0;
  std::vector<MatchPlace> places{};
  std::vector<std::uint32_t> clearedPlaces{};

  std::uint16_t matchId = 0;
  ProgressChange progressChange = ProgressChange::Bracket;
  std::vector<MatchProgressElem> bracket{};
  std::vector<MatchResult> results{};

  static void Layout(auto& io, auto& self) {
    io(self.kind);
    if (self.kind == Kind::SignUp) return SignUpLayout(io, self);
    if (self.kind == Kind::Progress) return ProgressLayout(io, self);
    io(Pad<12>);
  }

  static void SignUpLayout(auto& io, auto& self) {
    io(self.signUpChange);
    if (self.signUpChange == SignUpChange::AllPlaces) {
      auto count = CountOf<std::uint16_t>(self.places);
      io(count, Pad<6>);
      io.Records(self.places, count);
    } else if (self.signUpChange == SignUpChange::OnePlace) {
      io(self.placeIndex, Pad<4>);
      io.Records(self.places, 1);
    } else {
      auto count = CountOf(self.clearedPlaces);
      io(count, Pad<4>);
      io.Records(self.clearedPlaces, count);
    }
  }

  // The block of a bracket may go on with the seven games, which follow from the places.
  static void ProgressLayout(auto& io, auto& self) {
    constexpr std::uint32_t kPlaceSize = kRecordSize<MatchProgressElem>;
    auto count = CountOf<std::uint16_t>(self.results);
    std::uint32_t blockSize = CountOf(self.bracket) * kPlaceSize;
    io(self.matchId, self.progressChange, count, Pad<2>, blockSize);
    if (self.progressChange == ProgressChange::Results) io.Records(self.results, count);
    if (self.progressChange != ProgressChange::Bracket) return;
    const std::uint32_t placeCount = std::min<std::uint32_t>(blockSize / kPlaceSize, kPlaces);
    io.Records(self.bracket, placeCount);
    io.Skip(blockSize - placeCount * kPlaceSize);
  }
};

struct MatchUserStatus {
  UserId userId = 0;
  std::uint16_t present = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, Pad<22>, self.present); }
};

// Server: who takes part in a knockout, in full or as changes.
struct MsgMST {
  static constexpr MsgId kId = MsgId::MST;
  std::uint16_t full = 0;
  std::uint16_t matchId = 0;
  std::vector<MatchUserStatus> users{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.users);
    io(Pad<8>, self.full, self.matchId, count);
    io.Records(self.users, count);
  }
};

}  // namespace MPMSG
