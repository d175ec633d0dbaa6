#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;

// Whether a removed node and its descendants lose their actions and timers, or keep them for when they are added again.
enum class Cleanup : bool { No, Yes };

// An element of the scene. Its own space has the origin at the bottom left of its content; its position is where its
// anchor lies in the parent's space. Actions, timers and listeners work only while it is on the running scene, and
// end with it, so their lambdas may capture `this`.
class Node : public Object {
 public:
  Node();
  ~Node() override;

  // ---- The tree. Children are drawn by rising z, ties in order of arrival, those with negative z before the parent.

  // Creates a child: `auto* coin = Add<Sprite>({.at = {40, 20}, .z = 2}, "coin.png");`
  template <class T, class... Args>
  T* Add(const Placement& placement = {}, Args&&... args) {
    return AddChild(Create<T>(std::forward<Args>(args)...), placement);
  }
  // Takes a Ref or a pointer and returns the typed pointer. Null is ignored; a child of another node moves here.
  template <class Handle>
  auto* AddChild(const Handle& child, const Placement& placement = {}) {
    auto* node = child ? &*child : nullptr;
    if (node) Adopt(*node, placement);
    return node;
  }
  template <class Handle>
  auto* AddChild(const Handle& child, int z) {
    return AddChild(child, Placement{.z = z});
  }
  void Place(const Placement& placement);

  // These do nothing when there is no such child.
  void RemoveChild(Node* child, Cleanup cleanup = Cleanup::Yes);
  void RemoveChildByName(std::string_view name, Cleanup cleanup = Cleanup::Yes);
  void RemoveChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
  void RemoveAllChildren(Cleanup cleanup = Cleanup::Yes);
  void RemoveFromParent(Cleanup cleanup = Cleanup::Yes);
  // Stops the actions and timers of this node and its descendants.
  void CleanUp();

  Node* GetParent() const { return parent_; }
  // In drawing order. Iterate over a copy if the loop adds, removes or reorders.
  const std::vector<Ref<Node>>& GetChildren() const;
  // The first direct child of that name or tag; null when there is none or it is not a T.
  template <class T = Node>
  T* FindChild(std::string_view name) const {
    return dynamic_cast<T*>(ChildNamed(name));
  }
  template <class T = Node>
  T* FindChildByTag(int tag) const {
    return dynamic_cast<T*>(ChildTagged(tag));
  }
  // At any depth; a node's own children are looked at before theirs.
  template <class T = Node>
  T* FindDescendant(std::string_view name) const {
    return dynamic_cast<T*>(DescendantNamed(name));
  }

  const std::string& GetName() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int GetZ() const { return z_; }
  // A new z also puts the node in front of its siblings of that z.
  void SetZ(int z);

  // ---- Place and shape

