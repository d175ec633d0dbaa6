#pragma once

// The decisions of the cue windows, apart from their nodes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct PropTypeInfoEX;
struct CueAttributes;

namespace cue_rules {

struct Material {
  int id = 0;  // 0 for coins.
  std::int64_t count = 0;
};

// "id,count,id,count..." without the pairs of count 0; nothing for an odd number of values.
std::optional<std::vector<Material>> ParseMaterials(std::string_view text);

// What stands between the player and a level-up or a rise.
struct Shortage {
  int item = 0;  // The last item of the list that is short, or 0.
  std::int64_t missing = 0;
  bool coins = false;

  bool Any() const { return item != 0 || coins; }
};
Shortage FindShortage(const std::vector<Material>& materials, std::int64_t coins,
                      const std::function<std::int64_t(int id)>& owned);

// The row of the attribute maxima that a cue shows: 0 for a worn cue, 1 for one that is not owned, else the level's.
int AttributeRow(bool owned, bool broken, int level);
const CueAttributes& RowOf(const PropTypeInfoEX& cue, int row);

// A day's price of a period, rounded up.
std::int64_t PricePerDay(std::int64_t price, int days);

// "C" to "SSS" for the grades 0 to 5; grade 6 and others have no letters.
std::string_view GradeLetters(int grade);

// What the details window knows of a cue for its buttons.
struct CueFacts {
  int cue = 0;
  bool inCatalogue = false;
  bool owned = false;
  int level = 0;
  bool hasRiseTarget = false;
  int grade = 0;
  bool online = false;
  bool inGame = false;
  std::uint64_t sellPrice = 0;
  bool unlocked = false;  // The player's level reaches the cue's.
};

struct ButtonState {
  bool visible = false;
  bool enabled = false;
};

struct DetailButtons {
  ButtonState sell, levelUp, preview, adjust, repair, buy;
  bool riseMode = false;
  bool top = false;  // Level 5 with nowhere to rise.
  float sellX = 190;
  float levelUpX = 349;
};

// `previous` is what the buttons showed before, which a cue missing from the catalogue keeps for preview and buy.
DetailButtons ButtonsFor(const CueFacts& facts, const DetailButtons& previous);

}  // namespace cue_rules
