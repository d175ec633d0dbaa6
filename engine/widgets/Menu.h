#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

// A button of a Menu: one node for each state, of which one shows. It is anchored in the middle and has the size of
// its normal node. A state without a node shows the normal one.
class MenuItem : public Node {
 public:
  enum class State { Normal, Selected, Disabled };

  MenuItem();

  // From picture names, which may be empty, or from ready nodes, which may be null.
  void Init(std::string_view normal, std::string_view selected, Handler<MenuItem> callback = {});
  void Init(std::string_view normal, std::string_view selected, std::string_view disabled, Handler<MenuItem> callback);
  void Init(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler<MenuItem> callback);

  Node* GetImage(State state = State::Normal) const { return images_[static_cast<std::size_t>(state)]; }
  void SetImage(State state, Ref<Node> image);
  void SetCallback(Handler<MenuItem> callback) { callback_ = std::move(callback); }

  // The later of the two calls decides the look, so a tab can be disabled and then shown selected.
  bool IsEnabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  bool IsSelected() const { return selected_; }
  virtual void SetSelected(bool selected);

  // Runs the callback, if enabled.
  void Activate();

  // Where the menu takes touches for it, in its own space, if not on its whole content: for an item whose pictures
  // leave part of it to what lies beneath.
  void SetTouchArea(const Rect& area) { touchArea_ = area; }
  // Whether it is shown and `world` is on its touch area, not clipped away by an ancestor.
  bool TakesTouchAt(Vec2 world) const;

 protected:
  void OnChildRemoved(Node& child) override;

 private:
  void Show(State state);

  std::array<Node*, 3> images_{};
  Handler<MenuItem> callback_;
  std::optional<Rect> touchArea_;
  State shown_ = State::Normal;
  bool enabled_ = true;
  bool selected_ = false;
};

// Handles the touches of the menu items among its children: the finger selects the item it is on, and activates the
// one it is lifted from. It has no size, so the items' positions are offsets from its own.
//
//   auto* menu = Add<Menu>();
//   menu->Add<MenuItem>({.at = corner}, "close.png", "close_pressed.png", [this] { Close(); });
class Menu : public Node {
 public:
  Menu();

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Turn it off to feed the four handlers below from outside.
  void SetListensForTouches(bool listens) { listener_->enabled = listens; }
  void SetSwallowsTouches(bool swallows) { listener_->swallows = swallows; }

  std::vector<MenuItem*> GetItems() const;
  // The item under the finger, or null.
  MenuItem* GetSelectedItem() const { return selected_; }
  // Puts the children in a row, or in a column from the top, centred on the menu's position.
  void AlignHorizontally(float gap) { Line({1, 0}, gap); }
  void AlignVertically(float gap) { Line({0, -1}, gap); }

  // Began claims a touch on an enabled, visible item; the others ignore a touch that was not claimed.
  virtual bool OnTouchBegan(const Touch& touch);
  virtual void OnTouchMoved(const Touch& touch);
  virtual void OnTouchEnded(const Touch& touch);
  virtual void OnTouchCancelled(const Touch& touch);

 protected:
  void OnExit() override;
  void OnChildRemoved(Node& child) override;

 private:
  MenuItem* ItemAt(Vec2 world) const;
  void Select(MenuItem* item);
  void Line(Vec2 direction, float gap);

  TouchListener* listener_;
  MenuItem* selected_ = nullptr;
  std::optional<int> finger_;
  bool enabled_ = true;
};

}  // namespace engine
