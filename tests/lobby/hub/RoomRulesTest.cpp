/*
 * Checks which rooms a player is offered and which of them let the player in, on room lists made
 * up in memory. ListRooms chooses names from the directory, RoomsForCards turns such names into
 * cards, CheckEntry judges one player at one door, and FindRoomLock decides whether a whole mode
 * is still closed. Most limits are tried on both sides, since being one off is the likely mistake.
 * The level bar's percentage is checked at the end.
 */
#include <gmock/gmock.h>

#include "framework/base/LevelTable.h"
#include "lobby/panels/lbpUserInfo.h"
#include "lobby/rooms/RoomRules.h"
#include "tests/support/ui/UiTest.h"

namespace {

using RoomRules = test::UiTest;
using testing::ElementsAre;

ServerInfoEx Room(RoomType type, RoomCity city, int level, int minExperience, std::uint8_t flags = 0) {
  ServerInfoEx room{{.type = type, .flags = flags}};
  room.city = city;
  room.level = level;
  room.minExperience = minExperience;
  return room;
}

TEST_F(RoomRules, OneCardStandsForEachCityAndTheEasiestComesFirst) {
  const RoomType pool = RoomTypeOf(RoomMode::Pool);
  const RoomDirectory::Rooms rooms{
      {"a", Room(pool, 2, 0, 500)},       {"a twin", Room(pool, 2, 3, 500)},
      {"b", Room(pool, 1, 4, 0)},         {"disabled", Room(pool, ServerInfoEx::kDisabled, 1, 0)},
      {"hidden", Room(pool, 3, 1, 0, 5)}, {"snooker", Room(RoomTypeOf(RoomMode::Snooker), 0, 0, 0)},
  };
  // Experience counts before level: "b" at level 4 needs none and precedes "a" at level 0, which
  // needs 500. The twin shares a city with "a" and is left out.
  EXPECT_THAT(ListRooms(rooms, pool), ElementsAre("disabled", "b", "a"));
  const auto inCity = [](int city) { return testing::Field(&ServerInfoEx::city, city); };
  // Disabled and unknown names are dropped, and "a" at level 0 now comes before "b" at level 4,
  // against the order of the names given.
  EXPECT_THAT(RoomsForCards(rooms, {"disabled", "b", "gone", "a"}), ElementsAre(inCity(2), inCity(1)));
}

TEST_F(RoomRules, TheDoorChecksLevelThenCoinsThenTheUpperLimits) {
  using enum EntryVerdict;
  ServerInfoEx room = Room(RoomTypeOf(RoomMode::Pool), 0, 0, 200);
  room.minCoins = 500;
  room.gemFee = 5;
  room.maxExperience = 1000;
  room.maxCoins = 9000;
  // Each player is experience, coins, gems. Gems must exceed the fee of 5, so 6 bring the offer
  // and 5 do not. The upper limits refuse only a player who is over both.
  const std::pair<Entrant, EntryVerdict> cases[] = {
      {{199, 0, 99}, LevelTooLow},  {{200, 500, 0}, Admitted},   {{200, 499, 6}, OfferedGemFee},
      {{200, 499, 5}, TooPoor},     {{1001, 9000, 0}, Admitted}, {{1000, 9001, 0}, Admitted},
      {{1001, 9001, 0}, TooStrong},
  };
  for (const auto& [player, verdict] : cases) {
    EXPECT_EQ(CheckEntry(room, player), verdict) << player.experience << ' ' << player.coins << ' ' << player.gems;
  }

  room.type = RoomTypeOf(RoomMode::Snooker);
  // Zero switches a rule off: 99 gems bring no offer, and no wealth is too much.
  room.gemFee = room.maxCoins = 0;
  EXPECT_EQ(CheckEntry(room, {0, 500, 0}), Admitted);
  EXPECT_EQ(CheckEntry(room, {0, 499, 99}), TooPoor);
  EXPECT_EQ(CheckEntry(room, {5000, 99999, 0}), Admitted);
}

TEST_F(RoomRules, TheEasiestListedRoomLocksItsMode) {
  const RoomType type = MPMSG::RoomKind::kKnockout;
  const RoomDirectory::Rooms rooms{
      {"a", Room(type, 1, 2, 5000)}, {"b", Room(type, 0, 1, 201)}, {"hidden", Room(type, 0, 0, 0, 1)}};
  EXPECT_TRUE(FindRoomLock(rooms, type, 200).locked);
  // The level named is that of 201, the lowest experience among visible rooms; the hidden room,
  // which asks for none, does not open the mode.
  EXPECT_EQ(FindRoomLock(rooms, type, 200).level, MPLOGIC_JKQ::GetLevelByExp(201));
  EXPECT_FALSE(FindRoomLock(rooms, type, 201).locked);
  EXPECT_FALSE(FindRoomLock({}, type, 0).locked);
}

TEST(ExperienceBar, FillsThroughEachLevelAndIsFullAtTheTop) {
  const std::int64_t start = MPLOGIC_JKQ::GetExpByLevel(9), end = MPLOGIC_JKQ::GetExpByLevel(10);
  // A level's starting value still belongs to the level below, where it reads as 100, so the new
  // bar begins one point later.
  EXPECT_EQ(LevelProgress(start + 1), 0);
  EXPECT_NEAR(LevelProgress((start + end) / 2), 50, 1);
  EXPECT_EQ(LevelProgress(end), 100);
  EXPECT_EQ(LevelProgress(MPLOGIC_JKQ::GetExpByLevel(99) + 1000), 100);
}

}  // namespace
