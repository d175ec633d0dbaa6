// A node's actions, updates and listeners.
#include <algorithm>

#include "engine/scene/ActionRunner.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The update sits among the node's timers under this key, which ScheduleUpdate tests for and
// UnscheduleUpdate cancels.
constexpr std::string_view kUpdateTimer = "Node::Update";

}  // namespace

// A null action is skipped and comes back as null. The returned pointer holds no reference of its
// own.
Action* Node::RunAction(Ref<Action> action) {
  if (action) ActionRunner::Get().Add(*this, action);
  return action;
}

Action* Node::RunAction(Ref<Action> action, int tag) {
  // The tag goes on before the action is added, so StopActionByTag and FindAction can match it
  // from the start.
  if (action) action->SetTag(tag);
  return RunAction(std::move(action));
}

void Node::StopAction(const Action* action) {
  // The address is only compared and never read through, so null matches nothing.
  ActionRunner::Get().StopIf(*this, [action](const Action& running) { return &running == action; });
}

void Node::StopActionByTag(int tag) {
  ActionRunner::Get().StopIf(*this, [tag](const Action& running) { return running.GetTag() == tag; });
}

void Node::StopAllActions() {
  if (actionCount_ > 0) ActionRunner::Get().StopIf(*this, [](const Action&) { return true; });
}

Action* Node::FindAction(int tag) const { return ActionRunner::Get().Find(*this, tag); }

void Node::ScheduleUpdate() {
  // A second call leaves the running timer as it is, where a restart would move it behind younger
  // timers. Update gets the fixed step of 1/60 s, however long the frame really took.
  if (!HasTimer(kUpdateTimer)) EveryFrame(kUpdateTimer, [this] { Update(kFrameSeconds); });
}

void Node::UnscheduleUpdate() { CancelTimer(kUpdateTimer); }

void Node::SetPaused(bool paused) {
  paused_ = paused;
  // SetStage sets the timers from the same IsActive(), so neither a pause nor a change of stage
  // overrules the other.
  timers_.SetPaused(!IsActive());
}

Node::Listeners& Node::GetListeners() {
  if (!listeners_) listeners_ = std::make_unique<Listeners>();
  return *listeners_;
}

TouchListener* Node::AddTouchListener(TouchListener listener) {
  // Each listener has its own heap object, so the returned pointer stays valid when the vector
  // grows. It is the handle that RemoveTouchListener and HasTouchListener compare.
  return GetListeners().touch.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

void Node::RemoveTouchListener(const TouchListener* listener) {
  std::erase_if(GetListeners().touch, [listener](const auto& other) { return other.get() == listener; });
}

void Node::RemoveAllTouchListeners() { GetListeners().touch.clear(); }

void Node::SetBackKeyHandler(Callback handler) { GetListeners().backKey = std::move(handler); }

void Node::SetAccelerationHandler(std::function<void(const Acceleration&)> handler) {
  GetListeners().acceleration = std::move(handler);
}

bool Node::HasTouchListener(const TouchListener* listener) const {
  const auto isIt = [listener](const auto& other) { return other.get() == listener; };
  // The null test comes first because the listeners are created on first use, by GetListeners,
  // which this const method cannot call.
  return listeners_ && std::any_of(listeners_->touch.begin(), listeners_->touch.end(), isIt);
}

}  // namespace engine
