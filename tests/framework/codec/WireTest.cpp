/*
 * Writes and reads nested records and checks their exact bytes, then what a reader has left after
 * failed reads.
 */
#include <gtest/gtest.h>

#include "framework/codec/Wire.h"

namespace {

enum class Side : std::uint16_t { Left = 1, Right = 0x0102 };

struct Seat {
  Side side = Side::Left;
  bool ready = false;

  static constexpr void Fields(auto& io, auto& self) { io(self.side, self.ready); }
};

struct Table {
  std::int8_t turn = 0;
  std::array<Seat, 2> seats;
  float clock = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.turn, wire::Pad<2>, self.seats, self.clock); }
};
// One byte of turn, two of padding, two seats of three bytes each and four of clock make 13.
static_assert(wire::SizeOf<Table> == 13);

const wire::Bytes kTableBytes = {0xFE, 0, 0, 2, 1, 1, 1, 0, 0, 0, 0, 0x80, 0x3F};

TEST(Wire, RecordsArePackedLittleEndian) {
  EXPECT_EQ(wire::Write(Table{-2, {{{Side::Right, true}, {}}}, 1.0f}), kTableBytes);
  EXPECT_EQ(wire::Write(wire::Read<Table>(kTableBytes).value()), kTableBytes);
  EXPECT_FALSE(wire::Read<Table>(wire::ByteView(kTableBytes).first(12)));
}

TEST(Wire, AFailedReadConsumesNothing) {
  wire::Reader reader(kTableBytes);
  EXPECT_EQ(reader.Read<std::uint32_t>(), 0x020000FEu);
  // Nine bytes are left and a Table needs 13.
  EXPECT_FALSE(reader.Read<Table>());
  // Cut to 32 bits this length would be 0 and the call would succeed.
  EXPECT_FALSE(reader.Take(std::uint64_t{1} << 32));
  EXPECT_EQ(reader.Take(9)->size(), 9u);
  EXPECT_TRUE(reader.Rest().empty());
}

}  // namespace
