// The knockout's decisions that need no scene: the shape of the bracket, the sign-up lamps, the bubbles' texts and
// what the result panel offers.
#include <gtest/gtest.h>

#include <random>

#include "data/catalogue/RoomDirectory.h"
#include "lobby/knockout/Bracket.h"
#include "lobby/knockout/EightBalance.h"

namespace {

using engine::Rect;
using engine::Vec2;

// AdvanceOf and getAheadTable must undo each other: the first gives the place and seat a table's
// winner goes to, the second finds the table from that place and seat. If only one is changed,
// winners and lines no longer match.
TEST(Bracket, EveryTableFeedsThePlaceThatNamesItAsFeeder) {
  for (int table = 0; table < bracket::kFinal; ++table) {
    const auto advance = bracket::AdvanceOf(table);
    ASSERT_TRUE(advance) << table;
    EXPECT_EQ(bracket::getAheadTable(advance->table, advance->seat), table);
  }
  EXPECT_FALSE(bracket::AdvanceOf(bracket::kFinal));
  EXPECT_EQ(bracket::getAheadTable(bracket::kChampion, 0), bracket::kFinal);
  EXPECT_EQ(bracket::getAheadTable(bracket::kChampion, 1), bracket::kFinal);
  // Places 0 and 3 belong to the first round and have no feeder; 8 and -1 lie outside the bracket,
  // and 2 is not a seat.
  for (const auto& [place, seat] : {std::pair{0, 0}, {3, 1}, {8, 0}, {-1, 0}, {4, 2}})
    EXPECT_EQ(bracket::getAheadTable(place, seat), bracket::kNone) << place << "," << seat;
  EXPECT_EQ(bracket::getEverySitPos(7, 0), Vec2());
  EXPECT_EQ(bracket::getEverySitPos(2, 1), Vec2(422, 20));
}

// The picture depends on the round: tables 0 to 3, then 4 and 5, then 6. Tables on the right are
// mirrored across, and a winner in seat 1 turns the line upside down. The final's line runs
// sideways, so there seat 1 mirrors it across instead.
TEST(Bracket, LinesTurnTowardsTheMiddleAndDownFromTheWinnerBelow) {
  const struct {
    int table, winner;
    const char* picture;
    bool flipX, flipY;
  } cases[] = {
      {0, 0, "Eight_Bright1.png", false, false}, {1, 1, "Eight_Bright1.png", false, true},
      {3, 0, "Eight_Bright1.png", true, false},  {4, 1, "Eight_Bright2.png", false, true},
      {5, 0, "Eight_Bright2.png", true, false},  {6, 0, "Eight_Bright3.png", false, false},
      {6, 1, "Eight_Bright3.png", true, false},
  };
  for (const auto& c : cases) {
    const bracket::WinLineLook look = bracket::LineLook(c.table, c.winner);
    EXPECT_STREQ(look.picture, c.picture) << c.table;
    EXPECT_EQ(look.flipX, c.flipX) << c.table << "," << c.winner;
    EXPECT_EQ(look.flipY, c.flipY) << c.table << "," << c.winner;
  }
}

// The window ends where it covers the whole line, whichever way it went.
TEST(Bracket, TheRevealWindowEndsOverTheLine) {
  // Start and end are windows of the same size, given as x, y, width, height. For table 0 the legs
  // must add up to 75 across and 58 down, from 24, 451 to 99, 393; table 2, on the other side,
  // moves 75 the other way.
  const struct {
    int table, winner;
    Rect start, end;
    float seconds;
  } cases[] = {
      {0, 0, {24, 451, 75, 64}, {99, 393, 75, 64}, 1.0f},    {1, 1, {24, 27, 75, 64}, {99, 85, 75, 64}, 1.2f},
      {2, 0, {861, 451, 75, 64}, {786, 393, 75, 64}, 1.5f},  {4, 0, {188, 393, 75, 130}, {263, 269, 75, 130}, 1.5f},
      {5, 1, {697, 21, 75, 131}, {622, 145, 75, 131}, 1.5f},
  };
  for (const auto& c : cases) {
    const auto reveal = bracket::RevealOf(c.table, c.winner, bracket::getWhiteLinePos(c.table, c.winner));
    ASSERT_TRUE(reveal) << c.table;
    EXPECT_EQ(reveal->window, c.start) << c.table;
    Vec2 moved;
    float seconds = 0;
    // Only the sums of the legs are compared, so a path may be split differently as long as it
    // ends at the same point after the same time.
    for (const bracket::RevealLeg& leg : reveal->legs) {
      moved = moved + leg.by;
      seconds += leg.seconds;
    }
    EXPECT_EQ(Rect(reveal->window.Origin() + moved, reveal->window.GetSize()), c.end) << c.table;
    EXPECT_FLOAT_EQ(seconds, c.seconds) << c.table;
  }
  // The final has no reveal, so a caller must be ready for an empty result.
  EXPECT_FALSE(bracket::RevealOf(bracket::kFinal, 0, {480, 347}));
}

TEST(Bracket, TheFinalIsDecidedWhenBothHaveReachedItAndOneHasWonMore) {
  EXPECT_EQ(bracket::ChampionSeat(3, 2), 0);
  EXPECT_EQ(bracket::ChampionSeat(2, 3), 1);
  // Two wins bring a player to the final and the third decides it. At 2 to 2 it is still open, and
  // 1 to 3 or 3 to 0 names no champion because one side has not reached it.
  for (const auto& [first, second] : {std::pair{2u, 2u}, {1u, 3u}, {3u, 0u}, {0u, 0u}})
    EXPECT_FALSE(bracket::ChampionSeat(first, second)) << first << "," << second;
}

TEST(SignUp, SevenPlacesLightSevenLampsInTheColoursOfTheirTables) {
  // Two neighbouring lamps share a table's colour, so lamp 6 has colour 3. With seven signed up,
  // the eighth lamp stays grey.
  const int expected[] = {0, 0, 1, 1, 2, 2, 3, signup::kGrey};
  for (int lamp = 0; lamp < signup::kPlaces; ++lamp) EXPECT_EQ(signup::LampColour(lamp, 7), expected[lamp]) << lamp;
  // The marker stands at the last lit lamp, one less than the number signed up, and with nobody
  // signed up there is none.
  EXPECT_EQ(signup::MarkerOffset(7), signup::LampOffset(6));
  EXPECT_EQ(signup::MarkerOffset(1), signup::LampOffset(0));
  EXPECT_FALSE(signup::MarkerOffset(0));
  EXPECT_EQ(signup::LampColour(0, 0), signup::kGrey);
}

TEST(Bubble, NeverRepeatsItsTextNorInvitesTwiceInARow) {
  // The fixed seed makes each run draw the same numbers, so a failure can be repeated.
  std::mt19937 random(7);
  int last = 0;
  for (int shown = 0; shown < 500; ++shown) {
    // The draw may return any text, the last one included, so NextText itself has to turn down
    // what must not follow.
    const int next = bubble::NextText(last, [&] { return static_cast<int>(random() % bubble::kTexts); });
    EXPECT_NE(next, last);
    EXPECT_FALSE(next < bubble::kInvitations && last < bubble::kInvitations) << last << " then " << next;
    last = next;
  }
}

TEST(EightBalance, OffersByTheRoundAndTheResult) {
  ServerInfoEx tokyo;
  tokyo.city = 1;
  ServerInfoEx far;
  far.city = 7;
  // The room matters only for the final's winner, whose cup follows the city; city 7 gets the same
  // cup as city 1. Other rounds pass no room at all. Whoever wins before the final is offered
  // nothing, since the match goes on.
  const struct {
    bool final, won;
    const ServerInfoEx* room;
    std::string badge;
    bool view, again, share, back, messageShown;
    const char* message;
  } cases[] = {
      {true, true, &tokyo, "eight_cup_1.png", false, true, true, true, true, "KEY_EIGHTMATCH_CONGRATULATION"},
      {true, true, &far, "eight_cup_1.png", false, true, true, true, true, "KEY_EIGHTMATCH_CONGRATULATION"},
      {true, false, &tokyo, "enb_medal.png", false, true, false, true, true, "KEY_ENITMATCH_WINNERSEC"},
      {false, false, nullptr, "Common_BigVs.png", true, true, false, true, true, "KEY_EIGHTMATCH_LOSETIPS"},
      {false, true, nullptr, "Common_BigVs.png", false, false, false, false, false, "KEY_EIGHTMATCH_BACKMATCH"},
  };
  for (const auto& c : cases) {
    const EightResultLook look = LookOfResult(c.final, c.won, c.room);
    EXPECT_EQ(look.badge, c.badge);
    // Only the final holds its badge back; in other rounds it is there from the start.
    EXPECT_EQ(look.badgeAtOnce, !c.final) << c.badge;
    EXPECT_EQ(std::tuple(look.view, look.again, look.share, look.back, look.messageShown),
              std::tuple(c.view, c.again, c.share, c.back, c.messageShown))
        << c.final << c.won;
    EXPECT_STREQ(look.message, c.message);
  }
  ServerInfoEx macao;
  EXPECT_EQ(LookOfResult(true, true, &macao).badge, "eight_cup_0.png");
}

// The step is the size of the prize, gain or loss, divided by 25: 3000 gives 120 and -1000 gives
// 40. Below 25 the division yields 0, which would leave the count standing still, so 1 is the
// least.
TEST(EightBalance, ThePrizeCountsInTwentyFiveStepsOfAtLeastOne) {
  EXPECT_EQ(PrizeStep(3000), 120);
  EXPECT_EQ(PrizeStep(-1000), 40);
  EXPECT_EQ(PrizeStep(24), 1);
  EXPECT_EQ(PrizeStep(0), 1);
}

}  // namespace
