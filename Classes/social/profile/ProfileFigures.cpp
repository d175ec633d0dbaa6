/*
 * Turns a user's record into texts and numbers ready for display, holding no state and touching no
 * node. Results that cannot be worked out become harmless ones: 0 percent without games, a full
 * bar without a next level, an empty name without a flag.
 */
#include "social/profile/ProfileFigures.h"

#include <algorithm>
#include <cctype>

#include "engine/render/FrameCache.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/JxTool.h"

namespace profile {
namespace {

// Whole percent, rounded down: 2 of 3 gives 66.
std::int64_t Share(std::int64_t part, std::int64_t games) { return games > 0 ? part * 100 / games : 0; }

}  // namespace

// A row's place in the array is the number of the label pair the card writes it to, so both games
// fill all six in a fixed order. 30 wins and 10 losses make 40 games and a share of 75%. Shares
// are not capped: 5 breaks in 4 games show 125%.
StatRows Statistics(const UserDocBaseInfo& user, GameType type) {
  if (type == GameType::Snooker) {
    const auto& snooker = user.snooker;
    const std::int64_t games = snooker.wins + snooker.losses;
    return {{{"KEY_NEWINFO_SNK1", FormatText("%lld", games)},
             {"KEY_NEWINFO_SNK2", FormatText("%hhu", snooker.highestBreak)},
             {"KEY_NEWINFO_SNK3", FormatText("%hu", snooker.breaks147)},
             {"KEY_NEWINFO_SNK4", FormatText("%lld (%lld%%)", snooker.wins, Share(snooker.wins, games))},
             {"KEY_NEWINFO_SNK5", FormatText("%hu", snooker.breaks50)},
             {"KEY_NEWINFO_SNK6", FormatText("%hu (%lld%%)", snooker.breaks100, Share(snooker.breaks100, games))}}};
  }
  const auto& pool = user.pool;
  const std::int64_t games = pool.wins + pool.losses;
  return {{{"KEY_NEWINFO_TOTAL", FormatText("%lld", games)},
           {"KEY_USEINFO_CLEAR", FormatText("%lld (%lld%%)", pool.perfectGames, Share(pool.perfectGames, games))},
           {"KEY_USEINFO_JOIN", FormatText("%lld", pool.knockoutsPlayed)},
           {"KEY_USEINFO_WINS", FormatText("%lld", pool.wins)},
           {"KEY_NUIINFO_STEAK", FormatText("%lld", pool.longestSeries)},
           {"KEY_NUIINFO_PRECEN", FormatText("%lld%%", Share(pool.wins, games))}}};
}

float ExperiencePercent(std::int64_t experience) {
  // The level begins where the one before it ends. If those bounds were 100 and 300, an experience
  // of 150 would give 50 * 100 / 200 = 25.
  const int level = JxTool::GetLevelByExp_Net(experience);
  const std::int64_t floor = JxTool::GetExpByLevel_Net(level - 1);
  const std::int64_t span = JxTool::GetExpByLevel_Net(level) - floor;
  // The top level has no next one: its bar stays full.
  if (span <= 0) return 100;
  return std::clamp(static_cast<float>(experience - floor) * 100 / static_cast<float>(span), 0.f, 100.f);
}

std::string FlagPicture(std::string_view countryCode) {
  if (countryCode.empty()) return {};
  std::string name;
  // Read as unsigned because isalpha and tolower are undefined for negative values. "US" becomes
  // "us"; "U1" is refused whole, so digits, dots and slashes never reach the path.
  for (const unsigned char letter : countryCode) {
    if (!std::isalpha(letter)) return {};
    name += static_cast<char>(std::tolower(letter));
  }
  std::string picture = FormatText("OtherImage.bundle/NetFlag/%s.png", name);
  return engine::HasPicture(picture) ? picture : std::string();
}

}  // namespace profile
