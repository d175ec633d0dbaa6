#pragma once

#include <deque>
#include <utility>

#include "rules/robot/CHeroActionElem.h"
#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {

// Turns a robot's turn into a queue of actions that its owner plays out one at a time. A plan holds exactly one
// shot, at most one placement, and at most one pocket call, which stands first.
//
// Plans are made on the live table at rest. They change its cue settings and the place of a cue ball in hand.
class RobotPlanner {
 public:
  virtual ~RobotPlanner() = default;

  virtual ShotFinder& Finder() = 0;
  void SetAIParam(const CHeroAIParam& param) { Finder().SetAIParam(param); }
  // Plays at 40 to 50 percent power where that works too.
  void SetPrefer40(bool prefer) { prefer40_ = prefer; }

  // Copies the next action; false when there is none.
  bool GetFirst(CHeroActionElem& action) const;
  void PopFirst();
  void CleanAllActions() { actions_.clear(); }
  int ActionCount() const { return static_cast<int>(actions_.size()); }
  // Replaces the queue by the plan of another planner, which is left with none.
  void TakeActions(RobotPlanner& other) { actions_ = std::exchange(other.actions_, {}); }

 protected:
  // Where the pointer comes from.
  virtual HEROVECTOR3 PointerStart() = 0;
  virtual std::optional<tacticResult> FindShot(const ShotContext& shot, unsigned combo);

  // Whole turns. `specify`: the shot needs a pocket call.
  void PlanFromTable(CPoolBase& table, const HitParamSp& strike, int group, unsigned combo, bool specify);
  void PlanFromHand(CPoolBase& table, const HitParamSp& strike, int group, bool anywhere, bool specify);
  // The last resort of a turn from hand.
  virtual void CreatePlainActions(const ShotContext& shot, const CuePlacement& placement);

  void CreateMoveActions(const HEROVECTOR3& to);
  void CreatePlaceActions(const HEROVECTOR3& spot);
  void CreateFullPowerActions(CPoolBase& table, const HEROVECTOR3& aim);
  // False, with nothing queued, when the table refuses the shot and a random one is not allowed.
  bool CreateSpecifiedActions(CPoolBase& table, const tacticHitParam& hit, const HEROVECTOR3& aim, bool allowRandom);
  void CreateRandomActions(CPoolBase& table, float power);
  bool CreateTipActions(const ShotContext& shot, const CuePlacement& placement, bool specify);
  bool CreateAimerActions(const ShotContext& shot, unsigned combo, bool specify);

  void AddPoint(CHeroActionElem::Type type, const HEROVECTOR3& point);
  void AddShot(wire::Bytes record);
  void AddSpecifyAction(int pocket, int value);
  // A number that names no pocket calls a random one.
  void AddSpecifyActionEx(int pocket);
  void TryAddSpecifyAction(bool specify, int pocket);
  void TryAddRandomSpecifyAction(bool specify) { TryAddSpecifyAction(specify, kNone); }

  AimedShot RandomShot(CPoolBase& table, float power);
  float DrawPower();
  const Dice& GetDice() { return Finder().GetDice(); }
  const AIPoolParam& Pool() { return Finder().GetPoolParam(); }

 private:
  bool CreatePotActions(const ShotContext& shot, const tacticNodeLite& pot, bool specify);
  bool CreateGentleActions(const ShotContext& shot, const tacticResult& found, bool specify);
  float DrawGentlePower();

  std::deque<CHeroActionElem> actions_;
  bool prefer40_ = false;
};

}  // namespace HERO_ZONE
