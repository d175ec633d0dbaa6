#pragma once

#include <tinyxml2.h>

#include <map>
#include <memory>

#include "framework/stage/FolderStageSource.h"
#include "framework/stage/MapData.h"
#include "rules/robot/CHeroRobot.h"
#include "rules/stage/normal/CHeroNormalLogic.h"
#include "rules/stage/record/HeroCheck.h"
#include "tests/support/Paths.h"

namespace test {

struct LayoutBall {
  int number = 0;
  VectorF2 position;  // view units
  bool fixed = false;
};

// A resource tree with one stage, named "s". A puzzle's "path" is "balls".
class StageFolder {
 public:
  // `children` are those of the stage element.
  void WriteStage(const std::string& mode, const std::string& children);
  void WriteLayout(const std::vector<LayoutBall>& balls);

  // Gives the logic a table, unless it has one, and loads the stage.
  bool Load(HERO_ZONE::CHeroBaseLogic& logic) const;
  std::string ListPath() const { return root_ / "mapData/list.xml"; }
  // What the checker makes of the record.
  int Check(const wire::Bytes& record) const;

 private:
  void Write(const char* name, std::string_view bytes);

  TempFolder root_;
  FolderStageSource source_{root_.Path()};
};

// Strikes towards `aim` and leaves the balls running. A cue ball in hand is first placed behind the head string.
bool Strike(HERO_ZONE::CHeroBaseLogic& logic, VectorF2 aim, float power, int seat = HERO_ZONE::kPlayerSeat);
// Steps frame by frame, as the table scene does, until the shot is judged.
HERO_ZONE::HeroRunResult RunShot(HERO_ZONE::CHeroBaseLogic& logic);
HERO_ZONE::HeroRunResult Shoot(HERO_ZONE::CHeroBaseLogic& logic, VectorF2 aim, float power,
                               int seat = HERO_ZONE::kPlayerSeat);
// A shot too soft to reach anything.
HERO_ZONE::HeroRunResult Tap(HERO_ZONE::CHeroBaseLogic& logic, int seat = HERO_ZONE::kPlayerSeat);
// Plays one of a robot's actions for `seat`, as the table scene does. False when the logic refuses its step.
bool ApplyAction(HERO_ZONE::CHeroBaseLogic& logic, const HERO_ZONE::CHeroActionElem& action, int seat);
// The stages of the baked resources, by name, while a FolderStageSource on them lives.
std::map<std::string, MapData> ShippedStages();
// A baked stage, loaded on a table of its own.
std::unique_ptr<HERO_ZONE::CHeroBaseLogic> OpenShippedStage(const MapData& stage);
// Lets the stage's own robot play one shot. Idle when a step of its is refused.
HERO_ZONE::HeroRunResult PlayRobotShot(HERO_ZONE::CHeroNormalLogic& logic);

// A player who hardly ever misses, and plays the same way every time.
class Expert {
 public:
  Expert();

  // Plans and strikes for the seat on turn, and leaves the balls running.
  bool Strike(HERO_ZONE::CHeroBaseLogic& logic);
  HERO_ZONE::HeroRunResult Shoot(HERO_ZONE::CHeroBaseLogic& logic);
  // Plays a solo stage to its end, taking `thinkingFrames` over each shot.
  void Finish(HERO_ZONE::CHeroBaseLogic& logic, int thinkingFrames = 0);

 private:
  HERO_ZONE::CHeroRobot robot_;
};

}  // namespace test
