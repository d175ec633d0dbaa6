/*
 * Feeds damaged status checks to a peer of each game, first a real one edited by the input and
 * then the raw input.
 */
#include "Fuzzing.h"

namespace test {
namespace {

template <class Game>
void Feed(wire::ByteView input) {
  typename Game::Client server, peer;
  Rack<Game>(server, 1);
  Rack<Game>(peer, 2);
  rules::SetCueBallInHand(server.Table(), false);
  const wire::Bytes balls = rules::PackBalls(peer.Table());
  const rules::StatusResult result = peer.SetStatus(Edited(server.PackageStatusCheck(), input), input.size() % 2 != 0);
  // Only Malformed promises untouched balls. The parity of the input's size picks the flag for
  // mending equipment.
  Require(result != rules::StatusResult::Malformed || rules::PackBalls(peer.Table()) == balls);
  PlayOn<Game>(peer);
  peer.SetStatus(input, true);
}

}  // namespace
}  // namespace test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::Feed<test::EightBall>({data, size});
  test::Feed<test::Snooker>({data, size});
  return 0;
}
