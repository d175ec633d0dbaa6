/*
 * Pins the byte layout of network messages: a Pin call names the id, a filled message, the body's
 * size and the fields expected at their offsets. Bytes that no field covers must be zero. Pin
 * encodes the message, compares the result with that body, then decodes and encodes it again. The
 * arguments of B, W, D and Q number the fields of one width, so two swapped fields show up as a
 * mismatch. The Reading tests skip Pin and feed hand-built bodies straight to the decoder, and the
 * last test covers text of fixed width.
 */
#include "net/messages/CatalogueMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/RankMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/StoreMessages.h"
#include "tests/net/messages/Pin.h"

namespace test {
namespace {

using namespace MPMSG;

constexpr Portrait kPortrait{B(1), {B(2)}};
constexpr PropAmount kProp{W(1), 1, 0, D(1)};

TEST(Records, Session) {
  // The type of the expected value sets how many bytes are checked: D(1) covers 4 to 7, W(1)
  // covers 70 and 71, and true covers byte 72 alone. A plain int such as a count covers four
  // bytes, and a text covers its characters without a closing zero.
  Pin(5384, MsgMBI{.version = D(1), .channel = "shop", .language = W(1)}, 74,
      {{4, D(1)}, {8, "mkq"}, {20, "shop"}, {70, W(1)}, {72, true}});
  // A list starts with its row count and the size of one row, four bytes each, so the row begins
  // at 8 and the body is 8 + 654 = 662 bytes.
  Pin(4247, MsgMGI{{{D(1), D(2), D(3), "https", "new"}}}, 662,
      {{0, 1}, {4, 654}, {50, D(1)}, {54, D(2)}, {58, D(3)}, {62, "https"}, {162, "new"}});
  Pin(5376, MsgLLS{}, 0);
  Pin(5377, MsgGSV{}, 12, {{0, "mkq"}});
  // The byte 0x0B at 92 matches none of the values passed in: the record supplies it by itself.
  Pin(4098, MsgULG{.userId = Q(1), .name = "Ann", .passwordDigest = "abc", .deviceIdentity = "N-1", .flags = 1}, 128,
      {{0, Q(1)}, {8, "Ann"}, {24, "abc"}, {72, "N-1"}, {92, "\x0B"}, {94, true}, {95, true}});
  Pin(4107, MsgUPC{Q(1), Q(2), LoginRole::Player, 1}, 20, {{0, Q(1)}, {8, Q(2)}, {16, "\3"}, {18, true}});
  // A single record can carry its own length in front: 91 at offset 0, then 91 bytes, 95 in all.
  // The other offsets count from the body's start, so they include those four bytes.
  Pin(4099, MsgUIF{{Q(1), "Ann", Q(2), kPortrait}}, 95,
      {{0, 91}, {4, Q(1)}, {12, "Ann"}, {28, Q(2)}, {92, B(1)}, {94, B(2)}});
  Pin(4108, MsgERR{MsgId::MiniGame, W(1)}, 8, {{0, 4207}, {4, W(1)}});
  Pin(4259, MsgGFG{{Q(1)}}, 21, {{0, Q(1)}, {8, "mkq"}});
  Pin(4100, MsgULF{Q(1)}, 8, {{0, Q(1)}});
  Pin(5388, MsgLDC{B(1)}, 1, {{0, B(1)}});
  Pin(4317, MsgLPI{Q(1), D(1)}, 12, {{0, Q(1)}, {8, D(1)}});
  // The text has no fixed width here. Its length, 5, stands at 32 and its bytes follow at 36,
  // which makes 41; a longer text makes a longer body.
  Pin(4112, MsgLOG{.text = "hello"}, 41, {{0, "MobileLog"}, {32, 5}, {36, "hello"}});
  Pin(5379, MsgLTM{D(1)}, 4, {{0, D(1)}});
  Pin(5382, MsgVER{W(1)}, 6, {{4, W(1)}});
  Pin(5387, MsgMCI{{W(1), W(2), W(3), W(4)}, "1:50", 2}, 91,
      {{21, W(1)}, {25, W(2)}, {29, W(3)}, {33, W(4)}, {37, "1:50"}, {87, "\2"}});
  Pin(5380, MsgAFF{.text = "news"}, 36, {{0, 8}, {28, 4}, {32, "news"}});
}

TEST(Records, Catalogues) {
  // The 24 bytes before the first row hold the counts and sizes of several lists. An address row
  // takes 110 bytes, so the room row starts at 24 + 110 = 134.
  constexpr int kAddress = 24, kRoom = kAddress + 110, kRow = 8;
  Pin(4097,
      MsgTYP{{{"login", D(1), B(1), true}},
             {{"room", "host", B(2), B(3), D(2), D(3), D(4), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}}},
      kRoom + 288,
      {{0, 1},
       {8, 76},
       {12, 1},
       {16, 288},
       {kAddress + 20, "login"},
       {kAddress + 84, D(1)},
       {kAddress + 108, B(1)},
       {kAddress + 109, true},
       {kRoom, "room"},
       {kRoom + 44, "host"},
       {kRoom + 77, B(2)},
       {kRoom + 78, B(3)},
       {kRoom + 80, D(2)},
       {kRoom + 84, D(3)},
       {kRoom + 92, D(4)},
       {kRoom + 276, true},
       {kRoom + 287, true}});
  // Row offsets are written as kRow plus the place inside the row, so they can be compared with
  // the record without subtracting the 8-byte list head.
  Pin(4144, MsgSVE{{{"room", B(1), "table=2"}}}, kRow + 136,
      {{0, 1}, {4, 136}, {kRow, "room"}, {kRow + 32, B(1)}, {kRow + 36, "table=2"}});
  // The request and its answer share the id 4158, so the id alone does not tell which of the two
  // layouts a body has. 4270 below works the same way.
  Pin(4158, MsgPTIRequest{}, 0);
  // Fields follow one another without alignment: D(4) takes 249 to 252 and W(1) starts at 253.
  // Padding put in by a compiler would shift what follows.
  Pin(4158,
      MsgPTI{
          {{D(1), "", "", D(2), D(3), B(1), D(4), W(1), W(2), B(2), D(5), D(6), D(7), W(3), D(8), W(4), D(9), B(3)}}},
      kRow + 295,
      {{0, 1},
       {4, 295},
       {kRow, D(1)},
       {kRow + 228, D(2)},
       {kRow + 232, D(3)},
       {kRow + 236, B(1)},
       {kRow + 249, D(4)},
       {kRow + 253, W(1)},
       {kRow + 265, W(2)},
       {kRow + 267, B(2)},
       {kRow + 268, D(5)},
       {kRow + 272, D(6)},
       {kRow + 276, D(7)},
       {kRow + 280, W(3)},
       {kRow + 282, D(8)},
       {kRow + 286, W(4)},
       {kRow + 288, D(9)},
       {kRow + 292, B(3)}});
  Pin(4270, MsgPCIRequest{}, 0);
  Pin(4270, MsgPCI{{{B(1), B(2), W(1), W(2), W(3), "1,2,3", "4,5,6"}}}, kRow + 266,
      {{0, 1},
       {4, 266},
       {kRow, B(1)},
       {kRow + 1, B(2)},
       {kRow + 66, W(1)},
       {kRow + 132, W(2)},
       {kRow + 134, W(3)},
       {kRow + 136, "1,2,3"},
       {kRow + 200, "4,5,6"}});
  Pin(4291, MsgQDC{{Q(1)}}, 20, {{0, Q(1)}, {8, "mkq"}});
  // The row's first 8 bytes are not listed and must be zero. The last field ends at 35 + 2 = 37,
  // one byte short of the row size of 38.
  Pin(4292, MsgRDC{{{W(1), D(1), W(2), Q(1), Q(2), B(1), W(3), W(4)}}}, kRow + 38,
      {{0, 1},
       {4, 38},
       {kRow + 8, W(1)},
       {kRow + 10, D(1)},
       {kRow + 14, W(2)},
       {kRow + 16, Q(1)},
       {kRow + 24, Q(2)},
       {kRow + 32, B(1)},
       {kRow + 33, W(3)},
       {kRow + 35, W(4)}});
  Pin(4312, MsgMAI{{{W(1), D(1), D(2), B(1), D(3), B(2)}}}, kRow + 226,
      {{0, 1},
       {4, 226},
       {kRow + 12, W(1)},
       {kRow + 210, D(1)},
       {kRow + 214, D(2)},
       {kRow + 218, B(1)},
       {kRow + 221, D(3)},
       {kRow + 225, B(2)}});
}

TEST(Records, Player) {
  // A head with a user id is 20 bytes long: the id at 0, "mkq" at 8, the next field at 20. With a
  // name in place of the id, as in 4157 below, "mkq" moves to 16 and the next field to 28.
  Pin(4117, MsgUGQ{{Q(1)}, D(1)}, 24, {{0, Q(1)}, {8, "mkq"}, {20, D(1)}});
  Pin(4118, MsgUGI{{Q(1), D(1), D(2), Q(2), D(3), D(4)}}, 4 + 104,
      {{0, 104}, {4 + 20, Q(1)}, {4 + 68, D(1)}, {4 + 72, D(2)}, {4 + 88, Q(2)}, {4 + 96, D(3)}, {4 + 100, D(4)}});
  Pin(4222, MsgGME{{D(1), B(1), D(2), D(3), D(4), D(5), B(2), D(6), B(3), W(1), W(2), true, Q(1), W(3)}}, 4 + 139,
      {{0, 139},
       {4 + 8, D(1)},
       {4 + 57, B(1)},
       {4 + 86, D(2)},
       {4 + 90, D(3)},
       {4 + 94, D(4)},
       {4 + 98, D(5)},
       {4 + 103, B(2)},
       {4 + 104, D(6)},
       {4 + 116, B(3)},
       {4 + 120, W(1)},
       {4 + 124, W(2)},
       {4 + 128, true},
       {4 + 129, Q(1)},
       {4 + 137, W(3)}});
  Pin(4233, MsgQPA{{Q(1)}}, 20, {{0, Q(1)}, {8, "mkq"}});
  Pin(4234, MsgRPA{Q(1), {{D(1), D(2), Q(2), D(3), D(4), true}}}, 16 + 31,
      {{0, Q(1)}, {8, 1}, {12, 31}, {16, D(1)}, {20, D(2)}, {24, Q(2)}, {32, D(3)}, {36, D(4)}, {40, true}});
  Pin(6400, MsgPCH{}, 24);
  Pin(4121, MsgQMG{Q(1)}, 9, {{0, Q(1)}});
  // This list has a count but no row size, so its row starts at 4 and not at 8.
  Pin(4122, MsgRMG{{{"room", B(1)}}}, 4 + 292, {{0, 1}, {4, "room"}, {4 + 288, B(1)}});
  Pin(4308, MsgGUCG{Q(1)}, 8, {{0, Q(1)}});
  // Both 2s are expected, the number of entries and the bytes in one entry: 16 + 2 * 2 = 20.
  Pin(4309, MsgRUCG{{W(1), W(2)}}, 20, {{8, 2}, {12, 2}, {16, W(1)}, {18, W(2)}});
  Pin(4157, MsgUPL{{"Ann"}, D(1), D(2), "luck"}, 291, {{0, "Ann"}, {16, "mkq"}, {28, D(1)}, {32, D(2)}, {36, "luck"}});
  Pin(4313, MsgSPS{{Q(1)}, D(1), B(1)}, 25, {{0, Q(1)}, {8, "mkq"}, {20, D(1)}, {24, B(1)}});
  Pin(4253, MsgTST{.userId = Q(1), .refusesStrangers = true}, 11, {{0, Q(1)}, {8, true}, {10, true}});
  Pin(4160, MsgGSI{{"Ann"}, "1,2,3"}, 283, {{0, "Ann"}, {16, "mkq"}, {28, "1,2,3"}});
  Pin(4161, MsgGSU{}, 283, {{16, "mkq"}});
  Pin(4212, MsgMUM{D(1), "1,2"}, 1052, {{24, D(1)}, {28, "1,2"}});
}

TEST(Records, Store) {
  // kProp takes 8 bytes wherever it stands, with its parts at 0, 2 and 4. Here it starts at 28, so
  // they land at 28, 30 and 32; in the next message it starts at 20.
  Pin(4159, MsgBPT{{"Ann"}, kProp}, 36, {{0, "Ann"}, {16, "mkq"}, {28, W(1)}, {30, true}, {32, D(1)}});
  Pin(4189, MsgBPD{{Q(1)}, kProp}, 28, {{0, Q(1)}, {8, "mkq"}, {20, W(1)}, {22, true}, {24, D(1)}});
  Pin(4192, MsgRPT{kProp}, 24, {{16, W(1)}, {18, true}, {20, D(1)}});
  Pin(4190, MsgRPD{kProp}, 16, {{8, W(1)}, {10, true}, {12, D(1)}});
  Pin(4271, MsgSPC{Q(1), kProp, D(2)}, 20, {{0, Q(1)}, {8, W(1)}, {10, true}, {12, D(1)}, {16, D(2)}});
  Pin(4293, MsgDCP{Q(1), W(1), W(2)}, 20, {{0, Q(1)}, {8, W(1)}, {10, W(2)}});
  Pin(4306, MsgUGC{{Q(1)}, W(1), 1, D(1)}, 28, {{0, Q(1)}, {8, "mkq"}, {20, W(1)}, {22, true}, {24, D(1)}});
  // Even an empty message is not all zeros: "mkq" at 8 and the 1 at 22 are defaults of the record.
  Pin(4307, MsgADC{}, 28, {{8, "mkq"}, {22, true}});
  Pin(4305, MsgCOP{Q(1), W(1), W(2)}, 21, {{0, Q(1)}, {8, W(1)}, {10, W(2)}, {20, true}});
  Pin(4215, MsgLDO{{Q(1)}, D(1), MiniGameKind::Claw}, 26, {{0, Q(1)}, {8, "mkq"}, {20, D(1)}, {24, "\2"}});
  Pin(4208, MsgDOR{Q(1), D(1), {{D(2), D(3)}}}, 28, {{0, Q(1)}, {8, D(1)}, {16, 1}, {20, D(2)}, {24, D(3)}});
}

TEST(Records, Friends) {
  constexpr int kRow = 8;
  const UserCard card{Q(1), "Ann", kPortrait, Q(2), Q(3), D(1), D(2), D(3)};
  // The outfit appears in two kinds of row and keeps its inner spacing. Its text is at 336 in one
  // and 283 in the other, and its later bytes are likewise 53 apart.
  const UserOutfit outfit{"gb", B(3), B(4), B(5), B(6)};
  // Only the name is passed in. The 1 and the 500 are the record's own defaults, so changing them
  // changes what is sent.
  Pin(4186, MsgFLT{{"Ann"}}, 36, {{0, "Ann"}, {16, "mkq"}, {28, 1}, {32, 500}});
  Pin(4187, MsgFIN{{{card, B(7), outfit, Q(4)}}}, kRow + 369,
      {{0, 1},
       {4, 369},
       {kRow, Q(1)},
       {kRow + 8, "Ann"},
       {kRow + 24, B(1)},
       {kRow + 26, B(2)},
       {kRow + 27, Q(2)},
       {kRow + 35, Q(3)},
       {kRow + 255, D(1)},
       {kRow + 259, D(2)},
       {kRow + 263, D(3)},
       {kRow + 275, B(7)},
       {kRow + 336, "gb"},
       {kRow + 353, B(3)},
       {kRow + 354, B(4)},
       {kRow + 355, B(5)},
       {kRow + 357, B(6)},
       {kRow + 359, Q(4)}});
  Pin(4184, MsgFSE{"Ann", "Bo"}, 46, {{0, "Ann"}, {16, "Bo"}, {32, "\xFE\xFF"}, {34, "mkq"}});
  Pin(4185, MsgFSI{{{{Q(1)}, outfit}}}, kRow + 307,
      {{0, 1},
       {4, 307},
       {kRow, Q(1)},
       {kRow + 283, "gb"},
       {kRow + 300, B(3)},
       {kRow + 301, B(4)},
       {kRow + 302, B(5)},
       {kRow + 304, B(6)}});
  Pin(4226, MsgFAT{"Ann", "Bob", Q(1), Q(2)}, 56, {{0, "Ann"}, {16, "Bob"}, {32, Q(1)}, {40, Q(2)}});
  Pin(4178, MsgFDL{"Ann", "Bob"}, 40, {{0, "Ann"}, {16, "Bob"}});
  // Each text takes 50 bytes whatever its length: the first at 12, the second at 62, the end at
  // 112.
  Pin(4254, MsgFBF{Q(1), {"one", "two"}}, 112, {{0, Q(1)}, {8, 2}, {12, "one"}, {62, "two"}});
  Pin(4255, MsgRFB{{{"one", Q(1), "Bob"}}}, 16 + 74,
      {{8, 1}, {12, 74}, {16, "one"}, {16 + 50, Q(1)}, {16 + 58, "Bob"}});
}

TEST(Records, Challenges) {
  const Challenge names{"Ann", "Bob", "room"};
  Pin(4179, MsgFFA{names, Q(1), Q(2), Q(3)}, 76,
      {{0, "Ann"}, {16, "Bob"}, {32, "room"}, {52, Q(1)}, {60, Q(2)}, {68, Q(3)}});
  Pin(4196, MsgFFD{Q(1), Q(2), "room", D(1)}, 40, {{0, Q(1)}, {8, Q(2)}, {16, "room"}, {36, D(1)}});
  // This message and the next have the same size but the opposite order after the names: here
  // eight bytes and then four, there four and then eight.
  Pin(4180, MsgFFM{names, Q(1), D(1)}, 64, {{0, "Ann"}, {16, "Bob"}, {32, "room"}, {52, Q(1)}, {60, D(1)}});
  Pin(4188, MsgFFS{names, D(1), Q(1)}, 64, {{0, "Ann"}, {16, "Bob"}, {32, "room"}, {52, D(1)}, {56, Q(1)}});
  Pin(4193, MsgQUM{Q(1)}, 28, {{0, Q(1)}, {8, "mkq"}});
  Pin(4194, MsgRUM{.userId = Q(1), .room = "room"}, 40, {{0, Q(1)}, {8, "mkq"}, {20, "room"}});
}

TEST(Records, Ranks) {
  const RankMkqCoinsWeek row{W(1), Q(1), "Ann", kPortrait, Q(2), Q(3), "gb"};
  Pin(4318, MsgGCW{}, 20, {{8, "mkq"}});
  // Five rows of 50 bytes follow the 164-byte head. The counts at 152 and 156 cover only the two
  // lists, 1 + 2 rows; the two single rows come last, at 314 and 364, and are not counted.
  Pin(4319,
      MsgRCW{D(1), D(2), {{{D(3)}}}, {{{D(4), D(5)}, {0, D(6)}, {0, D(7)}}}, {{row}, {{W(2)}, {W(3)}}, {W(4)}, {W(5)}}},
      164 + 5 * 50,
      {{0, D(1)},   {4, D(2)},   {8, D(3)},   {80, D(4)},  {84, D(5)},   {92, D(6)},  {100, D(7)}, {152, 1},
       {156, 2},    {160, 50},   {164, W(1)}, {166, Q(1)}, {174, "Ann"}, {190, B(1)}, {192, B(2)}, {193, Q(2)},
       {201, Q(3)}, {209, "gb"}, {214, W(2)}, {264, W(3)}, {314, W(4)},  {364, W(5)}});
  Pin(4320, MsgGCH{}, 20, {{8, "mkq"}});
  // A row here is the 50-byte row with a pair of numbers behind it, 58 bytes in all. The second
  // list is empty, so its count stays zero and the two single rows follow the first list directly,
  // at 74 and 132.
  Pin(4321, MsgRCH{D(1), {{{{W(1)}, {D(2), D(3)}}}, {}, {{W(2)}}, {{W(3)}}}}, 16 + 3 * 58,
      {{0, D(1)}, {4, 1}, {12, 58}, {16, W(1)}, {66, D(2)}, {70, D(3)}, {74, W(2)}, {132, W(3)}});
  Pin(4322, MsgGCA{Q(1)}, 8, {{0, Q(1)}});
  Pin(4323, MsgRCA{Q(1), W(1), {D(1), D(2)}, W(2), {D(3), D(4)}}, 28,
      {{0, Q(1)}, {8, W(1)}, {10, D(1)}, {14, D(2)}, {18, W(2)}, {20, D(3)}, {24, D(4)}});
}

enum Verdict { kUsable, kIgnored, kTruncated };

// Reduces a decoding to one verdict. A record wins over the truncated flag, and kIgnored means the
// body was long enough but gave no record.
template <class Message>
Verdict Judge(std::size_t size, std::initializer_list<At> fields) {
  const auto decoded = DecodeBody<Message>(Body(size, fields));
  return decoded.record ? kUsable : decoded.truncated ? kTruncated : kIgnored;
}

TEST(Reading, TellsAnUnusableRecordFromATruncatedOne) {
  // A row of 37 bytes is one short of the 38 this record needs. The next line drops one byte of
  // the body as well, and then truncation is what gets reported.
  EXPECT_EQ(Judge<MsgRDC>(8 + 37, {{0, 1}, {4, 37}}), kIgnored);
  EXPECT_EQ(Judge<MsgRDC>(8 + 36, {{0, 1}, {4, 37}}), kTruncated);
  // 0x10000 rows of 0x10000 bytes need 2^32 bytes. A product kept in 32 bits would wrap to 0 and
  // make the 8-byte body look complete.
  EXPECT_EQ(Judge<MsgRDC>(8, {{0, 0x10000}, {4, 0x10000}}), kTruncated) << "the product is 0 in 32 bits";
  // All counts are zero, yet the room size of 287, one less than 288, is enough to make the record
  // unusable.
  EXPECT_EQ(Judge<MsgTYP>(24, {{8, 76}, {16, 287}}), kIgnored);
  EXPECT_EQ(Judge<MsgTYP>(24 + 80 + 348, {{4, 1}, {8, 80}, {16, 288}, {20, 1}}), kUsable);
  EXPECT_EQ(Judge<MsgTYP>(24 + 80 + 347, {{4, 1}, {8, 80}, {16, 288}, {20, 1}}), kTruncated);
  EXPECT_EQ(Judge<MsgUIF>(4 + 200, {{0, 90}}), kIgnored);
  // Rows of size 0 need no bytes, so the length check alone would let four billion entries
  // through.
  EXPECT_EQ(Judge<MsgRPA>(16, {{8, 0xFFFFFFFF}}), kIgnored) << "a count of empty records";
}

TEST(Reading, StepsOverLongerRecordsAndFillsShortBagEntries) {
  // Rows are 40 bytes where 38 are known, so the second starts at 8 + 40. A decoder stepping by 38
  // would look for its offerId two bytes early and read zero.
  const auto offers = DecodeBody<MsgRDC>(Body(8 + 2 * 40, {{0, 2}, {4, 40}, {8 + 40 + 8, W(1)}})).record.value();
  EXPECT_EQ(offers.records.at(1).offerId, W(1));
  // Bag entries may be shorter than the 31 bytes written above. Here each has 8, enough for two
  // numbers, and the other members keep their defaults.
  const auto bag =
      DecodeBody<MsgRPA>(Body(16 + 2 * 8, {{8, 2}, {12, 8}, {16, 71}, {20, 1}, {24, 403}, {28, 9}})).record.value();
  EXPECT_EQ(bag.items, (std::vector<UserItemInfo>{{71, 1}, {403, 9}}));
}

TEST(TextField, IsReadWithinItsBytesAndCutBetweenCharacters) {
  // Text read from a message may fill its whole field with no closing zero, so all four bytes
  // count. Text built from a string keeps one byte back, as the next line shows.
  EXPECT_EQ(wire::Read<Text<4>>(wire::AsBytes("abcdef"))->View(), "abcd");
  EXPECT_EQ(Text<4>("abcdef").View(), "abc");
  // These characters take two bytes each. Three bytes are free, so the second character would be
  // cut in half and is dropped whole.
  EXPECT_EQ(Text<4>("\xD7\xC0\xC7\xF2").View(), "\xD7\xC0");
  EXPECT_EQ(Text<4>("a\x81\x40\xC7\xF2").View(), "a\x81\x40");
}

}  // namespace
}  // namespace test
