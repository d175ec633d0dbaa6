/*
 * Turns rank data and plain values into what the rank windows show: rows, the player's place,
 * texts and picture names. The functions keep no state between calls, so the caller holds the
 * lists and the last stored rank. ShowList fixes the row count and own index that OwnBarShows
 * later needs for the same list.
 */
#include "social/ranks/RankRules.h"

#include <algorithm>
#include <cinttypes>

#include "data/SystemData.h"
#include "engine/services/Files.h"
#include "framework/base/FormatText.h"
#include "framework/tool/JxTool.h"

namespace ranks {

namespace {

constexpr std::int32_t kLargestPlainAmount = 9999;
constexpr int kFirstCueBallTail = 426;
constexpr int kLastCueBallTail = 430;
constexpr std::size_t kLongestCountryCode = 3;

}  // namespace

ShownList ShowList(const std::vector<MPMSG::RankMkqCoinsWeek>& list, const MPMSG::RankMkqCoinsWeek& own, int ownIndex) {
  ShownList shown{.rows = list, .ownIndex = ownIndex, .ownRank = own.rank};
  if (!list.empty()) {
    // Only the last entry is compared, so the list must run from rank 1 upwards without gaps. With
    // 100 entries, rank 250 is appended at index 100, while rank 7 gives index 6 and rank 0 gives
    // -1, no row.
    if (list.back().rank < own.rank) {
      shown.ownIndex = static_cast<int>(list.size());
      shown.rows.push_back(own);
    } else {
      shown.ownIndex = own.rank - 1;
    }
  }
  return shown;
}

std::string PrizeAmount(std::int32_t amount) {
  if (amount <= kLargestPlainAmount) return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(amount, 0)), " ");
  // The division drops the remainder, so 25999 reads 25K.
  return FormatText("%dK", amount / 1000);
}

bool IsCueBallTail(int propId) { return propId >= kFirstCueBallTail && propId <= kLastCueBallTail; }

bool OwnBarShows(int rowCount, int ownIndex, float offsetY) {
  if (rowCount <= 0) return false;
  // True once the own row's lower edge is at least 1 below the view's. With 100 rows and index 50
  // the limit is -49 * 90 - 1 = -4411.
  return offsetY <= static_cast<float>(ownIndex - rowCount + 1) * kRowHeight - 1;
}

std::string TimeLeft(std::int64_t weekEnd, std::int64_t now) {
  const std::int64_t left = std::max<std::int64_t>(weekEnd - now, 0);
  // Hours are not folded into days: 180000 seconds read 50 h 0 m 0 s.
  return FormatText("%lld h %lld m %lld s", static_cast<long long>(left / 3600),
                    static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
}

std::int64_t BandBadgeExperience(int level) {
  const auto [low, high] = SystemData::GetLvRankLv(level);
  return JxTool::GetExpByLevel_Net((low + high) / 2);
}

// The comparison must stay strict, as std::sort requires; equal scores end up in no fixed order.
bool friendListSort(const UserDocBaseInfo& a, const UserDocBaseInfo& b) { return a.weeklyScore > b.weeklyScore; }

std::vector<UserDocBaseInfo> SortFriends(std::vector<UserDocBaseInfo> rows) {
  std::ranges::sort(rows, friendListSort);
  return rows;
}

RankUpCheck CheckRankUp(std::string_view storedWeek, int storedRank, std::int64_t weekEnd, int ownRank,
                        std::size_t levelListSize) {
  if (ownRank == 0) return {};
  RankUpCheck check{.store = true};
  const bool sameWeek = storedWeek == FormatText("%lld", static_cast<long long>(weekEnd));
  // A new week only stores a fresh base. In the same week, going from 20 to 12 announces 12,
  // provided the level list has an entry at index 12.
  if (sameWeek && ownRank <= kAnnouncedRanks && ownRank < storedRank && ownRank > 0 &&
      static_cast<std::size_t>(ownRank) < levelListSize) {
    check.announce = ownRank;
  }
  return check;
}

std::optional<std::string> FlagPicture(std::string_view code) {
  if (code.empty() || code.size() > kLongestCountryCode) return std::nullopt;
  std::string lower;
  for (const char c : code) {
    const char letter = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Letters alone pass, so the code cannot alter the path; US becomes us.png.
    if (letter < 'a' || letter > 'z') return std::nullopt;
    lower += letter;
  }
  std::string picture = "OtherImage.bundle/NetFlag/" + lower + ".png";
  if (!engine::Files::Get().Exists(picture)) return std::nullopt;
  return picture;
}

}  // namespace ranks
