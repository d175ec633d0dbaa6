#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Steps the actions of all nodes, in the order they were started. Game code reaches it through Node.
class ActionRunner {
 public:
  static ActionRunner& Get();

  void Add(Node& node, Ref<Action> action);
  Action* Find(const Node& node, int tag) const;
  // Safe from inside an action's own step.
  template <class Predicate>
  void StopIf(const Node& node, Predicate matches) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].node == &node && matches(*entries_[i].action)) Stop(i);
    }
  }
  void StepAll();

 private:
  struct Entry {
    Node* node = nullptr;  // Null once stopped.
    Ref<Action> action;
  };

  void Step(std::size_t index);
  void Stop(std::size_t index);

  std::vector<Entry> entries_;
};

}  // namespace engine
