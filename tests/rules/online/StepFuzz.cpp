/*
 * Plays a stream of fuzzed steps on one game of each kind, skipping packages that do not parse and
 * running the table on after each shot step.
 */
#include "Fuzzing.h"

namespace test {
namespace {

// Runs of a seat byte, a length byte and a step package.
template <class Game>
void Feed(wire::ByteView input) {
  typename Game::Client game;
  Rack<Game>(game, 1);
  game.SetCueTable({3, 2, {1024, 1, 2, 3, 0xFFFFFFFF}});
  wire::Reader reader(input);
  while (const auto head = reader.Read<std::array<std::uint8_t, 2>>()) {
    typename Game::Holder step;
    if (!step.Create(reader.Take((*head)[1]).value_or(reader.Rest()))) continue;
    const std::uint64_t before = game.GetMagicNumber();
    const GameStepResult result = game.Step((*head)[0], *step.Get());
    // A refused step must leave the magic number alone. Placements, the point steps other than
    // Move, are exempt from that check.
    const bool placed = ShapeOf(step.Get()->kind) == rules::StepShape::Point && step.Get()->kind != Game::Kind::Move;
    Require(result != GameStepResult::Refused || placed || game.GetMagicNumber() == before);
    if (step.Get()->kind == Game::Kind::Shot) PlayOn<Game>(game);
  }
}

}  // namespace
}  // namespace test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::Feed<test::EightBall>({data, size});
  test::Feed<test::Snooker>({data, size});
  return 0;
}
