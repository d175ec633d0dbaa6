#pragma once

// The records of the player's document and of the account file.

#include "data/catalogue/Props.h"
#include "net/login/AccountInfo.h"
#include "net/messages/RankMessages.h"

using MPMSG::UserId;

// What anybody may know of a user.
struct UserDocBaseInfo {
  struct Snooker {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::uint16_t breaks50 = 0;
    std::uint16_t breaks100 = 0;
    std::uint16_t breaks147 = 0;
    std::uint8_t highestBreak = 0;

    static constexpr void Fields(auto& io, auto& self) {
      io(self.wins, self.losses, self.breaks50, self.breaks100, self.breaks147, self.highestBreak);
    }
  };
  struct Pool {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t perfectGames = 0;
    std::int64_t knockoutTitles = 0;
    std::int64_t knockoutsPlayed = 0;
    std::int64_t longestSeries = 0;

    static constexpr void Fields(auto& io, auto& self) {
      Slots(io, self.wins, self.losses, self.perfectGames, self.knockoutTitles, self.knockoutsPlayed,
            self.longestSeries);
    }
  };
  struct Cue {
    std::int32_t id = 0;
    std::uint8_t skin = 0;
    std::uint8_t grade = 0;  // Its level.
    bool invalid = false;    // Worn out or expired.

    static constexpr void Fields(auto& io, auto& self) { io(self.id, self.skin, self.grade, self.invalid); }
  };

  MPMSG::UserName name{};  // GBK; ShownName is for the screen.
  UserId userId = 0;
  std::uint8_t sex = 0;
  std::int8_t face = 0;
  std::uint8_t headKind = 0;  // A HeadKind.
  std::int64_t experience = 0;
  std::int64_t coins = 0;
  Snooker snooker{};
  Pool pool{};
  std::int64_t weeklyScore = 0;
  MPMSG::Text<16> countryCode{};
  bool followed = false;  // By the player.
  bool online = false;
  Cue cue{};
  std::int32_t table = 0;

  // UTF-8.
  std::string ShownName() const;
  void SetIdentity(UserId id, const MPMSG::UserName& sentName, MPMSG::Portrait portrait);

  // A counter takes 16 bytes in the file.
  static constexpr void Slots(auto& io, auto&... values) { (io(values, wire::Pad<8>), ...); }
  static constexpr void Fields(auto& io, auto& self) {
    io(self.name, self.userId, self.sex, self.face, self.headKind);
    Slots(io, self.experience, self.coins);
    io(self.snooker, self.pool);
    Slots(io, self.weeklyScore);
    io(self.countryCode, self.followed, self.online, self.cue, self.table);
  }
};
static_assert(wire::SizeOf<UserDocBaseInfo> == 223);

// Whose a file is, and which device wrote it.
struct DocCheckInfo {
  UserId userId = 0;
  MPMSG::Text<64> identity{};
  MPMSG::Text<64> wifiMac{};
  MPMSG::Text<64> imei{};

  // Whether that user on that device may read the file.
  bool isValid(const DocCheckInfo& reader) const;

  static constexpr void Fields(auto& io, auto& self) { io(self.userId, self.identity, self.wifiMac, self.imei); }
};

// The player's own record.
struct UserDocInfo : UserDocBaseInfo {
  DocCheckInfo stamp{};
  bool headAwaitsReview = false;  // The player has uploaded a picture.
  bool allowsStrangers = false;   // To challenge.
  std::uint8_t accountMark = 0;
  std::int64_t extraA = 0;
  std::int64_t extraB = 0;
  std::uint8_t extraByte = 0;
  // Of the records that follow in the file.
  std::uint16_t bagCount = 0;
  std::uint16_t cueConfigCount = 0;
  std::uint16_t collectionCount = 0;

  static constexpr void Fields(auto& io, auto& self) {
    UserDocBaseInfo::Fields(io, self);
    io(self.stamp, self.headAwaitsReview, self.allowsStrangers, self.accountMark);
    Slots(io, self.extraA, self.extraB);
    io(self.extraByte, self.bagCount, self.cueConfigCount, self.collectionCount);
  }
};
static_assert(wire::SizeOf<UserDocInfo> == 465);

struct AccountFileInfo {
  DocCheckInfo stamp{};
  AccountInfo guest{};
  AccountInfo last{};

  static constexpr void Fields(auto& io, auto& self) { io(self.stamp, self.guest, self.last); }
};
static_assert(wire::SizeOf<AccountFileInfo> == 746);

enum class UserType { Registered = 0, Guest = 1, Limited = 2 };
enum class CueStatus { Unusable = 0, Usable = 1, Worn = 2 };
enum class CueConfigType { Skin = 0, AutoRepair = 1, Force = 2, Spin = 3, AimLine = 4 };
using CueSkinType = std::uint8_t;  // 0 is the cue's own look.

// What the player has set for one cue.
struct CueSaveConfig {
  static constexpr std::uint16_t kLeastForce = 80;
  static constexpr std::uint16_t kLeastSpin = 40;

  std::int32_t cueId = 0;
  bool autoRepair = false;
  CueSkinType skin = 0;
  CueAttributes attributes{};

  static constexpr void Fields(auto& io, auto& self) {
    io(self.cueId, self.autoRepair, self.skin, self.attributes.force, self.attributes.spin, self.attributes.aimLine);
  }
};
static_assert(wire::SizeOf<CueSaveConfig> == 12);

// The rankings by coins won, as the server last sent them.
struct KqRankData {
  MPMSG::MsgRCW thisWeek{};
  MPMSG::MsgRCH lastWeek{};
  bool thisWeekArrived = false;  // Until then `thisWeek` tells nothing: neither an empty list nor a week at its end.
  bool lastWeekArrived = false;  // Until then `lastWeek` tells nothing, not even that the player was not ranked.

  void CleanAllData() { *this = {}; }
};
