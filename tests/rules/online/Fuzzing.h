#pragma once

#include <cstdlib>

#include "Games.h"

namespace test {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

// Whatever state the input has left, the game must bear being played on.
template <class Game>
void PlayOn(typename Game::Client& game) {
  constexpr int kSteps = 20;
  game.Table().SetAimerPos(1, 1);
  game.Table().SetHitPercent(1);
  game.Step(game.Status().whoIsTurn, {.kind = Game::Kind::Shot, .data = rules::PackShot(game.Table())});
  for (int step = 0; step < kSteps; ++step) game.Table().Next();
  game.ProcessStepOver();
  game.GetCurrentCueProp(game.Status().whoIsTurn);
}

// Valid records are too long for a fuzzer to find, so the input edits one: a length to cut it to, or 0, and then
// pairs of an offset and a byte. Odd offsets fall in its head.
inline wire::Bytes Edited(wire::Bytes record, wire::ByteView edits) {
  constexpr std::size_t kHead = 128;
  wire::Reader reader(edits);
  const std::size_t length = reader.Read<std::uint16_t>().value_or(0);
  while (const auto offset = reader.Read<std::uint16_t>())
    record[*offset / 2 % (*offset % 2 ? kHead : record.size())] = reader.Read<std::uint8_t>().value_or(0xFF);
  if (length != 0 && length < record.size()) record = wire::Bytes(record.begin(), record.begin() + length);
  return record;
}

}  // namespace test
