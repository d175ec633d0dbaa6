/*
 * Runs a plan on a second thread with copies of the robot and table, and merges the outcome back
 * when the key still matches.
 */
#include "rules/robot/PlanAhead.h"

#include <chrono>

namespace HERO_ZONE {

bool PlanAhead::Start(const CHeroRobot& robot, const CPoolBase& table, wire::Bytes key, Plan plan) {
  Cancel();
  PoolTablePtr copy = CopyPoolTable(table);
  if (!copy) return false;
  Result job{robot, std::move(copy), Dice::GetSystemState()};
  // Gives the thread its own sequence, so that lrand48's state stays put until Finish.
  job.robot.Finder().SetDice(Dice::SystemFrom(job.dice));
  key_ = std::move(key);
  result_ = std::async(std::launch::async, [job = std::move(job), plan = std::move(plan)]() mutable {
    plan(job.robot, *job.table);
    job.dice = job.robot.Finder().GetDice().End();
    return std::move(job);
  });
  return true;
}

bool PlanAhead::IsReady() const {
  // wait_for needs a valid future; a wait of zero merely polls.
  return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PlanAhead::Finish(CHeroRobot& robot, CPoolBase& table, const wire::Bytes& key) {
  if (!result_.valid()) return false;
  // get empties result_, so the plan is used up even when the key differs.
  Result done = result_.get();
  if (key != key_) return false;
  robot.TakeActions(done.robot);
  TakeBallsAndCue(table, *done.table);
  Dice::SetSystemState(done.dice);
  return true;
}

void PlanAhead::Cancel() {
  if (!result_.valid()) return;
  // There is one retired slot, so its older plan must end before it is reused.
  if (retired_.valid()) retired_.wait();
  retired_ = std::move(result_);
}

PlanAhead::~PlanAhead() {
  for (auto* plan : {&result_, &retired_}) {
    if (plan->valid()) plan->wait();
  }
}

}  // namespace HERO_ZONE
