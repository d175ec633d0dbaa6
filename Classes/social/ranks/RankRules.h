// The decisions of the weekly rankings, apart from the windows that show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/document/UserRecords.h"
#include "net/messages/RankMessages.h"

namespace ranks {

inline constexpr float kRowHeight = 90;
// Ranks below this are the ones a rank-up pop-up may announce.
inline constexpr int kAnnouncedRanks = 100;
inline constexpr int kUnrecordedRank = 101;

// The rows of the level or the world tab, and where the player stands in them.
struct ShownList {
  std::vector<MPMSG::RankMkqCoinsWeek> rows;
  int ownIndex = 0;  // Below 0: no row is the player's.
  int ownRank = 0;
};

// The player's entry is added as a last row when it ranks below every listed one. `ownIndex` is kept for an empty list.
ShownList ShowList(const std::vector<MPMSG::RankMkqCoinsWeek>& list, const MPMSG::RankMkqCoinsWeek& own, int ownIndex);

// "9 999", "10K", "25K".
std::string PrizeAmount(std::int32_t amount);

// The text of the world prize: white-ball tails have a name of their own.
bool IsCueBallTail(int propId);

// Whether the pinned own row shows, at the list's vertical content offset (0 with the list scrolled to its end).
bool OwnBarShows(int rowCount, int ownIndex, float offsetY);

// "1 h 2 m 5 s"; a past end shows nothing left.
std::string TimeLeft(std::int64_t weekEnd, std::int64_t now);

// The level badge's experience for the band that a level belongs to.
std::int64_t BandBadgeExperience(int level);

// The friends tab: the followed users and the player, most coins first.
std::vector<UserDocBaseInfo> SortFriends(std::vector<UserDocBaseInfo> rows);
bool friendListSort(const UserDocBaseInfo& a, const UserDocBaseInfo& b);

// What the rank-up check found, and what it stores.
struct RankUpCheck {
  std::optional<int> announce;  // r: the player passed the level list's entry at index r.
  bool store = false;
};

// `storedWeek` and `storedRank` are "MyRanXTime" and "MyRanX" as last stored. An unranked player (rank 0) changes
// nothing.
RankUpCheck CheckRankUp(std::string_view storedWeek, int storedRank, std::int64_t weekEnd, int ownRank,
                        std::size_t levelListSize);

// The picture of a country's flag, or nothing for a code that is no plain lower-case country code.
std::optional<std::string> FlagPicture(std::string_view code);

}  // namespace ranks
