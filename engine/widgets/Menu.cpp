/*
 * Buttons that show one node for each state, and a menu that works them by touch. The menu
 * remembers the finger it follows; as that moves, Select passes the selected look to the item
 * beneath, and lifting it clears the selection and then activates the item. Both classes keep
 * plain pointers to their children, which OnChildRemoved clears so that none outlives its node
 * there.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

Ref<Node> SpriteOrNull(std::string_view picture) { return picture.empty() ? nullptr : Create<Sprite>(picture); }

}  // namespace

MenuItem::MenuItem() {
  SetAnchor(anchor::kCenter);
  SetCascadeColor(true);
  SetCascadeOpacity(true);
}

void MenuItem::Init(std::string_view normal, std::string_view selected, Handler<MenuItem> callback) {
  Init(normal, selected, {}, std::move(callback));
}

void MenuItem::Init(std::string_view normal, std::string_view selected, std::string_view disabled,
                    Handler<MenuItem> callback) {
  Init(SpriteOrNull(normal), SpriteOrNull(selected), SpriteOrNull(disabled), std::move(callback));
}

void MenuItem::Init(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler<MenuItem> callback) {
  SetImage(State::Normal, std::move(normal));
  SetImage(State::Selected, std::move(selected));
  SetImage(State::Disabled, std::move(disabled));
  callback_ = std::move(callback);
}

void MenuItem::SetImage(State state, Ref<Node> image) {
  // Removal empties the slot through OnChildRemoved before the next line fills it.
  RemoveChild(GetImage(state));
  images_[static_cast<std::size_t>(state)] = AddChild(image, {.anchor = anchor::kBottomLeft});
  if (image && state == State::Normal) Node::SetContentSize(image->GetBoundingBox().GetSize());
  // Applies the current state again, which hides the new node if it belongs to another one.
  Show(shown_);
}

void MenuItem::SetEnabled(bool enabled) {
  // Only a change touches the look, so repeating the present value leaves a selected item looking
  // selected.
  if (std::exchange(enabled_, enabled) != enabled) Show(enabled ? State::Normal : State::Disabled);
}

void MenuItem::SetSelected(bool selected) {
  selected_ = selected;
  Show(selected ? State::Selected : enabled_ ? State::Normal : State::Disabled);
}

void MenuItem::Activate() {
  if (enabled_) callback_(*this);
}

bool MenuItem::TakesTouchAt(Vec2 world) const {
  if (!touchArea_) return IsHit(world);
  return IsShown() && touchArea_->Contains(ToLocal(world)) && !IsClippedAt(world);
}

void MenuItem::OnChildRemoved(Node& child) { std::ranges::replace(images_, &child, nullptr); }

void MenuItem::Show(State state) {
  shown_ = state;
  // If the normal node is missing too, this is null and the loop hides the rest.
  const Node* shown = GetImage(state) ? GetImage(state) : GetImage();
  for (Node* image : images_) {
    if (image) image->SetVisible(image == shown);
  }
}

Menu::Menu()
    : listener_(AddTouchListener({.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                                  .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
                                  .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
                                  .cancelled = [this](const Touch& touch) { OnTouchCancelled(touch); },
                                  .button = true})) {
  SetCascadeColor(true);
  SetCascadeOpacity(true);
}

std::vector<MenuItem*> Menu::GetItems() const {
  std::vector<MenuItem*> items;
  for (const Ref<Node>& child : GetChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child.Get())) items.push_back(item);
  }
  return items;
}

bool Menu::OnTouchBegan(const Touch& touch) {
  const bool followsAnotherFinger = finger_ && finger_ != touch.id;
  if (!enabled_ || followsAnotherFinger) return false;
  Select(ItemAt(touch.location));
  // A touch that hits no item is not followed, and returning false leaves it unclaimed.
  finger_ = selected_ ? std::optional(touch.id) : std::nullopt;
  return finger_.has_value();
}

void Menu::OnTouchMoved(const Touch& touch) {
  if (finger_ == touch.id) Select(ItemAt(touch.location));
}

void Menu::OnTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  // Taken before the selection is cleared. The reference also keeps the item alive if its callback
  // removes it from the menu.
  const Ref<MenuItem> item = selected_;
  // The qualified name bypasses an override, so a subclass does not see a lifted finger as a
  // cancelled touch.
  Menu::OnTouchCancelled(touch);
  if (item && enabled_) item->Activate();
}

void Menu::OnTouchCancelled(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  Select(nullptr);
}

void Menu::OnExit() {
  finger_.reset();
  Select(nullptr);
}

void Menu::OnChildRemoved(Node& child) {
  if (&child == selected_) Select(nullptr);
}

// Of overlapping items the one in front wins.
MenuItem* Menu::ItemAt(Vec2 world) const {
  MenuItem* found = nullptr;
  for (MenuItem* item : GetItems()) {
    // No early exit: a later child replaces an earlier hit.
    if (item->IsEnabled() && item->TakesTouchAt(world)) found = item;
  }
  return found;
}

void Menu::Select(MenuItem* item) {
  if (item == selected_) return;
  if (selected_) selected_->SetSelected(false);
  selected_ = item;
  if (selected_) selected_->SetSelected(true);
}

void Menu::Line(Vec2 direction, float gap) {
  const auto lengthOf = [&](const Node& child) {
    // The size projected on the direction: for {0, -1}, a child of 100 by 40 counts as 40.
    return std::abs(child.GetBoundingBox().GetSize().At(anchor::kTopRight).Dot(direction));
  };
  float length = -gap;
  for (const Ref<Node>& child : GetChildren()) length += lengthOf(*child) + gap;
  // Two children of 40 with a gap of 10 make 90, so the line starts at -45 and their middles fall
  // at -25 and 25. In a column the direction points down, which puts the first at y 25.
  float along = -length / 2;
  for (const Ref<Node>& child : GetChildren()) {
    // This is where the child's middle belongs, which fits the centre anchor that MenuItem sets.
    child->SetPosition(direction * (along + lengthOf(*child) / 2));
    along += lengthOf(*child) + gap;
  }
}

}  // namespace engine
