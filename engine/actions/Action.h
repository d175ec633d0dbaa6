#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

// Something that happens to a node over frames: see Node::RunAction.
class Action : public Object {
 public:
  // Called by RunAction, at once. The target outlives every Step.
  virtual void Start(Node& target) = 0;
  // Called once a frame while the target is on the running scene, until IsDone.
  virtual void Step(float seconds) = 0;
  virtual bool IsDone() const = 0;

  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 private:
  int tag_ = kNoTag;
};

}  // namespace engine