  Vec2 GetPosition() const { return pose_.position; }
  float GetX() const { return pose_.position.x; }
  float GetY() const { return pose_.position.y; }
  virtual void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, GetY()}); }
  void SetY(float y) { SetPosition({GetX(), y}); }
  // A fraction of the content size: what the node turns and scales about. (0, 0) here, the middle for pictures.
  Vec2 GetAnchor() const { return pose_.anchor; }
  void SetAnchor(Vec2 anchor);
  // When on, as for layers and scenes, the position is that of the bottom left corner whatever the anchor.
  void SetPositionIgnoresAnchor(bool ignores);
  virtual Size GetContentSize() const { return pose_.size; }
  virtual void SetContentSize(Size size);
  float GetWidth() const { return GetContentSize().width; }
  float GetHeight() const { return GetContentSize().height; }
  // The middle of the content in the node's own space: where a centred child goes.
  Vec2 GetContentCenter() const { return GetContentSize().Center(); }
  float GetScale() const { return pose_.scale.x; }
  float GetScaleX() const { return pose_.scale.x; }
  float GetScaleY() const { return pose_.scale.y; }
  void SetScale(float scale) { SetScale(scale, scale); }
  void SetScale(float x, float y);
  void SetScaleX(float x) { SetScale(x, GetScaleY()); }
  void SetScaleY(float y) { SetScale(GetScaleX(), y); }
  // Degrees, clockwise.
  float GetRotation() const { return pose_.rotation; }
  void SetRotation(float degrees);
  // Degrees; a positive x leans the top to the right.
  Vec2 GetSkew() const { return pose_.skew; }
  void SetSkew(Vec2 degrees);

  // From the node's own space to its parent's, and to the scene's.
  const Affine& GetTransform() const;
  Affine GetWorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return GetWorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return GetWorldTransform().Inverse().Apply(world); }
  // The content in the node's own space, the upright box around it in the parent's, and in the scene's.
  Rect GetContentRect() const { return {Vec2(), GetContentSize()}; }
  Rect GetBoundingBox() const { return GetTransform().Bounds(GetContentRect()); }
  Rect GetWorldBox() const { return GetWorldTransform().Bounds(GetContentRect()); }
  // Whether the node is shown, with `world` on its content and not clipped away by an ancestor.
  bool IsHit(Vec2 world) const;
  bool IsClippedAt(Vec2 world) const;

  // ---- Looks

  bool IsVisible() const { return look_.visible; }
  virtual void SetVisible(bool visible) { look_.visible = visible; }
  // Visible, as are all its ancestors.
  bool IsShown() const;
  // The tint. Its alpha is ignored: that is the opacity's job.
  Color GetColor() const { return look_.color.WithAlpha(kOpaque); }
  virtual void SetColor(Color color) { look_.color = color.WithAlpha(look_.color.a); }
  int GetOpacity() const { return look_.color.a; }
  virtual void SetOpacity(int opacity) { look_.color.a = Color::Channel(opacity); }
  // Whether the children take on this node's tint or opacity. Off at first; each level decides for its own children.
  void SetCascadeColor(bool cascades) { look_.cascadesColor = cascades; }
  void SetCascadeOpacity(bool cascades) { look_.cascadesOpacity = cascades; }
  // Turns on the opacity cascade here and in all present descendants, so that the whole group fades as one.
  void CascadeOpacityThroughout();
  // Tint and opacity with what cascades from above.
  Color GetDisplayedColor() const;
  // Draws this node, not its children, without colour.
  bool IsGrey() const { return look_.grey; }
  void SetGrey(bool grey) { look_.grey = grey; }
  // Cuts the node and its descendants to the upright box around its content.
  void SetClipsToBounds(bool clips) { look_.clipsToBounds = clips; }
  // In the node's own space, the box outside which nothing of it or its descendants shows.
  virtual std::optional<Rect> GetClipBox() const;

  // What the console and tests know the node by, beside its name.
  virtual std::string_view ShownText() const { return {}; }
  virtual std::string_view ShownPicture() const { return {}; }

  // ---- Actions

  Action* RunAction(Ref<Action> action);
  Action* RunAction(Ref<Action> action, int tag);
  void StopAction(const Action* action);
  // Stops every action with that tag.
  void StopActionByTag(int tag);
  void StopAllActions();
  Action* FindAction(int tag) const;
  int GetActionCount() const { return actionCount_; }

  // ---- Timers: see Timers

  void After(float seconds, Callback callback) { timers_.After(seconds, std::move(callback)); }
  void After(std::string_view key, float seconds, Callback callback) {
    timers_.After(key, seconds, std::move(callback));
  }
  void Every(std::string_view key, float seconds, Callback callback) {
    timers_.Every(key, seconds, std::move(callback));
  }
  void EveryFrame(std::string_view key, Callback callback) { timers_.EveryFrame(key, std::move(callback)); }
  void CancelTimer(std::string_view key) { timers_.Cancel(key); }
  bool HasTimer(std::string_view key) const { return timers_.Has(key); }
  Timers& GetTimers() { return timers_; }
  // Starts and stops the calls of Update.
  void ScheduleUpdate();
  void UnscheduleUpdate();
  // Holds this node's own actions, timers and listeners.
  void SetPaused(bool paused);
  // On the running scene and not paused.
  bool IsActive() const { return IsRunning() && !paused_; }

  // ---- Input

  // The result stays valid until it is removed. Listeners of one node are asked in the order they were added.
  TouchListener* AddTouchListener(TouchListener listener);
  void RemoveTouchListener(const TouchListener* listener);
  void RemoveAllTouchListeners();
  bool HasTouchListener(const TouchListener* listener) const;
  // An empty handler stops listening.
  void SetBackKeyHandler(Callback handler);
  void SetAccelerationHandler(std::function<void(const Acceleration&)> handler);
  // While held, the touch listeners of the descendants are offered no touch; a touch one of them claimed before moves
  // it no more and ends for it as a cancel. The node's own listeners go on as before: a window on its way out still
  // swallows touches, but its buttons do not answer them.
  void HoldTouches(bool holds) { holdsTouches_ = holds; }
  bool HoldsTouches() const { return holdsTouches_; }

  // ---- Life cycle and drawing

  // Between OnEnter and OnExit.
  bool IsRunning() const { return stage_ != Stage::Off; }
  // Has OnLayout called once at the end of this frame, however often it is asked for.
  void RequestLayout();
  // Draws the node and its descendants. `parentToWorld` is the parent's world transform.
  void Visit(Renderer& renderer, const Affine& parentToWorld);

 protected:
  // Hooks: the engine's own are empty, and it reaches the children by itself. Entering, the children are told first;
  // leaving, last. OnEnterFinished follows the scene transition, or OnEnter at once when there is none.
  virtual void OnEnter() {}
  virtual void OnEnterFinished() {}
  virtual void OnExitStarted() {}
  virtual void OnExit() {}
  virtual void OnCleanUp() {}
  virtual void OnChildAdded(Node& /*child*/) {}
  virtual void OnChildRemoved(Node& /*child*/) {}
  virtual void Update(float /*seconds*/) {}
  virtual void OnLayout() {}

  // Draws the node's own content. A headless run seldom draws, so nothing but pixels may depend on these two.
  virtual void Draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
  // Draws children and content in z order; override it to wrap them in some render state.
  virtual void DrawTree(Renderer& renderer, const Affine& toWorld);

 private:
  friend class ActionRunner;
  friend class Input;
  friend class SceneSwitcher;
  friend void RunRequestedLayouts();

  enum class Stage : std::uint8_t { Off, Entering, On, Leaving };
  struct Pose {
    Vec2 position, anchor, skew;
    Vec2 scale{1, 1};
    Size size;
    float rotation = 0;
    bool ignoresAnchor = false;
  };
  struct Look {
    Color color;
    bool visible = true;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool grey = false;
    bool clipsToBounds = false;
  };
  struct Listeners {
    std::vector<std::shared_ptr<TouchListener>> touch;
    Callback backKey;
    std::function<void(const Acceleration&)> acceleration;
  };

  void Adopt(Node& child, const Placement& placement);
  void MoveToFrontOfItsZ();
  Node* ChildNamed(std::string_view name) const;
  Node* ChildTagged(int tag) const;
  Node* DescendantNamed(std::string_view name) const;
  Pose& EditPose();
  Affine ComputeTransform() const;
  Listeners& GetListeners();
  void SetStage(Stage stage);
  void ForEachChild(void (Node::*step)());
  void Enter();
  void FinishEntering();
  void StartExiting();
  void Exit();

  Pose pose_;
  Look look_;
  mutable Affine transform_;
  mutable Vec2 pivot_;  // The anchor in points, as transform_ has it.
  mutable bool transformStale_ = true;
  mutable bool childrenUnsorted_ = false;
  bool paused_ = false;
  bool layoutRequested_ = false;
  bool holdsTouches_ = false;
  Stage stage_ = Stage::Off;
  int z_ = 0;
  int tag_ = kNoTag;
  int actionCount_ = 0;
  std::uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<Ref<Node>> children_;
  std::string name_;
  Timers timers_;
  std::unique_ptr<Listeners> listeners_;
};

// The director's part: calls OnLayout on the nodes that asked for it.
void RunRequestedLayouts();

}  // namespace engine
