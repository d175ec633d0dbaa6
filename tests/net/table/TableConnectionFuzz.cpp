// Messages for a table connection, after a byte that picks the room and whether the player watches.
#include "tests/net/table/FuzzInput.h"

using enum MPMSG::MsgId;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // FeedAll picks by position, modulo the 20 entries: byte 25 gives entry 5, GAM. A changed order
  // gives stored inputs another meaning.
  static constexpr std::array kIds = {UIF, ERR, RLA, RPA, AFF, GAM, GST, GDF, GAT, RUL,
                                      MIL, LGS, CHT, CHE, SSY, AGG, RER, MCT, MIR, TableValue};
  static constexpr const char* kRooms[] = {"pool", "snooker", "knockout"};
  test::IsolateForFuzzing();
  wire::Reader input({data, size});
  const int choice = input.Read<std::uint8_t>().value_or(0);

  // Declared before the table, which holds its address, so it is destroyed after it.
  test::NotingDesk desk;
  const auto table = engine::Create<test::Tapped<GameSocket>>();
  // For 5 this is the knockout room, as 5 % 3 = 2, and watched, as 5 & 4 is not 0.
  table->ConnectGame({kRooms[choice % 3], choice & 4 ? ServerSocketType::Watch : ServerSocketType::Normal});
  table->OnConnect();
  table->SetDeskLayer(&desk);
  table->Receive(MPMSG::MsgUIF{{.userId = 1}});
  table->Receive(MPMSG::MsgGST{1, {{.userId = 1, .seat = 0}, {.userId = 2, .seat = 1}}});
  test::FeedAll(*table, kIds, input);
  return 0;
}
