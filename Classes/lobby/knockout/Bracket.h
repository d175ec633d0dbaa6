// The shape of the eight-player bracket, without a scene: where each place and line lies, and what feeds what.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Geometry.h"

namespace bracket {

// Tables 0 to 3 are the first round, 4 and 5 the semi-finals, 6 the final; place 7 is the champion.
inline constexpr int kTables = 7;
inline constexpr int kFirstSemiFinal = 4;
inline constexpr int kFinal = 6;
inline constexpr int kChampion = 7;
inline constexpr int kNone = -1;

// The table whose winner takes that seat of the place, or kNone.
int getAheadTable(int place, int seat);
// The place, and the seat at it, that a table's winner moves on to. Nothing for the final.
struct Advance {
  int table = kNone;
  int seat = 0;
};
std::optional<Advance> AdvanceOf(int table);

// Relative to the centre of the design area. Any other place gives the centre.
engine::Vec2 getEverySitPos(int table, int seat);
// In the coordinates of the bracket's panel, which is 960 x 640.
engine::Vec2 getWhiteLinePos(int table, int winnerSeat);

// The bright line from a table to the place of its winner.
struct WinLineLook {
  const char* picture = "";
  bool flipX = false;
  bool flipY = false;
};
WinLineLook LineLook(int table, int winnerSeat);

// A line is revealed by a window that slides along it in three legs while the line stands still.
struct RevealLeg {
  engine::Vec2 by;
  float seconds = 0;
};
struct LineReveal {
  engine::Rect window;
  std::array<RevealLeg, 3> legs;
};
// Nothing for the final's line, which never slides.
std::optional<LineReveal> RevealOf(int table, int winnerSeat, engine::Vec2 line);

// The VS badge of a table whose two players are known, relative to the centre of the design area.
struct BadgePlace {
  engine::Vec2 at;
  float scale = 1;
};
BadgePlace VsBadgeOf(int table);

// The champion of a decided final, from the two finalists' results: seat 1 when it has more, else seat 0.
// Nothing while the final runs: both results above 1 and different decide it.
std::optional<int> ChampionSeat(std::uint32_t first, std::uint32_t second);

}  // namespace bracket

namespace signup {

inline constexpr int kPlaces = 8;
inline constexpr int kGrey = -1;

// The colour of a lamp, 0 to 3 by its first-round table, or kGrey while its place is empty.
int LampColour(int lamp, int signedUp);
// Relative to the centre of the design area.
engine::Vec2 LampOffset(int lamp);
// Over the last lamp lit; nothing while none is.
std::optional<engine::Vec2> MarkerOffset(int signedUp);

}  // namespace signup

namespace bubble {

inline constexpr int kTexts = 6;
// The first three invite the player to come and watch.
inline constexpr int kInvitations = 3;
inline constexpr const char* kTextKeys[kTexts] = {"KEY_EGAME_COMELOOK",      "KEY_EGAME_COMELOOK",
                                                  "KEY_EGAME_COMELOOK",      "KEY_NETCHAT_COMMONCHAT3",
                                                  "KEY_NETCHAT_COMMONCHAT6", "KEY_NETCHAT_COMMONCHAT5"};

// Draws with `draw` (0 to 5) until the text differs from the last and not both are invitations.
int NextText(int last, auto draw) {
  int next = draw();
  while (next == last || (next < kInvitations && last < kInvitations)) next = draw();
  return next;
}

}  // namespace bubble
