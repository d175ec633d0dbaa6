#pragma once

// The login server's messages about the player's own record, bag and equipment.

#include "net/messages/Common.h"

namespace MPMSG {

// Client: asks for UGI and GME.
struct MsgUGQ {
  static constexpr MsgId kId = MsgId::UGQ;
  IdAndTag sender{};
  std::uint32_t version = 0;  // The app's, times 100.

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.version); }
};

struct UserGameInfoBase {
  std::uint64_t experience = 0;
  std::uint32_t wins = 0;
  std::uint32_t losses = 0;
  std::uint64_t coins = 0;
  std::uint32_t snookerWins = 0;
  std::uint32_t snookerLosses = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<20>, self.experience, Pad<40>, self.wins, self.losses, Pad<12>, self.coins, self.snookerWins,
       self.snookerLosses);
  }
};
using MsgUGI = Sized<MsgId::UGI, UserGameInfoBase>;

struct GameMKQExtraInfoBase {
  std::uint32_t perfectGames = 0;
  std::uint8_t accountMark = 0;  // Not 0: a limited account.
  std::uint32_t knockoutTitles = 0;
  std::uint32_t knockoutsPlayed = 0;
  std::uint32_t longestSeries = 0;
  std::uint32_t extraA = 0;
  std::uint8_t extraByte = 0;
  std::uint32_t extraB = 0;
  std::uint8_t highestBreak = 0;
  std::uint16_t breaks100 = 0;
  std::uint16_t breaks147 = 0;
  bool refusesStrangers = false;
  std::uint64_t weeklyScore = 0;
  std::uint16_t breaks50 = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(Pad<8>, self.perfectGames, Pad<45>, self.accountMark, Pad<28>, self.knockoutTitles, self.knockoutsPlayed,
       self.longestSeries, self.extraA, Pad<1>, self.extraByte, self.extraB, Pad<8>, self.highestBreak, Pad<3>,
       self.breaks100, Pad<2>, self.breaks147, Pad<2>, self.refusesStrangers, self.weeklyScore, self.breaks50);
  }
};
using MsgGME = Sized<MsgId::GME, GameMKQExtraInfoBase>;

// Client: asks for the bag, RPA.
using MsgQPA = TaggedQuery<MsgId::QPA>;

// Server: the player's record or bag has changed; ask again.
using MsgPCH = Signal<MsgId::PCH, 24>;

// Client: asks for the unfinished games. Their list, RMG, ends the login.
struct MsgQMG {
  static constexpr MsgId kId = MsgId::QMG;
  UserId userId = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, Pad<1>); }
};

struct UnfinishedGame {
  Text<288> room{};
  std::uint8_t state = 0;  // In a knockout: 0 signed up, 1 playing.

  static constexpr void Fields(auto& io, auto& self) { io(self.room, self.state, Pad<3>); }
};

struct MsgRMG {
  static constexpr MsgId kId = MsgId::RMG;
  std::vector<UnfinishedGame> games{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.games);
    io(count);
    io.Records(self.games, count);
  }
};

// The cue collection: every cue the player has ever owned.
using MsgGUCG = AboutUser<MsgId::GUCG>;

struct MsgRUCG {
  static constexpr MsgId kId = MsgId::RUCG;
  std::vector<std::uint16_t> cues{};

  static void Layout(auto& io, auto& self) {
    auto count = CountOf(self.cues);
    auto size = kRecordSize<std::uint16_t>;
    io(Pad<8>, count, size);
    io.Expect(size >= kRecordSize<std::uint16_t>);
    io.Records(self.cues, count, size);
  }
};

// Client: (kEquipCue, cue) or (kEquipTable, table), with 0 for the free one; or (cue, count) to wear a cue.
// Server: kLuckResult with a text.
struct MsgUPL {
  static constexpr MsgId kId = MsgId::UPL;
  static constexpr std::int32_t kLuckResult = 444;
  static constexpr std::int32_t kEquipCue = 504;
  static constexpr std::int32_t kEquipTable = 538;
  NameAndTag sender{};
  std::int32_t first = 0;
  std::int32_t second = 0;
  Text<255> text{};

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.first, self.second, self.text); }
};

// Client: a cue's skin.
struct MsgSPS {
  static constexpr MsgId kId = MsgId::SPS;
  IdAndTag sender{};
  std::int32_t cue = 0;
  std::uint8_t skin = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.cue, self.skin); }
};

// Client: who may challenge the player.
struct MsgTST {
  static constexpr MsgId kId = MsgId::TST;
  UserId userId = 0;
  std::uint8_t setting = 1;
  bool refusesStrangers = false;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.setting, Pad<1>, self.refusesStrangers); }
};

// Both ways: GSI asks about the free coins and GSU claims them. Only the answer has a text.
template <MsgId Id>
struct Subsidy {
  static constexpr MsgId kId = Id;
  NameAndTag sender{};
  Text<255> text{};  // "time of the last claim,coins,limit": a player with fewer coins than the limit may claim.

  static constexpr void Fields(auto& io, auto& self) { io(self.sender, self.text); }
};
using MsgGSI = Subsidy<MsgId::GSI>;
using MsgGSU = Subsidy<MsgId::GSU>;

// Server: coins that it has given to a player who ran low.
struct MsgMUM {
  static constexpr MsgId kId = MsgId::MUM;
  static constexpr std::uint32_t kSupplyWaiting = 1;
  std::uint32_t state = 0;
  Text<1024> text{};  // "the balance that counts as low,coins given".

  static constexpr void Fields(auto& io, auto& self) { io(Pad<24>, self.state, self.text); }
};

}  // namespace MPMSG
