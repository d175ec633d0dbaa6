#pragma once

// The login server's weekly rankings by coins won.

#include "net/messages/Common.h"

namespace MPMSG {

struct RankMkqCoinsWeek {
  std::int16_t rank = 0;
  UserId userId = 0;
  UserName name{};
  Portrait portrait{};
  std::uint64_t experience = 0;
  std::int64_t coinsWon = 0;
  Text<5> countryCode{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.rank, self.userId, self.name, self.portrait, self.experience, self.coinsWon, self.countryCode);
  }
};

struct RankPrize {
  std::int32_t propId = 0;  // 0: coins.
  std::int32_t count = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.propId, self.count); }
};

// A row of last week, with what it won.
struct RankMkqCoinsWeek_His : RankMkqCoinsWeek {
  RankPrize prize{};

  static constexpr void Fields(auto& io, auto& self) {
    RankMkqCoinsWeek::Fields(io, self);
    io(self.prize);
  }
};

// The prizes of places 1 to 3.
using RankListHeader = std::array<RankPrize, 3>;

// The world's list, that of the player's level band, and the player's own row in each.
template <class Row>
struct RankLists {
  std::vector<Row> world{};
  std::vector<Row> level{};
  Row myWorld{};
  Row myLevel{};

  static void Layout(auto& io, auto& self) {
    auto worldCount = CountOf(self.world), levelCount = CountOf(self.level), size = kRecordSize<Row>;
    io(worldCount, levelCount, size);
    io.Expect(size >= kRecordSize<Row>);
    io.Records(self.world, worldCount, size);
    io.Records(self.level, levelCount, size);
    io.Record(self.myWorld, size);
    io.Record(self.myLevel, size);
  }
};

using MsgGCW = TaggedQuery<MsgId::GCW>;

// Server: this week.
struct MsgRCW {
  static constexpr MsgId kId = MsgId::RCW;
  std::int32_t weekEnd = 0;  // Server seconds.
  std::int32_t level = 0;    // The player's, which names the band.
  RankListHeader worldPrizes{};
  RankListHeader levelPrizes{};
  RankLists<RankMkqCoinsWeek> lists{};

  static void Layout(auto& io, auto& self) {
    io(self.weekEnd, self.level, self.worldPrizes, Pad<48>, self.levelPrizes, Pad<48>);
    WalkRecord(io, self.lists);
  }
};

using MsgGCH = TaggedQuery<MsgId::GCH>;

// Server: last week.
struct MsgRCH {
  static constexpr MsgId kId = MsgId::RCH;
  std::int32_t stamp = 0;
  RankLists<RankMkqCoinsWeek_His> lists{};

  static void Layout(auto& io, auto& self) {
    io(self.stamp);
    WalkRecord(io, self.lists);
  }
};

// Client: claims last week's prizes.
using MsgGCA = AboutUser<MsgId::GCA>;

struct MsgRCA {
  static constexpr MsgId kId = MsgId::RCA;
  UserId userId = 0;
  std::int16_t worldRank = 0;
  RankPrize worldPrize{};
  std::int16_t levelRank = 0;
  RankPrize levelPrize{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.userId, self.worldRank, self.worldPrize, self.levelRank, self.levelPrize);
  }
};

}  // namespace MPMSG
