/*
 * Answers questions about the bracket by lookup and arithmetic, keeping no state. For every table
 * before the final, getAheadTable undoes AdvanceOf, so a change to the pairing has to be made in
 * both. Positions come from constant arrays indexed by table and seat, and both lookups check
 * their indices and give a zero vector outside the range.
 */
#include "lobby/knockout/Bracket.h"

namespace bracket {
namespace {

using engine::Vec2;

bool IsTable(int table) { return table >= 0 && table < kTables; }
bool IsSeat(int seat) { return seat == 0 || seat == 1; }

constexpr Vec2 kPlaces[kTables][2] = {
    {{-422, 134}, {-422, 20}},  {{-422, -116}, {-422, -230}}, {{422, 134}, {422, 20}}, {{422, -116}, {422, -230}},
    {{-265, 80}, {-265, -173}}, {{265, 80}, {265, -173}},     {{-85, -48}, {85, -48}},
};

constexpr Vec2 kLines[kTables][2] = {
    {{134, 425}, {134, 367}}, {{134, 175}, {134, 117}}, {{826, 425}, {826, 367}}, {{826, 175}, {826, 117}},
    {{298, 334}, {298, 210}}, {{662, 334}, {662, 210}}, {{480, 347}, {480, 347}},
};

bool IsRightHalf(int table) { return table == 2 || table == 3 || table == 5; }

}  // namespace

int getAheadTable(int place, int seat) {
  if (!IsSeat(seat)) return kNone;
  switch (place) {
    case 4:
      return seat;
    case 5:
      return 2 + seat;
    case 6:
      return 4 + seat;
    case kChampion:
      return kFinal;
    default:
      return kNone;
  }
}

std::optional<Advance> AdvanceOf(int table) {
  if (!IsTable(table) || table == kFinal) return std::nullopt;
  // Table 3 feeds table 4 + 3 / 2 = 5 at seat 1, and getAheadTable(5, 1) gives 3 again. Table 5
  // feeds the final at seat 5 % 2 = 1.
  return Advance{.table = table < kFirstSemiFinal ? kFirstSemiFinal + table / 2 : kFinal, .seat = table % 2};
}

Vec2 getEverySitPos(int table, int seat) { return IsTable(table) && IsSeat(seat) ? kPlaces[table][seat] : Vec2(); }

Vec2 getWhiteLinePos(int table, int winnerSeat) {
  return IsTable(table) && IsSeat(winnerSeat) ? kLines[table][winnerSeat] : Vec2();
}

WinLineLook LineLook(int table, int winnerSeat) {
  if (table == kFinal) return {.picture = "Eight_Bright3.png", .flipX = winnerSeat == 1};
  return {.picture = table >= kFirstSemiFinal ? "Eight_Bright2.png" : "Eight_Bright1.png",
          .flipX = IsRightHalf(table),
          .flipY = winnerSeat == 1};
}

// The window starts to the side of the line and above it for seat 0, below it for seat 1, and ends
// level with it. For table 0, seat 0 and a line at {134, 425} it starts at {24, 451}, goes 40
// right, 58 down and 35 right in 1 s altogether, and stops at {99, 393}. On the right half the
// sideways legs run left.
std::optional<LineReveal> RevealOf(int table, int winnerSeat, Vec2 line) {
  if (!IsTable(table) || table == kFinal) return std::nullopt;
  const float sign = winnerSeat == 0 ? 1.0f : -1.0f;
  const bool semiFinal = table >= kFirstSemiFinal;
  const float drop = semiFinal ? 124 : 58;
  const float half = semiFinal ? 65 : 32;
  const float height = semiFinal ? (table == 5 && winnerSeat == 1 ? 131 : 130) : 64;
  const float direction = IsRightHalf(table) ? -1.0f : 1.0f;
  const float left = IsRightHalf(table) ? line.x + 35 : line.x - 110;

  LineReveal reveal{.window = {left, line.y - half + sign * drop, 75, height}};
  const bool quick = table < 2;
  reveal.legs = {{{{40 * direction, 0}, quick ? 0.2f : 0.5f},
                  {{0, -sign * drop}, 0.5f},
                  {{35 * direction, 0}, quick && winnerSeat == 0 ? 0.3f : 0.5f}}};
  return reveal;
}

BadgePlace VsBadgeOf(int table) {
  const Vec2 first = getEverySitPos(table, 0);
  if (table == kFinal) return {{0, first.y}, 0.45f};
  if (table >= kFirstSemiFinal) return {first - Vec2(0, 147), 0.45f};
  // First-round seats are 114 apart, so 57 is midway: table 0 has seats at 134 and 20 and its
  // badge at 77.
  return {first - Vec2(0, 57), 0.35f};
}

std::optional<int> ChampionSeat(std::uint32_t first, std::uint32_t second) {
  if (first <= 1 || second <= 1 || first == second) return std::nullopt;
  return second > first ? 1 : 0;
}

}  // namespace bracket

namespace signup {

// With 3 signed up, lamps 0 and 1 get colour 0, lamp 2 gets colour 1 and the rest are grey.
int LampColour(int lamp, int signedUp) { return lamp < signedUp ? lamp / 2 : kGrey; }

engine::Vec2 LampOffset(int lamp) { return {44.0f * static_cast<float>(lamp) - 154, -25}; }

// Equals LampOffset(signedUp - 1), as 198 is 154 + 44: one player gives x = -154, eight give 154.
// Change both together.
std::optional<engine::Vec2> MarkerOffset(int signedUp) {
  if (signedUp == 0) return std::nullopt;
  return engine::Vec2(44.0f * static_cast<float>(signedUp) - 198, -25);
}

}  // namespace signup
