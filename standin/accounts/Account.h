#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/messages/Common.h"

namespace standin {

using MPMSG::UserId;

inline constexpr std::int32_t kGems = 403;
inline constexpr std::int32_t kStarterCue = 71;

struct BagItem : MPMSG::UserItemInfo {
  static void Members(auto& io, auto& self) {
    io("count", self.count)("rentEnd", self.rentEnd)("level", self.level)("durability", self.durability);
    io("risen", self.risen);
  }
};

struct GameCounters {
  std::uint32_t wins = 0;
  std::uint32_t losses = 0;
  std::uint32_t perfectGames = 0;
  std::uint32_t series = 0;  // Wins in a row, up to now.
  std::uint32_t longestSeries = 0;
  std::uint32_t knockoutsPlayed = 0;
  std::uint32_t knockoutTitles = 0;
  std::uint32_t snookerWins = 0;
  std::uint32_t snookerLosses = 0;
  std::uint16_t breaks50 = 0;
  std::uint16_t breaks100 = 0;
  std::uint16_t breaks147 = 0;
  std::uint8_t highestBreak = 0;

  static void Members(auto& io, auto& self) {
    io("wins", self.wins)("losses", self.losses)("perfectGames", self.perfectGames);
    io("series", self.series)("longestSeries", self.longestSeries);
    io("knockoutsPlayed", self.knockoutsPlayed)("knockoutTitles", self.knockoutTitles);
    io("snookerWins", self.snookerWins)("snookerLosses", self.snookerLosses)("highestBreak", self.highestBreak);
    io("breaks50", self.breaks50)("breaks100", self.breaks100)("breaks147", self.breaks147);
  }
};

// A real-money pack that was ordered. It is credited when the billing reports it paid.
struct Order {
  std::string id;
  int payType = 0;
  int packCount = 0;
  bool paid = false;

  static void Members(auto& io, auto& self) {
    io("id", self.id)("payType", self.payType)("packCount", self.packCount)("paid", self.paid);
  }
};

// When the player last took what is given only now and then.
struct Claims {
  std::int64_t subsidyTime = 0;
  std::int64_t rankWeek = 0;
  bool likeReward = false;
  std::int64_t offerDay = 0;
  std::map<int, int> offersBought;  // On that day, by offer id.

  static void Members(auto& io, auto& self) {
    io("subsidyTime", self.subsidyTime)("rankWeek", self.rankWeek)("likeReward", self.likeReward);
    io("offerDay", self.offerDay)("offersBought", self.offersBought);
  }
};

// A player or a robot. After changing one, call Accounts::Save.
struct Account {
  UserId id = 0;
  std::string passwordHash;    // Empty for a robot, which nobody can log in as.
  std::uint64_t loginKey = 0;  // Lives as long as the process or the password, and is never stored.

  std::string name;  // UTF-8.
  std::string socialId;
  std::string country;
  std::uint8_t face = 0;
  std::uint8_t sexAndHead = 0;
  bool faceAudit = false;  // The face is an uploaded photo that nobody has looked at yet.
  bool robot = false;
  bool locked = false;
  bool limited = false;
  bool refusesStrangers = false;

  std::int64_t coins = 0;
  std::int64_t chips = 0;
  std::int64_t experience = 0;
  GameCounters games;
  std::map<std::int64_t, std::int64_t> coinsWonByWeek;
  std::int64_t weeklyHandicap = 0;  // What a robot is taken to win each week in games that nobody sees.

  std::map<std::int32_t, BagItem> bag;  // By prop id.
  std::set<std::uint16_t> collection;
  std::int32_t cue = 0;  // Both 0 for the free one.
  std::int32_t table = 0;
  std::map<std::int32_t, std::uint8_t> skins;

  std::set<UserId> followed;
  std::vector<Order> orders;
  Claims claims;
  std::string championDocument = "{}";

  std::string GbkName() const;
  MPMSG::Portrait Portrait() const { return {face, {sexAndHead}}; }
  int Level() const;
  std::int64_t CoinsWonIn(std::int64_t week) const;
  // All zero for a prop that is not in the bag.
  BagItem Item(std::int32_t propId) const;
  MPMSG::MsgRPA BagMessage() const;

  static void Members(auto& io, auto& self) {
    io("name", self.name)("socialId", self.socialId)("country", self.country);
    io("face", self.face)("sexAndHead", self.sexAndHead)("faceAudit", self.faceAudit);
    io("robot", self.robot)("locked", self.locked)("limited", self.limited)("refusesStrangers", self.refusesStrangers);
    io("coins", self.coins)("chips", self.chips)("experience", self.experience)("games", self.games);
    io("coinsWonByWeek", self.coinsWonByWeek)("weeklyHandicap", self.weeklyHandicap);
    io("bag", self.bag)("collection", self.collection)("cue", self.cue)("table", self.table)("skins", self.skins);
    io("followed", self.followed)("orders", self.orders)("claims", self.claims);
    io("championDocument", self.championDocument);
  }
};

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Weeks are numbered from 1970 and end on Sunday at midnight, UTC.
std::int64_t WeekOf(std::int64_t time);
std::int64_t EndOfWeek(std::int64_t week);

}  // namespace standin
