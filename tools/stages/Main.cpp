// Writes the champion stages in the game's formats, and finds solutions to their puzzles. See docs/stages.md.

#include <fmt/core.h>

#include <cstdio>
#include <span>
#include <stdexcept>

#include "engine/io/FileIo.h"
#include "framework/stage/StageFiles.h"
#include "tools/stages/authoring/Card.h"
#include "tools/stages/authoring/LuaCatalogue.h"
#include "tools/stages/authoring/Solver.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    R"(usage: pelmora-stages write CARD.xml...   write the game's files into the current folder
       pelmora-stages solve CARD.xml...   solve the puzzles whose file in solutions/ is missing or no longer wins
)";

constexpr int kFewestTries = 100;
// Doubling from 100 gives 200, 400, 800, 1600 and 3200, so this last value is itself tried.
constexpr int kMostTries = 3200;

void Save(const fs::path& path, std::string_view bytes) {
  // A bare file name has an empty parent path; made absolute, it gets the current folder as its
  // parent.
  fs::create_directories(fs::absolute(path).parent_path());
  if (!engine::WriteFileAtomically(fs::absolute(path), bytes, engine::FileAccess::Everyone))
    throw std::runtime_error("cannot write " + path.string());
}

void Write(std::span<char*> sources) {
  stages::LuaCatalogue catalogue;
  for (const char* source : sources) {
    const stages::Card card(source);
    // Opened only to see that it can be: the result is dropped, and an exception here comes before
    // any file of this card is saved.
    for (const MapData& stage : card.Stages()) card.Open(stage);
    for (const auto& [path, bytes] : card.Files()) Save(path, bytes);
    catalogue.Add(card);
  }
  // Saved once, after all cards, so it holds just the cards named in this call.
  Save(stages::LuaCatalogue::kPath, catalogue.Text());
}

// Replays the stored solution first and leaves its file alone while it still wins. Otherwise the
// search starts with few tries and doubles them, so an easy puzzle ends early. When no round
// succeeds, the old file stays as it was.
void SolvePuzzle(HERO_ZONE::CHeroNewPuzzleLogic& puzzle, const fs::path& file) {
  stages::PlayFromStart(puzzle, stages::ParseSolution(engine::ReadWholeFile(file).value_or("")));
  if (stages::IsSolved(puzzle)) return;
  for (int tries = kFewestTries; tries <= kMostTries; tries *= 2) {
    if (const auto solution = stages::Solve(puzzle, tries)) {
      Save(file, stages::FormatSolution(*solution));
      fmt::print("{}: {} of {} cues, at {} tries a position\n", puzzle.Record().name, solution->size(),
                 puzzle.Data().totalCues, tries);
      return;
    }
  }
  throw std::runtime_error(puzzle.Record().name + ": found no way to win with every star");
}

void Solve(std::span<char*> sources) {
  for (const fs::path source : sources) {
    const stages::Card card(source);
    for (const MapData& stage : card.Stages()) {
      if (stage.mode != MapMode::NewPuzzle) continue;
      // For cards/a.xml and the map name 33_1 this is cards/solutions/33_1.txt.
      const fs::path file = source.parent_path() / "solutions" / (StageFiles::MapName(stage) + ".txt");
      // The opened logic is a temporary that lives until the end of this statement, so the
      // reference holds for the whole of SolvePuzzle.
      SolvePuzzle(dynamic_cast<HERO_ZONE::CHeroNewPuzzleLogic&>(*card.Open(stage)), file);
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  // A command without any card counts as no command and prints the usage.
  const std::string_view command = argc > 2 ? arguments[1] : "";
  if (command != "write" && command != "solve") {
    std::fputs(kUsage, stderr);
    return 2;
  }
  (command == "write" ? Write : Solve)(arguments.subspan(2));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelmora-stages: {}\n", error.what());
  return 1;
}
