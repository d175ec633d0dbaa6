// A node's children, and its entering and leaving the running scene.
#include <algorithm>
#include <tuple>

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The references are weak, so a request does not keep its node alive, and RunRequestedLayouts
// skips nodes that are gone.
struct LayoutRequests {
  std::vector<Weak<Node>> nodes;
};

}  // namespace

// A new node is in no running scene, so its timers wait until SetStage lets them run.
Node::Node() { timers_.SetPaused(true); }

Node::~Node() {
  StopAllActions();
  timers_.CancelAll();
  // A child that is also held elsewhere outlives this node and must not keep a pointer to it.
  for (const auto& child : children_) child->parent_ = nullptr;
  std::exchange(children_, {});
}

void Node::Adopt(Node& child, const Placement& placement) {
  // The old parent may hold the last reference, which RemoveFromParent gives up.
  const Ref<Node> held = &child;
  // Without cleanup, the child keeps its actions and timers when it moves to another parent.
  child.RemoveFromParent(Cleanup::No);
  child.Place(placement);
  child.parent_ = this;
  children_.push_back(held);
  // This has to follow the change of parent_, because it marks the new parent's children as
  // unsorted.
  child.MoveToFrontOfItsZ();
  OnChildAdded(child);
  // OnChildAdded may have moved the child elsewhere.
  if (child.parent_ != this || !IsRunning()) return;
  child.Enter();
  // While this node is still entering, its own FinishEntering will reach the child later.
  if (stage_ != Stage::Entering) child.FinishEntering();
}

void Node::RemoveChild(Node* child, Cleanup cleanup) {
  if (!child || child->parent_ != this) return;
  const CallbackScope scope;
  // The child may be the one whose callback asked for this, so its release is left to the scope
  // and does not happen at the erase below.
  CallbackScope::ReleaseAfterwards(child);
  child->StartExiting();
  child->Exit();
  if (cleanup == Cleanup::Yes) child->CleanUp();
  // One of the hooks may have removed it already.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  std::erase_if(children_, [child](const Ref<Node>& other) { return other.Get() == child; });
  OnChildRemoved(*child);
}

void Node::RemoveChildByName(std::string_view name, Cleanup cleanup) { RemoveChild(ChildNamed(name), cleanup); }

void Node::RemoveChildByTag(int tag, Cleanup cleanup) { RemoveChild(ChildTagged(tag), cleanup); }

void Node::RemoveAllChildren(Cleanup cleanup) {
  // RemoveChild erases from children_, so the loop walks a copy.
  for (const auto& child : std::vector(children_)) RemoveChild(child, cleanup);
}

void Node::RemoveFromParent(Cleanup cleanup) {
  if (parent_) parent_->RemoveChild(this, cleanup);
}

void Node::CleanUp() {
  StopAllActions();
  timers_.CancelAll();
  OnCleanUp();
  ForEachChild(&Node::CleanUp);
}

const std::vector<Ref<Node>>& Node::GetChildren() const {
  if (std::exchange(childrenUnsorted_, false)) {
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
      // Arrival numbers are unique, so equal z keeps a fixed order although std::sort is not
      // stable. Pairs of z and arrival (0, 7), (-1, 9), (0, 5) become (-1, 9), (0, 5), (0, 7).
      return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
    });
  }
  return children_;
}

Node* Node::ChildNamed(std::string_view name) const {
  // An empty name means unnamed, and would otherwise match the first unnamed child.
  if (name.empty()) return nullptr;
  for (const auto& child : GetChildren()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Node* Node::ChildTagged(int tag) const {
  if (tag == kNoTag) return nullptr;
  for (const auto& child : GetChildren()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::DescendantNamed(std::string_view name) const {
  if (Node* child = ChildNamed(name)) return child;
  // The search goes to full depth under one child before it tries the next, so a deep match there
  // wins over a shallower one under a later sibling.
  for (const auto& child : children_) {
    if (Node* found = child->DescendantNamed(name)) return found;
  }
  return nullptr;
}

void Node::SetZ(int z) {
  // Setting the z it already has leaves the node's place among its equals unchanged.
  if (std::exchange(z_, z) != z) MoveToFrontOfItsZ();
}

void Node::MoveToFrontOfItsZ() {
  static std::uint64_t arrivals = 0;
  arrival_ = ++arrivals;
  if (parent_) parent_->childrenUnsorted_ = true;
}

// Over a copy, since the hooks may add and remove children.
void Node::ForEachChild(void (Node::*step)()) {
  for (const auto& child : std::vector(GetChildren())) {
    // An earlier step may have removed this child. Children added meanwhile are not in the copy
    // and get no step from here.
    if (child->parent_ == this) (child.Get()->*step)();
  }
}

void Node::SetStage(Stage stage) {
  stage_ = stage;
  timers_.SetPaused(!IsActive());
}

void Node::Enter() {
  if (IsRunning() || (parent_ && !parent_->IsRunning())) return;
  SetStage(Stage::Entering);
  ForEachChild(&Node::Enter);
  // Children enter first, and one of their hooks may have taken this node out again.
  if (IsRunning()) OnEnter();
}

void Node::FinishEntering() {
  if (stage_ != Stage::Entering) return;
  SetStage(Stage::On);
  ForEachChild(&Node::FinishEntering);
  if (IsRunning()) OnEnterFinished();
}

void Node::StartExiting() {
  // SceneSwitcher starts the exit when a transition begins and again in Dismiss, so a repeat must
  // do nothing.
  if (stage_ == Stage::Off || stage_ == Stage::Leaving) return;
  SetStage(Stage::Leaving);
  OnExitStarted();
  ForEachChild(&Node::StartExiting);
}

void Node::Exit() {
  if (!IsRunning()) return;
  SetStage(Stage::Off);
  OnExit();
  ForEachChild(&Node::Exit);
}

void Node::RequestLayout() {
  if (!std::exchange(layoutRequested_, true)) Immortal<LayoutRequests>().nodes.emplace_back(this);
}

void RunRequestedLayouts() {
  // A layout may ask for others; the limit keeps one that always asks from hanging the frame.
  constexpr int kMostRounds = 8;
  auto& requests = Immortal<LayoutRequests>().nodes;
  const CallbackScope scope;
  for (int round = 0; round < kMostRounds && !requests.empty(); ++round) {
    // Taking the list leaves an empty one for requests made during this round. Any left after the
    // last round wait for the next call.
    for (const auto& request : std::exchange(requests, {})) {
      const Ref<Node> node = request.Get();
      if (!node) continue;
      // Cleared before the call, so that OnLayout can ask for another layout.
      node->layoutRequested_ = false;
      node->OnLayout();
    }
  }
}

}  // namespace engine
