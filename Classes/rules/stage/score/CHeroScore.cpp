/*
 * Works out the points for pocketed balls, series and lucky events from the stage's values and the
 * player's bonuses. LoadInternal reads the values, the getters add the bonus that Bonus fetches on
 * each call, and ScorePots and ScoreLuck combine the getters for a shot. Series and multi scores
 * have no stage value, so a player without bonuses earns nothing from them.
 */
#include "rules/stage/score/CHeroScore.h"

#include <algorithm>

namespace HERO_ZONE {
namespace {

using std::uint64_t;

constexpr unsigned kLongestScoredSeries = 9;

// With a bonus of 5 the third in a row earns 3 * 5 / 2 = 7, rounded down. From the ninth on the
// score stays at 9 * bonus / 2.
uint64_t SeriesScore(unsigned n, uint64_t bonus) { return n < 2 ? 0 : std::min(n, kLongestScoredSeries) * bonus / 2; }

void Take(const tinyxml2::XMLElement* score, const char* attribute, std::uint32_t& value) {
  // A missing attribute leaves the value as it was, which is how the defaults survive.
  if (const auto read = stage_xml::Int(score, attribute)) value = static_cast<std::uint32_t>(*read);
}

std::uint16_t Thousandths(const tinyxml2::XMLElement* chances, const char* attribute) {
  // Adding a half makes the cast round: 0.0126 becomes 13.1 and then 13.
  const float rounded = stage_xml::Float(chances, attribute).value_or(0) * 1000 + 0.5F;
  return static_cast<std::uint16_t>(std::clamp(rounded, 0.0F, 1000.0F));
}

}  // namespace

HeroCheckProperty CHeroScore::Bonus() const {
  const HeroCheckProperty* property = OnGetProperty();
  return property ? *property : HeroCheckProperty{};
}

// Widened before adding, so two large 32-bit values cannot wrap; the other sums do the same.
uint64_t CHeroScore::GetBaseScore() const { return uint64_t{values_.base} + Bonus().base; }

uint64_t CHeroScore::GetComboScore(unsigned n) const { return SeriesScore(n, Bonus().combo); }

uint64_t CHeroScore::GetNumberScore(unsigned n) const { return SeriesScore(n, Bonus().number); }

uint64_t CHeroScore::GetLuckyBallScore() const { return uint64_t{values_.luckyBall} + Bonus().luckyBall; }

uint64_t CHeroScore::GetLuckyHoleScore() const { return uint64_t{values_.luckyHole} + Bonus().luckyHole; }

// Pays for each ball beyond the first: three balls at a bonus of 20 earn 40.
uint64_t CHeroScore::GetMultiScore(unsigned n) const { return n < 2 ? 0 : uint64_t{n - 1} * Bonus().multi; }

uint64_t CHeroScore::GetLuckyDoubleScore() const {
  // The whole sum is doubled: 200 with bonuses of 5 and 10 gives 430.
  return 2 * (uint64_t{values_.luckyDouble} + Bonus().luckyBall + Bonus().luckyHole);
}

uint64_t CHeroScore::GetClearanceScore() const { return uint64_t{values_.clearance} + Bonus().clearance; }

void CHeroScore::LoadInternal(const tinyxml2::XMLElement* stage) {
  const auto* score = stage_xml::Child(stage, "score");
  if (!score) return;
  Take(score, "base", values_.base);
  Take(score, "luckyball", values_.luckyBall);
  Take(score, "luckyhole", values_.luckyHole);
  Take(score, "clearance", values_.clearance);
  // Has to follow both reads above. A stage that sets only luckyball to 300 gets 300 + 100 = 400
  // here, unless it has its own luckydouble.
  values_.luckyDouble = values_.luckyBall + values_.luckyHole;
  Take(score, "luckydouble", values_.luckyDouble);
  const auto* chances = stage_xml::Child(score, "lucky_chance");
  values_.luckyBallChance = Thousandths(chances, "luckyball");
  values_.luckyHoleChance = Thousandths(chances, "luckyhole");
}

// Two balls at 10 each, on the second pocketing shot in a row with a combo bonus of 20 and a multi
// bonus of 30, earn 20 + 20 + 30 = 70.
std::int64_t CHeroScore::ScorePots(unsigned balls, unsigned shotsInRow, HeroPotCounts& counts) const {
  if (balls > 1) counts.multi = static_cast<std::uint8_t>(balls);
  return static_cast<std::int64_t>(balls * GetBaseScore() + GetComboScore(shotsInRow) + GetMultiScore(balls));
}

std::int64_t CHeroScore::ScoreLuck(const CPoolBase& table, const HeroBallList& balls, HeroLuck luck,
                                   HeroPotCounts& counts) const {
  for (const int ball : balls) {
    const bool inLuckyPocket = table.GetBallInWhichHole(ball) == luck.pocket;
    // The lucky ball in the lucky pocket counts only as a double, not also as a lucky ball and a
    // lucky hole.
    if (ball == luck.ball) {
      ++(inLuckyPocket ? counts.luckyDoubles : counts.luckyBalls);
    } else if (inLuckyPocket) {
      ++counts.luckyHoles;
    }
  }
  // Pays for the totals in `counts`, so its lucky counts must be 0 on entry or earlier ones are
  // paid again. By default a double and a lucky hole earn 400 + 100.
  return static_cast<std::int64_t>(counts.luckyBalls * GetLuckyBallScore() + counts.luckyHoles * GetLuckyHoleScore() +
                                   counts.luckyDoubles * GetLuckyDoubleScore());
}

}  // namespace HERO_ZONE
