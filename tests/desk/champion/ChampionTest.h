#pragma once

#include <gmock/gmock.h>

#include "desk/champion/CpGameDesk.h"
#include "desk/ports/ChampionPorts.h"
#include "framework/core/Json.h"
#include "framework/stage/FolderStageSource.h"
#include "rules/robot/CHeroRobot.h"
#include "tests/support/desk/DeskTest.h"

namespace test {

// A champion desk on the shipped stages, with the real help windows. The test stands where the scripts are.
class ChampionTest : public TableTest, ChampionResultPort, ChampionHelpPort {
 protected:
  explicit ChampionTest(const DeskDevice& device = kWideDevice);
  ~ChampionTest() override;

  static std::string Description(const std::string& mapName);
  // Up to the help window, or the opening of a puzzle.
  void Open(const std::string& mapName);
  // Through help, opening and teaching bubbles to the first turn.
  void Start(const std::string& mapName);
  // Until the player may shoot, or a result or a roll-back offer has come. True for the first.
  bool AwaitTurn();
  // Plays what a good player would. Placing, calling and the power are real touches.
  void PlayWell();
  void ShootAt(engine::Vec2 point, float power);
  // Plays on until the next result.
  Json::Value PlayToResult();
  Json::Value AwaitResult();
  void ChooseFromMenu(std::string_view row);

  CpGameDesk& Desk() { return *CpGameDesk::Running(); }
  PoolBaseEx& Rules() { return Desk().Rules(); }
  std::string TextOf(std::string_view name);

  std::vector<Json::Value> results_;
  bool replayAllowed_ = true;
  bool aimsByTouch_ = false;

 private:
  void endChampionGame(const std::string& result) override { results_.push_back(json::Parse(result)); }
  bool replayChampionGame(const std::string&) override { return replayAllowed_; }
  void ShowNormalHelpLayer(Closed closed, bool boss) override;
  void ShowLightningHelp(Closed closed) override;
  void ShowEndLessHelp(Closed closed) override;
  void ShowPuzzleGuideLayer(int step, Closed closed) override;
  void ShowDecodeHelp() override;
  HERO_ZONE::PoolTurn Turn();
  void AimByTouch();

  FolderStageSource stages_{ResourcePath()};
  HERO_ZONE::CHeroRobot coach_;
};

}  // namespace test
