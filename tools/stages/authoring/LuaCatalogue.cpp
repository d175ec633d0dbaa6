/*
 * Builds the text of a Lua table, one entry per card with its stages nested inside. Add formats a
 * card at once and keeps only the text, so the card may be gone by the time Text joins the
 * entries.
 */
#include "tools/stages/authoring/LuaCatalogue.h"

#include <fmt/core.h>

#include "framework/stage/StageFiles.h"

namespace stages {
namespace {

// The prefix of the opponents' keys in the dictionary.
constexpr const char* kKeys = "KEY_CHAMPION";  // not a resource

// The fields depend on the mode, so a reader of the table must look at mode first.
std::string Goal(const MapData& stage) {
  switch (stage.mode) {
    case MapMode::NewPuzzle:
      return fmt::format("cues = {}, targets = {}", stage.total_cue, stage.target_ball);
    case MapMode::Lightning:
      return fmt::format("passScore = {}, seconds = {}", stage.pass_score, stage.total_time);
    case MapMode::Endless:
      return fmt::format("passScore = {}, lives = {}", stage.pass_score, stage.life);
    default:
      return fmt::format("rounds = {}, roundsToWin = {}", stage.total_round, stage.win_round);
  }
}

// Doubled braces print as single ones, and the bool prints as true or false, which Lua reads
// directly. Map name 25_2 gives the key KEY_CHAMPION_STAGE_25_2.
std::string StageEntry(const MapData& stage) {
  return fmt::format(R"(      {{mapName = "{0}", level = {1}, nameKey = "{2}_STAGE_{0}", mode = "{3}", boss = {4},)"
                     "\n       {5}, star2 = {6}, star3 = {7}}},\n",
                     StageFiles::MapName(stage), stage.lvId, kKeys, StageFiles::ModeName(stage.mode),
                     stage.total_round > 1, Goal(stage), stage.star2, stage.star3);
}

}  // namespace

void LuaCatalogue::Add(const Card& card) {
  std::string stageEntries;
  for (const MapData& stage : card.Stages()) stageEntries += StageEntry(stage);
  // Adding the same id again replaces the entry. The stage text already ends in a line break, so
  // its closing brace follows directly.
  entries_[card.Id()] = fmt::format(R"(  {{
    id = {0}, frame = {1}, icon = {4},
    nameKey = "{2}_NAME_{0}", titleKey = "{2}_TITLE_{0}", storyKey = "{2}_STORY_{0}",
    stages = {{
{3}    }},
  }},
)",
                                    card.Id(), card.Frame(), kKeys, stageEntries, card.Icon());
}

std::string LuaCatalogue::Text() const {
  std::string text = "-- Written by pelmora-stages from assets/stages. See docs/stages.md.\nreturn {\n";
  for (const auto& [id, entry] : entries_) text += entry;
  // Lua accepts the comma after the last entry, and without cards this is still a valid empty
  // table.
  return text + "}\n";
}

}  // namespace stages
