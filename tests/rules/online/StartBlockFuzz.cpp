/*
 * Feeds damaged start blocks to a peer of each game, first a real block edited by the input and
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
  server.SetCueTable({2, 2, {1024, 2048, 512}});
  const wire::Bytes balls = rules::PackBalls(peer.Table());
  // A refused block must leave the balls as they were; an accepted one only has to be playable
  // afterwards.
  Require(peer.RestoreGame(Edited(server.PackageGame(), input)) || rules::PackBalls(peer.Table()) == balls);
  PlayOn<Game>(peer);
  peer.RestoreGame(input);
}

}  // namespace
}  // namespace test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::Feed<test::EightBall>({data, size});
  test::Feed<test::Snooker>({data, size});
  return 0;
}
