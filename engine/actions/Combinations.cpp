/*
 * Builds actions out of other actions: in a row, side by side, bent by a curve or without end. The
 * outer action keeps the time and drives its members only through Start and Apply, never through
 * their Step, so each combination works out its members' progress itself. Start must come before
 * Apply, as it sets the target and resets the run.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Members = std::vector<ActionRef>;

float TotalDuration(const Members& members) {
  float total = 0;
  for (const ActionRef& member : members) total += member->GetDuration();
  return total;
}

float LongestDuration(const Members& members) {
  float longest = 0;
  for (const ActionRef& member : members) longest = std::max(longest, member->GetDuration());
  return longest;
}

Members WithoutNulls(Members members) {
  std::erase_if(members, [](const ActionRef& member) { return !member; });
  return members;
}

// Brings a started member to `seconds` after its start. True when that is its end.
bool Advance(IntervalAction& member, float seconds, bool mustEnd) {
  // Chain and Group set `mustEnd` at progress 1, when rounding in the summed durations could still
  // leave a member short of its end.
  const bool ends = mustEnd || seconds + kTimeTolerance >= member.GetDuration();
  if (ends) {
    member.Apply(1);
  } else if (member.GetDuration() > 0) {
    member.Apply(seconds / member.GetDuration());
  }
  return ends;
}

// Runs its members one after another, `rounds` times over.
class Chain final : public IntervalAction {
 public:
  Chain(Members members, int rounds)
      : IntervalAction(TotalDuration(members) * static_cast<float>(rounds)),
        members_(std::move(members)),
        rounds_(rounds) {}

  void Apply(float progress) override {
    const double now = static_cast<double>(progress) * GetDuration();
    // One call may finish several members. With members of 1 s and 2 s, progress 0.5 means 1.5 s:
    // the first gets Apply(1), the second is started and gets 0.5 / 2 = 0.25. Without members the
    // limit is 0, so the modulo never divides by zero.
    while (cursor_.finished < members_.size() * static_cast<std::size_t>(rounds_)) {
      IntervalAction& member = *members_[cursor_.finished % members_.size()];
      // Started only when its turn comes, so it takes its starting values from where the member
      // before it left the target.
      if (!std::exchange(cursor_.memberStarted, true)) member.Start(GetTarget());
      if (!Advance(member, static_cast<float>(now - cursor_.memberBegin), progress == 1)) return;
      // Leaving out memberStarted sets it back to false, so the next member, or the same one in a
      // new round, is started afresh.
      cursor_ = {cursor_.finished + 1, cursor_.memberBegin + member.GetDuration()};
    }
  }

  ActionRef Reverse() const override {
    Members reversed;
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
      if (!reversed.emplace_back((*member)->Reverse())) return nullptr;
    }
    return Create<Chain>(std::move(reversed), rounds_);
  }

 private:
  struct Cursor {
    std::size_t finished = 0;
    double memberBegin = 0;
    bool memberStarted = false;
  };

  void OnStart() override { cursor_ = {}; }

  Members members_;
  int rounds_;
  Cursor cursor_;
};

class Group final : public IntervalAction {
 public:
  explicit Group(Members members) : IntervalAction(LongestDuration(members)), members_(std::move(members)) {}

  void Apply(float progress) override {
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (ended_[i]) continue;
      // The longest members follow an easing's overshoot, so they end only with the group.
      if (GetDuration() > 0 && members_[i]->GetDuration() == GetDuration()) {
        members_[i]->Apply(progress);
      } else {
        ended_[i] = Advance(*members_[i], progress * GetDuration(), progress == 1);
      }
    }
  }

  ActionRef Reverse() const override {
    Members reversed;
    for (const ActionRef& member : members_) {
      const ActionRef back = member->Reverse();
      if (!back) return nullptr;
      // In a 3 s group a 1 s member is done after 1 s, so its undoing has to wait 2 s to mirror
      // that.
      reversed.push_back(Sequence(Delay(GetDuration() - back->GetDuration()), back));
    }
    return Spawn(std::move(reversed));
  }

 private:
  void OnStart() override {
    ended_.assign(members_.size(), false);
    // All start before any is applied, so none takes its starting values from a target that
    // another has already moved.
    for (const ActionRef& member : members_) member->Start(GetTarget());
  }

  Members members_;
  std::vector<bool> ended_;
};

class Eased final : public IntervalAction {
 public:
  Eased(Easing easing, ActionRef inner)
      : IntervalAction(inner->GetDuration()), easing_(std::move(easing)), inner_(std::move(inner)) {}

  // The end bypasses the curve, whose rounding might miss 1. The input is clamped because an outer
  // easing may overshoot; the result is not.
  void Apply(float progress) override { inner_->Apply(progress == 1 ? 1 : easing_(std::clamp(progress, 0.0f, 1.0f))); }

  ActionRef Reverse() const override {
    // Turns the curve about its middle, so the way back retraces the way out: where t squared
    // stood at 0.5625 after three quarters, the reverse has undone 0.4375 after one quarter.
    return Ease([easing = easing_](float t) { return 1 - easing(1 - t); }, inner_->Reverse());
  }

 private:
  void OnStart() override { inner_->Start(GetTarget()); }

  Easing easing_;
  ActionRef inner_;
};

class Loop final : public Action {
 public:
  explicit Loop(ActionRef inner) : inner_(std::move(inner)) {}

  void Start(Node& target) override {
    target_ = &target;
    elapsed_ = 0;
    inner_->Start(target);
  }

  // At most one round ends in a frame. The time left over goes to the next, so a spin does not stutter.
  void Step(float seconds) override {
    elapsed_ += seconds;
    if (!Advance(*inner_, elapsed_, false)) return;
    const float duration = inner_->GetDuration();
    // With a round of 1 s, 1.25 s elapsed carries over 0.25 s, and 2.5 s carries over 0.5 s,
    // dropping the whole round between. Advance may end a round a little early, within the
    // tolerance, hence the max.
    elapsed_ = duration > 0 ? std::fmod(std::max(elapsed_ - duration, 0.0f), duration) : 0;
    inner_->Start(*target_);
    if (elapsed_ > kTimeTolerance && elapsed_ + kTimeTolerance < duration) inner_->Apply(elapsed_ / duration);
  }

  bool IsDone() const override { return false; }

 private:
  ActionRef inner_;
  Node* target_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace

ActionRef Sequence(std::vector<ActionRef> members) { return Create<Chain>(WithoutNulls(std::move(members)), 1); }

ActionRef Spawn(std::vector<ActionRef> members) { return Create<Group>(WithoutNulls(std::move(members))); }

ActionRef Repeat(int times, ActionRef action) {
  // A negative count would turn into a huge one where Chain casts it to size_t.
  return Create<Chain>(WithoutNulls({std::move(action)}), std::max(times, 0));
}

ActionRef Ease(Easing easing, ActionRef action) {
  if (!action) return nullptr;
  return Create<Eased>(std::move(easing), std::move(action));
}

Ref<Action> Forever(ActionRef action) { return Create<Loop>(action ? std::move(action) : Delay(0)); }

}  // namespace engine::act
