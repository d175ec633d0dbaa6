/*
 * Holds the calculations and choices behind the cue windows as functions without stored state:
 * results depend on the arguments, and data such as the owned counts comes in through the caller.
 */
#include "shop/cues/CueRules.h"

#include <algorithm>

#include "data/catalogue/Props.h"
#include "framework/tool/JxTool.h"

namespace cue_rules {

namespace {
constexpr int kTopLevel = 5;
constexpr int kLastRow = 9;
}  // namespace

// Values are read in pairs: "12,3,0,500,7,0" gives 3 of item 12 and 500 coins, and the pair for 7
// is dropped for its zero count.
std::optional<std::vector<Material>> ParseMaterials(std::string_view text) {
  const std::vector<int> numbers = JxTool::explodeInt(",", text);
  if (numbers.size() % 2 != 0) return std::nullopt;
  std::vector<Material> materials;
  for (std::size_t i = 0; i < numbers.size(); i += 2)
    if (numbers[i + 1] != 0) materials.push_back({numbers[i], numbers[i + 1]});
  return materials;
}

// Each short item overwrites the one before, so `missing` belongs to the last; a shortage of coins
// is flagged separately.
Shortage FindShortage(const std::vector<Material>& materials, std::int64_t coins,
                      const std::function<std::int64_t(int id)>& owned) {
  Shortage shortage;
  for (const Material& material : materials) {
    if (material.id == prop::kCoins) {
      if (coins < material.count) shortage.coins = true;
    } else if (const std::int64_t have = owned(material.id); have < material.count) {
      shortage.item = material.id;
      shortage.missing = material.count - have;
    }
  }
  return shortage;
}

// Ownership is tested first, so `broken` is ignored for a cue the player lacks. Level 5 gives row
// 6, and levels from 8 up share row 9.
int AttributeRow(bool owned, bool broken, int level) {
  if (!owned) return 1;
  if (broken) return 0;
  return std::clamp(level + 1, 1, kLastRow);
}

const CueAttributes& RowOf(const PropTypeInfoEX& cue, int row) {
  return cue.maxima[static_cast<std::size_t>(std::clamp(row, 0, kLastRow))];
}

// For 100 over 30 days, 100 / 30 = 3 with a remainder, so 4. Zero or negative days return the
// whole price.
std::int64_t PricePerDay(std::int64_t price, int days) {
  if (days <= 0) return price;
  return price / days + (price % days != 0 ? 1 : 0);
}

std::string_view GradeLetters(int grade) {
  static constexpr std::string_view kLetters[] = {"C", "B", "A", "S", "SS", "SSS"};
  return grade >= 0 && grade < 6 ? kLetters[grade] : std::string_view();
}

// From level 5 an owned cue either rises or is at the top, which hides the level-up button.
DetailButtons ButtonsFor(const CueFacts& facts, const DetailButtons& previous) {
  DetailButtons buttons;
  const bool starter = facts.cue == prop::kFreeCue || facts.cue == prop::kStarterCue;
  const bool atTop = facts.owned && facts.level >= kTopLevel;
  buttons.riseMode = atTop && facts.hasRiseTarget;
  buttons.top = atTop && !facts.hasRiseTarget;

  buttons.sell = {facts.owned && !starter, facts.sellPrice != 0 && !facts.inGame && facts.online};
  buttons.sellX = buttons.top ? 269.5F : 190;
  buttons.levelUp = {facts.owned && !buttons.top, facts.online && !facts.inGame && !buttons.top};
  buttons.levelUpX = starter ? 269.5F : 349;
  if (facts.inCatalogue) {
    buttons.preview = {facts.hasRiseTarget, facts.hasRiseTarget};
    buttons.buy = {!facts.owned, facts.online && facts.unlocked};
    buttons.adjust = {facts.grade == 6 && facts.owned, facts.grade == 6};
    buttons.repair = {facts.online && facts.owned, facts.online};
  } else {
    // Adjust and repair are not carried over, so they stay hidden and disabled.
    buttons.preview = previous.preview;
    buttons.buy = previous.buy;
  }
  return buttons;
}

}  // namespace cue_rules
