#include "engine/scene/ActionRunner.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::Get() { return Immortal<ActionRunner>(); }

void ActionRunner::Add(Node& node, Ref<Action> action) {
  entries_.push_back({&node, action});
  ++node.actionCount_;
  action->Start(node);
}

Action* ActionRunner::Find(const Node& node, int tag) const {
  for (const Entry& entry : entries_) {
    if (entry.node == &node && entry.action->GetTag() == tag) return entry.action;
  }
  return nullptr;
}

void ActionRunner::StepAll() {
  const CallbackScope scope;
  // By index: steps append actions, and those take their first step in the next frame.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) Step(i);
  std::erase_if(entries_, [](const Entry& entry) { return !entry.node; });
}

void ActionRunner::Step(std::size_t index) {
  if (!entries_[index].node || !entries_[index].node->IsActive()) return;
  const Ref<Action> action = entries_[index].action;
  action->Step(kFrameSeconds);
  if (entries_[index].node && action->IsDone()) Stop(index);
}

void ActionRunner::Stop(std::size_t index) {
  // Out of the list before the action goes, since what it captured may start or stop others as it is destroyed.
  const Entry stopped = std::exchange(entries_[index], {});
  --stopped.node->actionCount_;
}

}  // namespace engine
