/*
 * Turns touches, keys, text and acceleration into calls on the listeners of the running scene or
 * on the receiver with the text focus. A press is offered to the listeners front to back, and the
 * claims it gathers stay with its finger, so that later moves and the end reach those claimers
 * alone. Handlers may change the scene, the fingers or the focus while they run, so node lists are
 * gathered beforehand as owning references, and weak claims are resolved again before each call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/platform/Display.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void ShowTextField(const std::optional<Rect>& field) {
  const Director& director = Director::Get();
  if (!director.GetDisplay()) return;
  const auto inFrame = [&](const Rect& rect) {
    // At 2 pixels per point, a field of 100 by 20 points becomes 200 by 40 pixels, placed by its
    // top left corner.
    return Rect(director.SceneToFrame(rect.At(anchor::kTopLeft)), rect.GetSize() * director.GetPixelsPerPoint());
  };
  director.GetDisplay()->SetTextField(field ? std::optional(inFrame(*field)) : std::nullopt);
}

// Whether an ancestor holds the touches of its descendants.
bool IsHeld(const Node& node) {
  // Starts at the parent, so a node that holds touches still hears its own.
  for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
    if (above->HoldsTouches()) return true;
  }
  return false;
}

}  // namespace

Input& Input::Get() { return Immortal<Input>(); }

// The reverse of the drawing order.
void Input::CollectListening(Node& node, std::vector<Ref<Node>>& frontToBack) {
  // Relies on the children being sorted by rising z. With z of -1, 0 and 2 the order is 2, 0, the
  // node itself, then -1.
  const auto& children = node.GetChildren();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->GetZ() >= 0; ++child) CollectListening(**child, frontToBack);
  if (node.listeners_) frontToBack.emplace_back(&node);
  for (; child != children.rend(); ++child) CollectListening(**child, frontToBack);
}

std::vector<Ref<Node>> Input::ListeningNodes() {
  const Director& director = Director::Get();
  std::vector<Ref<Node>> nodes;
  if (director.GetRunningScene() && !director.IsChangingScene()) CollectListening(*director.GetRunningScene(), nodes);
  return nodes;
}

// Null when the listener or its node has gone, or takes no input at present.
std::shared_ptr<TouchListener> Input::Resolve(const Claim& claim) {
  // The shared pointer keeps the listener alive while its handler runs, even if the handler
  // removes it.
  auto listener = claim.listener.lock();
  return listener && listener->enabled && claim.node && claim.node->IsActive() ? listener : nullptr;
}

std::vector<Input::Claim> Input::Offer(const Touch& touch) {
  std::vector<Claim> candidates, claims;
  for (const auto& node : ListeningNodes()) {
    // Gathered in full before the first `began` runs, since that may add or remove listeners.
    for (const auto& listener : node->listeners_->touch) candidates.push_back({node, listener});
  }
  bool pressesAButton = false;
  for (const Claim& candidate : candidates) {
    const auto listener = Resolve(candidate);
    // `began` is asked last, so a listener ruled out by the other tests never learns of the touch.
    if (!listener || !listener->began || IsHeld(*candidate.node) || (listener->button && pressesAButton) ||
        !listener->began(touch)) {
      continue;
    }
    claims.push_back(candidate);
    pressesAButton = pressesAButton || listener->button;
    if (listener->swallows) break;
  }
  return claims;
}

// A claimer that has been held since it claimed the touch hears no more of its moves, and its end as a cancel.
void Input::Tell(const Finger& finger, TouchHandler handler) {
  const CallbackScope scope;
  for (const Claim& claim : finger.claims) {
    const auto listener = Resolve(claim);
    if (!listener) continue;
    TouchHandler told = handler;
    if (IsHeld(*claim.node)) told = handler == &TouchListener::moved ? nullptr : &TouchListener::cancelled;
    if (told && *listener.*told) (*listener.*told)(finger.touch);
  }
}

// The pointer goes into `fingers_` and holds only until a finger is added or erased.
Input::Finger* Input::FindFinger(int id) {
  const auto found = std::ranges::find_if(fingers_, [id](const Finger& finger) { return finger.touch.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

void Input::Press(Vec2 location, int finger) {
  // An id that is still down has its old touch cancelled before the new one starts.
  Lift(finger, &TouchListener::cancelled);
  const CallbackScope scope;
  if (TextReceiver* focus = textFocus_; focus && !textField_.Contains(location)) {
    // Clears the focus before telling the receiver, so a focus set from OnFocusLost is kept.
    ReleaseTextFocus(*focus);
    focus->OnFocusLost();
  }
  lastLocation_ = location;
  const Touch touch{finger, location, location, location};
  auto claims = Offer(touch);
  fingers_.push_back({touch, std::move(claims)});
}

void Input::Move(Vec2 location, int finger) {
  Finger* down = FindFinger(finger);
  if (!down) return;
  lastLocation_ = location;
  // A move from x 10 to x 14 leaves 10 in `previous`, so Delta gives 4.
  down->touch.previous = std::exchange(down->touch.location, location);
  // A copy, since a handler may cancel the touch.
  Tell(Finger(*down), &TouchListener::moved);
}

void Input::Release(int finger) { Lift(finger, &TouchListener::ended); }

// Looks at the list afresh each round, since a handler may lift other fingers meanwhile.
void Input::CancelTouches() {
  while (!fingers_.empty()) Lift(fingers_.back().touch.id, &TouchListener::cancelled);
}

void Input::Lift(int id, TouchHandler handler) {
  Finger* down = FindFinger(id);
  if (!down) return;
  // Taken off the list before any handler runs, so one that calls CancelTouches cannot end this
  // touch twice.
  Finger lifted = std::move(*down);
  fingers_.erase(fingers_.begin() + (down - fingers_.data()));
  // The end comes at the last known place, with a Delta of zero.
  lifted.touch.previous = lifted.touch.location;
  Tell(lifted, handler);
}

void Input::PressKey(Key key) {
  const CallbackScope scope;
  if (textFocus_) {
    textFocus_->OnKey(key);
  } else if (key == Key::Back) {
    PressBack();
  }
}

void Input::PressBack() {
  keyConsumed_ = false;
  for (const auto& node : ListeningNodes()) {
    // A copy, so the handler may replace the node's `backKey` while it runs.
    const Callback handler = node->listeners_->backKey;
    if (handler && node->IsActive() && !keyConsumed_) handler();
  }
}

void Input::Type(std::string_view text) {
  const CallbackScope scope;
  if (textFocus_) textFocus_->OnText(text);
}

void Input::Compose(std::string_view text) {
  const CallbackScope scope;
  if (textFocus_) textFocus_->OnComposition(text);
}

void Input::Accelerate(const Acceleration& acceleration) {
  const CallbackScope scope;
  for (const auto& node : ListeningNodes()) {
    const auto handler = node->listeners_->acceleration;
    if (handler && node->IsActive()) handler(acceleration);
  }
}

void Input::SetTextFocus(TextReceiver& receiver, const Rect& field) {
  textField_ = field;
  // The new receiver is in place before the former one is told, so a ReleaseTextFocus call from
  // the former does nothing.
  TextReceiver* former = std::exchange(textFocus_, &receiver);
  if (former && former != &receiver) former->OnFocusLost();
  // OnFocusLost may have moved the focus on, and then the display already follows that later
  // change.
  if (textFocus_ == &receiver) ShowTextField(field);
}

void Input::ReleaseTextFocus(const TextReceiver& receiver) {
  if (textFocus_ != &receiver) return;
  textFocus_ = nullptr;
  ShowTextField(std::nullopt);
}

}  // namespace engine
