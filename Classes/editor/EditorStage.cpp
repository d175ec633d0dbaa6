/*
 * Works on the data of one editor stage, apart from any screen: it makes a blank stage, keeps the
 * effects pointing at the right balls, and hands out ids. Renumbered balls arrive as text, which
 * is parsed piece by piece and applied to the events in place. Switches, effects and stars share
 * one set of ids, so a new id is checked against all three.
 */
#include "editor/EditorStage.h"

#include <algorithm>
#include <charconv>

namespace editor {
namespace {

// Takes the number off the front of `text`; on failure both arguments stay as they were.
bool ReadNumber(std::string_view& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// "old-new", and nothing after it.
bool ReadPair(std::string_view piece, int& from, int& to) {
  if (!ReadNumber(piece, from) || piece.empty() || piece.front() != '-') return false;
  piece.remove_prefix(1);
  return ReadNumber(piece, to) && piece.empty();
}

}  // namespace

TargetBallInfo NewStage(const std::string& name) {
  TargetBallInfo stage{.name = name};
  for (std::size_t slot = 0; slot < stage.stars.size(); ++slot) {
    stage.stars[slot] = {.name = static_cast<std::int32_t>(slot) + 1, .radius = 15, .pos = {0, 1}};
    // Switched to moving, it starts as a line of half period 1.
    stage.stars[slot].track = {.halfPeriod = 1, .line = {{0, 1}, {0, 1}}};
  }
  return stage;
}

void RenumberEffects(std::vector<MapPuzzleEvent>& events, std::string_view moves) {
  while (!moves.empty()) {
    const std::size_t end = moves.find(';');
    const std::string_view piece = moves.substr(0, end);
    moves = end == std::string_view::npos ? std::string_view{} : moves.substr(end + 1);
    int from = 0;
    int to = 0;
    if (!ReadPair(piece, from, to)) continue;
    // Each pair sees the result of the one before, so their order counts: "5-4;6-5;" takes an
    // effect on 6 to 5, while "6-5;5-4;" takes it on to 4.
    for (MapPuzzleEvent& event : events) {
      for (MapPuzzleSwitchResult& effect : event.results) {
        if (effect.index == from) effect.index = to;
      }
    }
  }
}

void DropEffectsOf(std::vector<MapPuzzleEvent>& events, int ball) {
  for (MapPuzzleEvent& event : events) {
    std::erase_if(event.results, [ball](const MapPuzzleSwitchResult& effect) { return effect.index == ball; });
  }
}

bool IsIdTaken(const TargetBallInfo& stage, std::int32_t id) {
  for (const MapPuzzleEvent& event : stage.events) {
    if (std::ranges::any_of(event.switches, [id](const MapPuzzleSwitch& item) { return item.name == id; })) return true;
    if (std::ranges::any_of(event.results, [id](const MapPuzzleSwitchResult& item) { return item.name == id; }))
      return true;
  }
  return std::ranges::any_of(stage.stars, [id](const MapPuzzleStar& star) { return star.name == id; });
}

std::int32_t NextFreeId(const TargetBallInfo& stage, std::int32_t& counter) {
  // Steps before it tests, so the counter's present value is not handed out again, even if its
  // owner is gone.
  do {
    ++counter;
  } while (IsIdTaken(stage, counter));
  return counter;
}

}  // namespace editor
