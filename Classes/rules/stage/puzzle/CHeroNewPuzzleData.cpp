/*
 * Reads a puzzle's cue limits and role counts, then maps ball numbers to roles. ReadMethod has to
 * run before AssignRoles, which turns the counts into the first ball number of each later role;
 * RoleOf depends on those numbers.
 */
#include "rules/stage/puzzle/CHeroNewPuzzleData.h"

#include <algorithm>
#include <numeric>

namespace HERO_ZONE {
namespace {

constexpr std::array kCountAttributes = {"target_ball", "friend_ball", "nontarget_ball", "enemy_ball"};

bool Refuse(std::string& error, const char* message) {
  error = message;
  return false;
}

HeroBallList ObjectBallsOnTable(const CPoolBase& table) {
  HeroBallList balls;
  for (int ball = 1; ball < kPoolBallCount; ++ball) {
    if (table.IsBallOnPool(ball)) balls.push_back(ball);
  }
  return balls;
}

}  // namespace

bool CHeroNewPuzzleData::ReadMethod(const tinyxml2::XMLElement* method, std::string& error) {
  totalCues = stage_xml::Int(method, "total_cue").value_or(0);
  foulCues = static_cast<std::uint16_t>(stage_xml::Int(method, "foul_cue").value_or(foulCues));
  for (std::size_t role = 0; role < counts.size(); ++role) {
    const std::int32_t count = stage_xml::Int(method, kCountAttributes[role]).value_or(0);
    // Checked before the narrowing to a byte, which would otherwise wrap large counts.
    if (count < 0 || count > UINT8_MAX) return false;
    counts[role] = static_cast<std::uint8_t>(count);
  }
  if (totalCues <= 0 || CountOf(HeroBallRole::Target) == 0) return false;
  if (std::accumulate(counts.begin(), counts.end(), 0) < kPoolBallCount) return true;
  return Refuse(error, "错误：配置的各种类球的个数总和过多，超过上限！");
}

bool CHeroNewPuzzleData::AssignRoles(const CPoolBase& table, std::string& error) {
  const HeroBallList balls = ObjectBallsOnTable(table);
  std::size_t assigned = 0;
  for (std::size_t role = 0; role < counts.size(); ++role) {
    assigned += counts[role];
    // Balls 1, 3, 5, 7, 9 with counts 2, 1, 0, 1 give the starts 5, 7, 7, 9. A role past the last
    // ball gets kPoolBallCount, which no ball reaches.
    firstBalls[role] = static_cast<std::uint8_t>(assigned < balls.size() ? balls[assigned] : kPoolBallCount);
  }
  for (const int ball : balls) {
    // Balls left over after the counted roles are Fixed, and exactly those must be static on the
    // table.
    const bool isFixed = RoleOf(ball) == HeroBallRole::Fixed;
    if (isFixed == table.IsBallStatic(ball)) continue;
    return Refuse(error, isFixed ? "错误：固定球没有配置固定属性！" : "错误：非固定球配置了固定属性！");
  }
  return assigned <= balls.size() || Refuse(error, "错误：配置的各种类球的个数总和超过桌面上球的总数！");
}

HeroBallRole CHeroNewPuzzleData::RoleOf(int ball) const {
  if (ball <= kCueBall) return HeroBallRole::None;
  // The number of starts at or below the ball is its role. With starts 5, 7, 7, 9, ball 7 passes
  // three and is Enemy, which skips the empty NonTarget role.
  return static_cast<HeroBallRole>(std::ranges::count_if(firstBalls, [&](int first) { return ball >= first; }));
}

}  // namespace HERO_ZONE
