/*
 * Pins down the byte layout of the messages exchanged with rooms and tables. Each check names the
 * message number, a filled record, the size of its body and pairs of an offset and the value
 * expected there. Sizes written as sums show a fixed part followed by the records of a list. The
 * tests at the end go the other way and read bodies that are cut short, too long or lacking
 * values.
 */
#include "net/messages/GameMessages.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/TableMessages.h"
#include "tests/net/messages/Pin.h"

namespace test {
namespace {

using namespace MPMSG;

// Its two parts lie two bytes apart in the records that hold it, as at 40 and 42 in a match place.
constexpr Portrait kPortrait{B(1), {B(2)}};

TEST(Records, Room) {
  Pin(8786, MsgLGN{}, 4, {{0, 1}});
  // The refused request is written as its number: STD is 9473, the same as that of MsgSTD below.
  Pin(8784, MsgRER{MsgId::STD, W(1)}, 16, {{8, 9473}, {12, W(1)}});
  Pin(8785, MsgRoomFlags{D(1), B(1)}, 8, {{0, D(1)}, {4, B(1)}});
  Pin(8787, MsgRoomAccepted{}, 44 + 3 * 20);
  Pin(8790, MsgPropsChanged{}, 0);
  Pin(8792, MsgRoomEntered{}, 0);
  Pin(9472, MsgSIT{.payWithGems = 1}, 12, {{4, -1}, {8, 1}});
  Pin(9473, MsgSTD{}, 4);
  Pin(9475, MsgRLG{}, 4);
  Pin(9485, MsgSeatResult{W(1), RoomSeatState::Dismissed}, 4, {{0, W(1)}, {2, "\2"}});
  // A desk number goes to offset 0 with a flag behind it. The values 0 and -1 name no desk and are
  // written as -1 and -2 in the byte at offset 3 instead.
  Pin(9488, MsgSTB::ForDesk(W(1)), 4, {{0, W(1)}, {2, true}});
  Pin(9488, MsgSTB::ForDesk(0), 4, {{3, "\xFF"}});
  Pin(9488, MsgSTB::ForDesk(-1), 4, {{3, "\xFE"}});
}

TEST(Records, Knockout) {
  const MatchPlace place{Q(1), "Ann", kPortrait, D(1), Q(2)};
  Pin(8795, MsgMatchUserCount{D(1)}, 4, {{0, D(1)}});
  // Message 8796 has several forms, told apart by the number at offset 0: 10 for the request, 11
  // for sign-ups and 12 for progress.
  Pin(8796, MsgMCERequest{.signUp = 1}, 16, {{0, 10}, {4, 1}});
  // Offset 8 counts the places that follow the 16 fixed bytes, each 40 bytes long.
  Pin(8796, MsgMCE{.places = {place}}, 16 + 40,
      {{0, 11}, {8, 1}, {16, Q(1)}, {24, "Ann"}, {40, B(1)}, {42, B(2)}, {44, D(1)}, {48, Q(2)}});
  // When a single place changes, offset 8 holds its index, here 7, and no longer a count.
  Pin(8796, MsgMCE{.signUpChange = MsgMCE::SignUpChange::OnePlace, .placeIndex = 7, .places = {{Q(1)}}}, 16 + 40,
      {{0, 11}, {4, 1}, {8, 7}, {16, Q(1)}});
  // Cleared places are sent as bare four-byte indexes: 16 + 2 * 4 = 24.
  Pin(8796, MsgMCE{.signUpChange = MsgMCE::SignUpChange::ClearPlaces, .clearedPlaces = {3, 5}}, 24,
      {{0, 11}, {4, 2}, {8, 2}, {16, 3}, {20, 5}});
  // For a bracket, offset 12 gives the length of the list in bytes, 44 for one entry, rather than
  // the number of entries.
  Pin(8796, MsgMCE{.kind = MsgMCE::Kind::Progress, .matchId = W(1), .bracket = {{{Q(1)}, D(1)}}}, 16 + 44,
      {{0, 12}, {4, W(1)}, {12, 44}, {16, Q(1)}, {56, D(1)}});
  Pin(8796,
      MsgMCE{
          .kind = MsgMCE::Kind::Progress, .progressChange = MsgMCE::ProgressChange::Results, .results = {{Q(1), D(1)}}},
      16 + 12, {{0, 12}, {6, true}, {8, 1}, {16, Q(1)}, {24, D(1)}});
  Pin(9474, MsgMST{W(1), W(2), {{Q(1), W(3)}}}, 16 + 32, {{8, W(1)}, {10, W(2)}, {12, 1}, {16, Q(1)}, {46, W(3)}});
}

TEST(Records, Table) {
  const PropAmount prop{W(1), 1, 0, D(1)};
  Pin(9477, MsgGLG{}, 4);
  Pin(9479, MsgOLG{Q(1)}, 8, {{0, Q(1)}});
  Pin(4105, MsgQII{Q(1)}, 8, {{0, Q(1)}});
  Pin(9478, MsgRunAway{}, 4);
  Pin(9480, MsgQuitObserver{Q(1)}, 8, {{0, Q(1)}});
  Pin(8200, MsgMIL{W(1), W(2), D(1)}, 52, {{26, W(1)}, {28, W(2)}, {36, D(1)}});
  // The offsets are written as 16 plus the position within the 88-byte player record, so they can
  // be compared with its layout.
  Pin(8194, MsgGST{W(1), {{"Ann", Q(1), Q(2), Q(3), D(1), D(2), B(3), W(2), kPortrait, -1}}}, 16 + 88,
      {{8, W(1)},
       {12, 1},
       {16, "Ann"},
       {16 + 16, Q(1)},
       {16 + 24, Q(2)},
       {16 + 32, Q(3)},
       {16 + 60, D(1)},
       {16 + 64, D(2)},
       {16 + 72, B(3)},
       {16 + 76, W(2)},
       {16 + 78, B(1)},
       {16 + 80, B(2)},
       {16 + 82, "\xFF"}});
  Pin(8203, MsgLGS{Q(1)}, 8, {{0, Q(1)}});
  Pin(8196, MsgUAT{1}, 4, {{0, 1}});
  // The middle flag, at offset 10, is false and therefore not listed.
  Pin(8197, MsgGAT{Q(1), B(1), true, false, true}, 12, {{0, Q(1)}, {8, B(1)}, {9, true}, {11, true}});
  // The seat goes into the upper half of the argument and the other number into the lower: 1 *
  // 65536 + 7 = 0x10007.
  Pin(9482, MsgMCT{.command = TableCommand::Choose, .argument = MsgMCT::SeatChoice(7, 1)}, 24,
      {{10, "\3"}, {12, 4}, {16, 0x10007}});
  Pin(8204, MsgCHT{Q(1), {W(1)}}, 12, {{0, Q(1)}, {8, W(1)}});
  // The text has no terminator: its length, 5, is at offset 18, and the body ends with its last
  // character, 20 + 5 = 25.
  Pin(8205, MsgCHE{Q(1), Q(2), {0, "@7 Bo"}}, 25, {{0, Q(1)}, {8, Q(2)}, {18, "\5"}, {20, "@7 Bo"}});
  Pin(8798, MsgBUY{prop}, 8, {{0, W(1)}, {2, true}, {4, D(1)}});
  Pin(4189, MsgBPD{{0, {}}, prop}, 28, {{20, W(1)}, {22, true}, {24, D(1)}});
  Pin(8799, MsgUSE{{{W(1), 0, B(1), D(1)}}}, 20, {{8, 1}, {12, W(1)}, {15, B(1)}, {16, D(1)}});
  Pin(4167, MsgRLA{MsgRLA::Kind::GemPurchase, D(2), {prop}}, 40,
      {{8, 2}, {12, D(2)}, {28, 1}, {32, W(1)}, {34, true}, {36, D(1)}});
  Pin(8797, MsgAWA{}, 4);
  Pin(9486, MsgMIR{Q(1), Q(2)}, 40, {{0, Q(1)}, {8, Q(2)}});
  Pin(8801, MsgTableValue{D(1)}, 8, {{0, D(1)}});
}

TEST(Records, Game) {
  Pin(8199, MsgRUL{{'a', 'b'}}, 18, {{12, 2}, {16, "ab"}});
  Pin(8198, MsgStep{{'a', 'b'}}, 6, {{0, 2}, {4, "ab"}});
  Pin(8192, MsgGAM{MsgGAM::Kind::Status, 1, W(1), {'a', 'b'}}, 18, {{8, "\3\1"}, {10, W(1)}, {12, 2}, {16, "ab"}});
  Pin(8212, MsgCSY{D(1)}, 4, {{0, D(1)}});
  // Two single bytes count the lists, 1 and 2 values, which then follow each other from offset 16:
  // 16 + 3 * 4 = 28.
  Pin(8211, MsgSSY{D(1), W(1), {D(2)}, {D(3), D(4)}}, 28,
      {{8, D(1)}, {12, "\1\2"}, {14, W(1)}, {16, D(2)}, {20, D(3)}, {24, D(4)}});
  Pin(8213, MsgAGG{.scores = {D(1), D(2)}}, 16, {{4, 2}, {8, D(1)}, {12, D(2)}});
  Pin(8213, MsgAGG{.kind = 1}, 12, {{4, 1}});
  Pin(8195, MsgGDF{{{Q(1), Q(2), D(1), GameEndUserInfo::Outcome::Draw, B(1)}}}, 8 + 36,
      {{4, 1}, {8, Q(1)}, {16, Q(2)}, {24, D(1)}, {38, "\3"}, {40, B(1)}});
}

TEST(Reading, TheRoomsAcceptanceNeedsAllOfItsVariablePart) {
  // 44 + 80 + 16 + 144 + 40 = 324 bytes. The 3, 5 and 2 written into the body match three of these
  // factors, so the reader has to add up several lists.
  constexpr std::size_t kSize = 44 + 4 * 20 + 2 * 8 + 3 * 48 + 5 * 8;
  const wire::Bytes body = Body(kSize, {{1, "\6\1"}, {32, 3}, {40, 5}, {44 + 16, 2}});
  EXPECT_TRUE(DecodeBody<MsgRoomAccepted>(body).record);
  // One byte less has to be reported as truncated, not read as a shorter list.
  EXPECT_TRUE(DecodeBody<MsgRoomAccepted>(wire::ByteView(body).first(kSize - 1)).truncated);
}

TEST(Reading, ABracketHasAtMostEightPlaces) {
  // At 44 bytes an entry, 464 bytes would hold ten, so the limit of eight is what stops the
  // reading.
  EXPECT_EQ(DecodeBody<MsgMCE>(Body(16 + 464, {{0, 12}, {12, 464}})).record.value().bracket.size(), 8u);
}

TEST(Reading, ClocksStopAfterTheirValues) {
  // Values are stored only for seats in the mask, in order. With 0b10 seat 1 is the first and gets
  // 9, while seat 0 has no clock. With 0b11 seat 1 would need a second value, which is not there.
  EXPECT_EQ((MsgSSY{.seatMask = 0b10, .seconds = {9}}.ClockOf(1)), 9);
  EXPECT_EQ((MsgSSY{.seatMask = 0b10, .seconds = {9}}.ClockOf(0)), std::nullopt);
  EXPECT_EQ((MsgSSY{.seatMask = 0b11, .seconds = {9}}.ClockOf(1)), std::nullopt);
}

}  // namespace
}  // namespace test
