#pragma once

#include "rules/stage/puzzle/HeroPuzzleGame.h"

namespace HERO_ZONE {

// "New_puzzle": a puzzle with stars and switches. The stage score is the number of stars collected, so a won stage
// rates one more than that. The layout is read with StageFiles::ReadMapFile.
class CHeroNewPuzzleLogic final : public HeroPuzzleGame, private CHeroMechanismStarNotify {
 public:
  CHeroNewPuzzleLogic() { mechanisms_.SetStarNotify(this); }

  HeroLogicType GetLogicType() const override { return HeroLogicType::NewPuzzle; }

  // The receiver must outlive the logic, or be replaced.
  void SetNotify(CHeroMechanismNotify* notify) { mechanisms_.SetNotify(notify); }
  const CHeroMechanisms& Mechanisms() const { return mechanisms_; }
  bool IsVirualOnPool(int ball) const { return mechanisms_.IsVirtualOnPool(ball); }
  // Why the last stage was refused; empty for a fault that has no message.
  const std::string& GetLastErrorText() const { return lastError_; }

 private:
  bool OnIsFreeBall(bool) const override { return false; }
  bool OnLoadStarParam(const tinyxml2::XMLElement* stage) override;
  void OnSetPoolType() override;
  std::string ReadLayout(std::string_view path, std::string_view folder) const override;
  bool OnLoadExtras(const tinyxml2::XMLElement* stage) override;
  void OnShotJudged(const HeroBallList& pocketed) override;
  void EndGame() override;
  void AddStar() override;

  bool LoadMechanism(const tinyxml2::XMLElement* stage);
  bool CheckMechanism();
};

}  // namespace HERO_ZONE
