#pragma once

// The content of standin/data/: what is sold, where one can play, and for how much.

#include "standin/accounts/Account.h"

namespace standin {

inline constexpr std::int32_t kRepairOffset = 1000;
inline constexpr int kTopCueLevel = 5;
// A cue has a row of attributes for when it is worn, and then one for each level from 0.
inline constexpr int kCueRows = kTopCueLevel + 2;

constexpr bool IsCue(std::int32_t id) { return id >= 42 && id <= 250; }
constexpr bool IsTable(std::int32_t id) { return id >= 251 && id <= 255; }
constexpr bool IsRepair(std::int32_t id) { return id > kRepairOffset && IsCue(id - kRepairOffset); }

// In hundredths.
struct CueAttributes {
  int force = 0;
  int spin = 0;
  int line = 0;

  static void Members(auto& io, auto& self) { io("force", self.force)("spin", self.spin)("line", self.line); }
};

struct Prop {
  std::int32_t id = 0;
  std::string name;  // Both only for a prop that the game's dictionary does not name.
  std::string chineseName;
  bool onSale = true;
  std::int32_t coins = 0;
  std::int32_t gems = 0;  // Of a cue or table, a day's rent.
  std::int32_t sellValue = 0;

  // Fragments
  std::uint16_t fragments = 0;
  std::uint16_t composesInto = 0;

  // Cues
  std::uint8_t grade = 0;
  std::uint16_t unlockLevel = 1;
  CueAttributes attributes;  // At level 0.
  std::int32_t repair = 0;   // In the cue's own currency.
  std::uint32_t levelCoins = 0;
  std::uint16_t material = 0;
  std::uint32_t materials = 0;
  std::uint16_t risesInto = 0;

  static void Members(auto& io, auto& self) {
    io("id", self.id)("name", self.name)("zh", self.chineseName)("onSale", self.onSale);
    io("coins", self.coins)("gems", self.gems)("sell", self.sellValue);
    io("fragments", self.fragments)("composesInto", self.composesInto);
    io("grade", self.grade)("unlock", self.unlockLevel)("repair", self.repair)("levelCoins", self.levelCoins);
    io("material", self.material)("materials", self.materials)("risesInto", self.risesInto);
    CueAttributes::Members(io, self.attributes);
  }
};

struct Offer {
  int id = 0;
  std::uint16_t prop = 0;
  std::int64_t coins = 0;
  std::int64_t gems = 0;
  std::uint8_t discountTenths = 0;
  int dailyStock = 0;       // In units of the prop.
  std::uint16_t units = 1;  // Bought at once, each at the price.

  static void Members(auto& io, auto& self) {
    io("id", self.id)("prop", self.prop)("coins", self.coins)("gems", self.gems);
    io("discountTenths", self.discountTenths)("dailyStock", self.dailyStock)("units", self.units);
  }
};

// A real-money pack.
struct Pack {
  enum Type { kGemPack = 11, kCoinPack = 12, kChipPack = 13 };
  int type = kCoinPack;
  int count = 0;  // Names the pack within its type, in orders and product names.
  std::string price;
  std::int32_t amount = 0;
  int bonusPercent = 0;

  static void Members(auto& io, auto& self) {
    io("type", self.type)("count", self.count)("price", self.price)("amount", self.amount)("bonus", self.bonusPercent);
  }
};

struct Prize {
  std::int32_t prop = 0;  // 0: coins.
  std::int32_t count = 0;

  static void Members(auto& io, auto& self) { io("prop", self.prop)("count", self.count); }
};

struct RoomConfig {
  std::string name;
  std::uint8_t type = 0;  // An MPMSG::RoomKind of fixed seating; free seating maps it to another.
  std::uint8_t city = 0;
  int tier = 0;  // 0 to 4: its stars less one, and how well its robots play.
  std::int32_t minExperience = 0;
  std::int32_t stake = 0;  // What a game costs each player, and the least that one must own.
  std::int32_t championPrize = 0;
  std::int32_t runnerUpPrize = 0;
  std::int32_t gemFee = 0;  // Not 0: lets in a player who is short of the stake.
  bool aimingLine = true;
  int pocketCall = 0;   // 1: the black must be called; 2: every ball.
  bool simple = false;  // Snooker with simplified rules.

  bool IsSnooker() const;
  bool IsChallenge() const;
  bool IsKnockout() const;
  // What the winner takes, the own stake included.
  std::int32_t Prize() const { return IsKnockout() ? championPrize : 2 * stake; }

  static void Members(auto& io, auto& self) {
    io("name", self.name)("type", self.type)("city", self.city)("tier", self.tier);
    io("minExperience", self.minExperience)("stake", self.stake)("champion", self.championPrize)("runnerUp",
                                                                                                 self.runnerUpPrize);
    io("gemFee", self.gemFee)("aimingLine", self.aimingLine)("pocketCall", self.pocketCall)("simple", self.simple);
  }
};

struct Prices {
  std::int32_t levelCoins = 0;  // Times the level reached.
  std::int32_t levelGems = 0;
  std::int32_t subsidyCoins = 0;
  std::int32_t subsidyLimit = 0;
  std::int32_t likeCoins = 0;
  std::vector<Prize> worldPrizes;  // From first place on.
  std::vector<Prize> levelPrizes;
  std::map<int, int> slotsOdds;  // By multiplier, its share of the spins.
  std::map<int, int> clawOdds;

  static void Members(auto& io, auto& self) {
    io("levelCoins", self.levelCoins)("levelGems", self.levelGems)("likeCoins", self.likeCoins);
    io("subsidyCoins", self.subsidyCoins)("subsidyLimit", self.subsidyLimit);
    io("worldPrizes", self.worldPrizes)("levelPrizes", self.levelPrizes);
    io("slotsOdds", self.slotsOdds)("clawOdds", self.clawOdds);
  }
};

struct Catalogue {
  CueAttributes freeCue;
  CueAttributes gainPerLevel;
  std::vector<Prop> cues;   // Weakest first.
  std::vector<Prop> props;  // Everything else, and after loading each cue's repair item.
  std::vector<Offer> offers;
  std::vector<Pack> packs;
  std::vector<RoomConfig> rooms;
  Prices prices;
  Account newcomer;
  std::vector<Account> robots;

  const Prop* FindProp(std::int32_t id) const;
  const RoomConfig* FindRoom(std::string_view name) const;
  // What the store shows. Row 0, and every row of an id that is no cue, is the free cue's.
  CueAttributes Maxima(std::int32_t cue, int row) const;
  // What the table plays with: the referee's cue table must be made from these.
  CueAttributes TableParameters(std::int32_t cue, int row) const;

  static void Members(auto& io, auto& self) {
    io("freeCue", self.freeCue)("gainPerLevel", self.gainPerLevel)("cues", self.cues)("props", self.props);
    io("offers", self.offers)("packs", self.packs)("rooms", self.rooms)("prices", self.prices);
    io("newcomer", self.newcomer)("robots", self.robots);
  }
};

Catalogue LoadCatalogue();

}  // namespace standin
