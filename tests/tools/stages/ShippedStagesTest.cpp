/*
 * Checks the baked stages and the authoring tools by playing them. ShippedStages collects the map
 * lists before each test, and each stage is opened from its file into a game logic of its own.
 * Puzzles are replayed from the solution texts in the source tree, while test::Expert plays the
 * Lightning and Endless stages. CardSource instead writes a small card into a temporary folder and
 * takes it through Card, the solver and the text form of a solution.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "framework/stage/StageFiles.h"
#include "tests/support/stage/StageRig.h"
#include "tools/stages/authoring/Card.h"
#include "tools/stages/authoring/LuaCatalogue.h"
#include "tools/stages/authoring/Solver.h"

namespace stages {
namespace {

using namespace HERO_ZONE;
using testing::HasSubstr;

// An unreadable file becomes an empty text, so the caller's own expectation has to notice it.
std::string Text(const std::filesystem::path& path) { return engine::ReadWholeFile(path).value_or(""); }

Solution SolutionOf(const std::string& name) {
  return ParseSolution(Text(test::SourcePath("assets/stages/solutions/" + name + ".txt")));
}

// The baked stages, read as the game reads them.
class ShippedStages : public testing::Test {
 protected:
  void SetUp() override {
    // Both ends of the range are read. merge keeps the entry already there when a name comes
    // twice.
    for (std::uint32_t card = 25; card <= 127; ++card) stages_.merge(StageFiles::GetMapList(card));
    // Without this floor an empty list would let the loops over stages_ pass without checking
    // anything.
    ASSERT_GE(stages_.size(), 30U);
  }

  // Goes from file to playable logic: decodes the card's XML, creates the logic for the stage's
  // mode, gives it a table and loads the stage found by its map name. The XML document is gone on
  // return, so the logic must not rely on pointers into it.
  static std::unique_ptr<CHeroBaseLogic> Open(const MapData& stage) {
    tinyxml2::XMLDocument list;
    list.Parse(StageFiles::DecodeMapData(StageFiles::ReadMapFile(fmt::format("{}.xml", stage.celebrityId))).c_str());
    auto logic = HeroCreateLogic(StageFiles::ModeName(stage.mode));
    logic->AttachPoolBase(GetPoolBaseObject2());
    logic->Load(HeroFindStage(list, StageFiles::MapName(stage).c_str()), "");
    return logic;
  }

  // A member, so that it exists from before SetUp until after the test body, while StageFiles is
  // in use.
  FolderStageSource source_{test::ResourcePath()};
  std::map<std::string, MapData> stages_;
};

TEST_F(ShippedStages, AllLoadAndAreInTheCatalogueWithTheirNames) {
  const std::string catalogue = Text(test::ResourcePath() / LuaCatalogue::kPath);
  const std::string dictionary = Text(test::ResourcePath() / "String.bundle/Local_File.plist");
  for (const auto& [name, stage] : stages_) {
    EXPECT_TRUE(Open(stage)->NewGame(1)) << name;
    const std::string card = std::to_string(stage.celebrityId);
    for (const std::string& part : {"STAGE_" + name, "NAME_" + card, "TITLE_" + card, "STORY_" + card}) {
      const std::string key = "KEY_CHAMPION_" + part;  // not a resource
      // The quotes here and the angle brackets below make the match a whole key: STAGE_33_1 is not
      // found inside STAGE_33_10.
      EXPECT_NE(catalogue.find('"' + key + '"'), std::string::npos) << key;
      EXPECT_NE(dictionary.find('>' + key + '<'), std::string::npos) << key;
    }
  }
  EXPECT_EQ(stages_.at("33_1").mode, MapMode::NewPuzzle) << "the editor tests its work there";
}

TEST_F(ShippedStages, EveryPuzzleIsWonWithThreeStarsByItsSolution) {
  for (const auto& [name, stage] : stages_) {
    if (stage.mode != MapMode::NewPuzzle) continue;
    const auto puzzle = Open(stage);
    // Two unlike seeds, so that a solution which wins with only one of them fails.
    for (const unsigned seed : {1U, 987654321U}) {
      EXPECT_TRUE(PlayFromStart(*puzzle, SolutionOf(name), seed) && IsSolved(*puzzle))
          << name << ": see docs/stages.md";
    }
  }
}

TEST_F(ShippedStages, WildShotsThatAreTakenBackLeaveTheSolutionIntact) {
  constexpr int kFramesBeforeRest = 150;
  const Dice dice = Dice::Seeded(3);
  for (const auto& [name, stage] : stages_) {
    if (stage.mode != MapMode::NewPuzzle) continue;
    const auto puzzle = Open(stage);
    puzzle->NewGame(1);
    for (Shot shot : SolutionOf(name)) {
      // The exchange gives the wait to the wild shot and leaves 0 in the real one, so it is spent
      // once. Braces evaluate from left to right, which keeps the order of the two draws fixed.
      const Shot wild{std::exchange(shot.wait, 0), dice.Below(4000) - 2000, dice.Below(2000) - 1000, 90};
      Strike(*puzzle, wild);
      for (int frame = 0; frame < kFramesBeforeRest; ++frame) puzzle->RunNext();
      // Stops the test at once, since the later shots would start from a wrong position.
      ASSERT_TRUE(puzzle->Step(HeroCheckNode::Item(kPlayerSeat, HeroItemType::Rollback))) << name;
      Play(*puzzle, shot);
    }
    EXPECT_TRUE(IsSolved(*puzzle)) << name;
  }
}

TEST_F(ShippedStages, AGoodPlayerWithoutBonusesCanWinEverySoloStage) {
  constexpr int kThinkingFrames = 4 * 60;
  for (const auto& [name, stage] : stages_) {
    if (stage.mode != MapMode::Lightning && stage.mode != MapMode::Endless) continue;
    const auto logic = Open(stage);
    test::Expert expert;
    // Plays seeds 1 to 10 and stops at the first game that earns a star. The same expert goes
    // through all attempts at one stage.
    for (unsigned attempt = 1; attempt <= 10 && logic->GetStar() == 0; ++attempt) {
      logic->NewGame(attempt);
      expert.Finish(*logic, kThinkingFrames);
    }
    EXPECT_GT(logic->GetStar(), 0) << name;
  }
}

class CardSource : public testing::Test {
 protected:
  // Puts the given balls after a cue ball at 0,0 in a puzzle with three cues and three stars. Each
  // call writes the same card.xml, so a card has to be read before the next call.
  std::filesystem::path Write(const std::string& balls) {
    engine::WriteFileAtomically(folder_ / "card.xml", R"(<card id="40"><stage mode="new_puzzle"><method total_cue="3"/>
        <calc><star radius="14" pos="0,30"/><star radius="14" pos="0,60"/><star radius="14" pos="90,0"/></calc><show/>
        <balls><cue index="0" pos="0,0"/>)" + balls + "</balls></stage></card>");
    return folder_ / "card.xml";
  }

  test::TempFolder folder_;
};

TEST_F(CardSource, AFaultyLayoutIsNamed) {
  // The second case has no gap in its numbers and is still refused, with the enemy numbered before
  // the target. The third puts ball 1 only 10 from the cue ball.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<target index="2" pos="50,0"/>)", "number the balls"},
      {R"(<enemy index="1" pos="50,0"/><target index="2" pos="90,0"/>)", "number the balls"},
      {R"(<target index="1" pos="10,0"/>)", "ball 1 has no free place"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Card{Write(c.first)}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
  }
}

TEST_F(CardSource, TheSolverFindsShotsThatSurviveTheirText) {
  const Card card(Write(R"(<target index="1" pos="0,140"/>)"));
  const auto puzzle = card.Open(card.Stages().at(0));
  const auto solution = Solve(dynamic_cast<CHeroNewPuzzleLogic&>(*puzzle), 200);
  ASSERT_TRUE(solution);
  // The shots go through their text before they are played, so precision lost in FormatSolution
  // that spoils a shot fails here.
  EXPECT_TRUE(PlayFromStart(*puzzle, ParseSolution(FormatSolution(*solution))) && IsSolved(*puzzle));
}

}  // namespace
}  // namespace stages
