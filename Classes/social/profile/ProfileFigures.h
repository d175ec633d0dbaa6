// What the profile card shows of a user's record, worked out apart from the card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/document/UserRecords.h"

namespace profile {

enum class GameType : std::uint8_t { Pool = 0, Snooker = 1 };

struct StatRow {
  std::string_view title;  // A text key.
  std::string value;
};
using StatRows = std::array<StatRow, 6>;

// The six rows of the tab's statistics.
StatRows Statistics(const UserDocBaseInfo& user, GameType type);

// Of the experience bar, 0 to 100: full at the top level.
float ExperiencePercent(std::int64_t experience);

// The flag's picture, or an empty text when the code names none: only lower-case letters (after lowering) make a name.
std::string FlagPicture(std::string_view countryCode);

}  // namespace profile
