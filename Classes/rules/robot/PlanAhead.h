#pragma once

#include <functional>
#include <future>

#include "framework/codec/Wire.h"
#include "rules/robot/CHeroRobot.h"

namespace HERO_ZONE {

// A robot's plan made on another thread while the table scene waits, so that no frame pays for the search.
//
// The thread works on its own copies of the robot and of the table at rest, and draws lrand48's sequence from where
// it stood at the start on a state of its own. Finish hands over what an inline plan would have left: the actions,
// the cue and the cue ball in hand of the table, and lrand48's state after the draws.
class PlanAhead {
 public:
  using Plan = std::function<void(CHeroRobot& robot, CPoolBase& table)>;

  PlanAhead() = default;
  PlanAhead(const PlanAhead&) = delete;
  PlanAhead& operator=(const PlanAhead&) = delete;
  // Waits for the plans under way.
  ~PlanAhead();

  // False, with nothing started, when the table cannot be copied. `key` names what the plan was made for.
  bool Start(const CHeroRobot& robot, const CPoolBase& table, wire::Bytes key, Plan plan);
  bool IsStarted() const { return result_.valid(); }
  bool IsReady() const;
  // Waits for the plan. When it was made for `key`, the robot receives its actions, `table` its cue state and
  // lrand48 its state, and the result is true; otherwise nothing changes.
  bool Finish(CHeroRobot& robot, CPoolBase& table, const wire::Bytes& key);
  // Forgets the plan. Its thread is waited for by the next Cancel or Start, or by the destructor.
  void Cancel();

 private:
  struct Result {
    CHeroRobot robot;
    PoolTablePtr table;
    Dice::SystemState dice;
  };

  std::future<Result> result_;
  std::future<Result> retired_;
  wire::Bytes key_;
};

}  // namespace HERO_ZONE
