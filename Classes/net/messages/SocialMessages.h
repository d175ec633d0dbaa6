#pragma once

// The login server's friends, challenges and watching.

#include "net/messages/Common.h"

namespace MPMSG {

// How the records of friends and of search results begin.
struct UserCard {
  UserId userId = 0;
  UserName name{};
  Portrait portrait{};
  std::uint64_t experience = 0;
  std::uint64_t coins = 0;
  std::uint32_t wins = 0;
  std::uint32_t losses = 0;
  std::uint32_t perfectGames = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.name, self.portrait, self.experience, self.coins, Pad<212>, self.wins, self.losses,
       self.perfectGames);
  }
};

// Where a user lives and what they play with. Cue and table are prop ids, 0 for the free ones.
struct UserOutfit {
  Text<17> countryCode{};
  std::uint8_t cue = 0;
  std::uint8_t cueGrade = 0;
  std::uint8_t cueInvalid = 0;
  std::uint8_t table = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.countryCode, self.cue, self.cueGrade, self.cueInvalid, Pad<1>, self.table, Pad<1>);
  }
};

struct FriendInfo {
  UserCard card{};
  std::uint8_t online = 0;
  UserOutfit outfit{};
  std::uint64_t weeklyScore = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.card, Pad<8>, self.online, Pad<60>, self.outfit, self.weeklyScore, Pad<2>);
  }
};

struct FriendSearchInfo {
  UserCard card{};
  UserOutfit outfit{};

  static constexpr void Fields(auto& io, auto& self) { io(self.card, Pad<16>, self.outfit, Pad<1>); }
};

// Client: asks for the followed users, FIN.
struct MsgFLT {
  static constexpr MsgId kId = MsgId::FLT;
  NameAndTag sender{};
  std::int32_t first = 1;
  std::int32_t last = 500;

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.first, self.last); }
};
using MsgFIN = List<MsgId::FIN, FriendInfo>;

// Client: searches for users. FSI answers.
struct MsgFSE {
  static constexpr MsgId kId = MsgId::FSE;
  UserName name{};
  Text<16> searchText{};
  std::int16_t filter = -2;
  GameTag tag = kGameTag;

  static constexpr void Fields(auto& io, auto& self) { io(self.name, self.searchText, self.filter, self.tag); }
};
using MsgFSI = List<MsgId::FSI, FriendSearchInfo>;

// Both ways: follow.
struct MsgFAT {
  static constexpr MsgId kId = MsgId::FAT;
  UserName name{};
  UserName targetName{};
  UserId userId = 0;
  UserId targetId = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.name, self.targetName, self.userId, self.targetId, Pad<8>);
  }
};

// Both ways: unfollow.
struct MsgFDL {
  static constexpr MsgId kId = MsgId::FDL;
  UserName name{};
  UserName targetName{};

  static constexpr void Fields(auto& io, auto& self) { io(self.name, self.targetName, Pad<8>); }
};

using SocialId = Text<50>;

// Client: the player's friends on the social network. RFB names those who play.
struct MsgFBF {
  static constexpr MsgId kId = MsgId::FBF;
  UserId userId = 0;
  std::vector<SocialId> socialIds{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.socialIds);
    io(self.userId, count);
    io.Records(self.socialIds, count);
  }
};

struct SocialFriend {
  SocialId socialId{};
  UserId userId = 0;
  UserName name{};

  static constexpr void Fields(auto& io, auto& self) { io(self.socialId, self.userId, self.name); }
};

struct MsgRFB {
  static constexpr MsgId kId = MsgId::RFB;
  std::vector<SocialFriend> friends{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.friends);
    auto size = kRecordSize<SocialFriend>;
    io(Pad<8>, count, size);
    io.Expect(size >= kRecordSize<SocialFriend>);
    io.Records(self.friends, count, size);
  }
};

// A challenge goes FFA to the target, FFD or FFM back, and FFS to the target once the challenger has a table.
struct Challenge {
  UserName challengerName{};
  UserName targetName{};
  RoomName room{};

  static constexpr void Fields(auto& io, auto& self) { io(self.challengerName, self.targetName, self.room); }
};

struct MsgFFA {
  static constexpr MsgId kId = MsgId::FFA;
  Challenge challenge{};
  UserId senderId = 0;      // Set by the client.
  UserId challengerId = 0;  // These two are set by the server.
  UserId targetId = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.challenge, self.senderId, self.challengerId, self.targetId);
  }
};

// Refused.
struct MsgFFD {
  static constexpr MsgId kId = MsgId::FFD;
  UserId challengerId = 0;
  UserId targetId = 0;
  RoomName room{};
  std::int32_t reason = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.challengerId, self.targetId, self.room, self.reason); }
};

// Accepted.
struct MsgFFM {
  static constexpr MsgId kId = MsgId::FFM;
  Challenge challenge{};
  UserId senderId = 0;
  std::uint32_t serverSeconds = 0;  // Set by the server.

  static constexpr void Fields(auto& io, auto& self) { io(self.challenge, self.senderId, self.serverSeconds); }
};

// The table is ready.
struct MsgFFS {
  static constexpr MsgId kId = MsgId::FFS;
  Challenge challenge{};
  std::int32_t deskId = 0;
  UserId targetId = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.challenge, self.deskId, self.targetId); }
};

// Client: where does this user play?
struct MsgQUM {
  static constexpr MsgId kId = MsgId::QUM;
  UserId targetId = 0;
  Text<20> tag = kGameTag;

  static constexpr void Fields(auto& io, auto& self) { io(self.targetId, self.tag); }
};

struct MsgRUM {
  static constexpr MsgId kId = MsgId::RUM;
  UserId userId = 0;  // 0: nowhere.
  GameTag tag = kGameTag;
  RoomName room{};

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.tag, self.room); }
};

}  // namespace MPMSG
