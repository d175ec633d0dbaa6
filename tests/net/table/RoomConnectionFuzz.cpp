// Messages for a room connection, after a byte that picks the room and the way in.
#include "engine/scene/Scheduler.h"
#include "tests/net/table/FuzzInput.h"

using enum MPMSG::MsgId;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::array kIds = {UIF,         ERR, RER, RoomFlags,      RoomAccepted, PropsChanged,
                                      RoomEntered, MCE, MST, MatchUserCount, SeatResult};
  test::IsolateForFuzzing();
  wire::Reader input({data, size});
  const int choice = input.Read<std::uint8_t>().value_or(0);
  const std::string name = choice & 4 ? "knockout" : "pool";

  Rooms().ConnectServerSocket(name, static_cast<ServerSocketType>(choice & 3), 7);
  const engine::Ref<ServerSocket> room = Rooms().GetServerWithName(name);
  test::FeedAll(*room, kIds, input);
  for (int game = 0; game < AllMatchProgress::kGames; ++game) room->GetUserInfoWithLoc(game, game % 2, 0);

  // The registry deletes its connections from a timer.
  Rooms().DisConnectAllServer();
  for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) engine::RunDueTimers();
  return 0;
}
