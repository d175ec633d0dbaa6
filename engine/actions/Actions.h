// The ready-made actions. Times are seconds, angles degrees clockwise.
//
//   using namespace engine::act;
//   coin->RunAction(Sequence(Delay(0.2f), Ease(ease::BackOut, MoveTo(0.3f, slot)), Call([this] { Count(); })));
//   star->RunAction(Forever(FadeOut(0.5f), FadeIn(0.5f)));
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/actions/IntervalAction.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Animation;

namespace act {

// ---- Movement. Whatever else moves the node meanwhile adds to it.

ActionRef MoveTo(float seconds, Vec2 position);
ActionRef MoveBy(float seconds, Vec2 offset);
ActionRef JumpTo(float seconds, Vec2 position, float height, int jumps);
ActionRef JumpBy(float seconds, Vec2 offset, float height, int jumps);
// A cubic curve from where the node is. For BezierBy the three points are offsets from there.
ActionRef BezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
ActionRef BezierBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);

// ---- Shape and looks

ActionRef ScaleTo(float seconds, float scale);
ActionRef ScaleTo(float seconds, float x, float y);
ActionRef ScaleBy(float seconds, float factor);
ActionRef ScaleBy(float seconds, float x, float y);
// Turns the short way.
ActionRef RotateTo(float seconds, float degrees);
ActionRef RotateBy(float seconds, float degrees);
// Fades start from the opacity that the node has.
ActionRef FadeTo(float seconds, int opacity);
ActionRef FadeIn(float seconds);
ActionRef FadeOut(float seconds);
ActionRef TintTo(float seconds, Color color);
// Hidden for the first half of each blink. At the end the node is as visible as it was.
ActionRef Blink(float seconds, int blinks);
// For a ProgressNode.
ActionRef ProgressTo(float seconds, float percent);
ActionRef ProgressFromTo(float seconds, float fromPercent, float toPercent);
// For a node with a picture. A null or empty animation takes no time.
ActionRef Animate(Ref<Animation> animation);
// Anything else that changes with the progress.
ActionRef Tween(float seconds, std::function<void(float progress)> apply);
ActionRef Delay(float seconds);

// ---- At once

ActionRef Call(std::function<void()> callback);
ActionRef CallWithNode(std::function<void(Node& target)> callback);
ActionRef Show();
ActionRef Hide();
ActionRef Place(Vec2 position);
// For a node with a picture.
ActionRef FlipX(bool flipped);
ActionRef FlipY(bool flipped);
ActionRef RemoveSelf();

// ---- Combinations. Null members are left out.

// One after another. Members that are due in one frame all happen, even if an earlier one stops the action.
ActionRef Sequence(std::vector<ActionRef> members);
ActionRef Sequence(std::convertible_to<ActionRef> auto... members) {
  return Sequence(std::vector<ActionRef>{std::move(members)...});
}

// Side by side, for as long as the longest takes.
ActionRef Spawn(std::vector<ActionRef> members);
ActionRef Spawn(std::convertible_to<ActionRef> auto... members) {
  return Spawn(std::vector<ActionRef>{std::move(members)...});
}

ActionRef Repeat(int times, ActionRef action);
ActionRef Ease(Easing easing, ActionRef action);

// Repeats until it is stopped. It has no length, so it cannot be a member: start it from a Call.
Ref<Action> Forever(ActionRef action);
Ref<Action> Forever(ActionRef first, ActionRef second, std::convertible_to<ActionRef> auto... more) {
  return Forever(Sequence(std::move(first), std::move(second), std::move(more)...));
}

}  // namespace act
}  // namespace engine
