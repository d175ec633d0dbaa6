#pragma once

#include "rules/stage/logic/HeroScored.h"
#include "rules/stage/puzzle/HeroPuzzleGame.h"

namespace HERO_ZONE {

// What this mode adds to CHeroNewPuzzleData.
struct CHeroPuzzleData {
  std::uint32_t bonusPerCue = 500;
};

// What this mode adds to HeroPuzzleProgress.
struct CHeroPuzzleStatus {
  HeroLuck luck;
  HeroPotCounts pots;
};

// Its mechanism states stay empty.
using CHeroPuzzleStorage = CHeroNewPuzzleStorage;

// "puzzle": a puzzle played for points, without mechanisms. Losing the cue ball is only a foul, but a failure ends the
// stage at once. The layout is a plain file below the folder given to Load.
class CHeroPuzzleLogic final : public HeroScored<HeroPuzzleGame> {
 public:
  HeroLogicType GetLogicType() const override { return HeroLogicType::Puzzle; }
  const CHeroPuzzleStatus& Scoring() const { return scoring_; }

 private:
  void OnResetStatus(bool full) override;
  bool OnIsFreeBall(bool anywhere) const override;
  bool IsScratchFatal() const override { return false; }
  std::string ReadLayout(std::string_view path, std::string_view folder) const override;
  bool OnLoadExtras(const tinyxml2::XMLElement* stage) override;
  void OnShotJudged(const HeroBallList& pocketed) override;
  void OnNextShot() override;
  void EndGame() override;

  void AddScore(std::uint64_t points);

  CHeroPuzzleData extras_;
  CHeroPuzzleStatus scoring_;
};

}  // namespace HERO_ZONE
