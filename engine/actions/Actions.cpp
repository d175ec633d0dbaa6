/*
 * Builds the ready-made actions out of one template, Change, which pairs a length in seconds with
 * a starter. When the action starts, the starter reads the node and returns an applier, and Apply
 * then hands the progress to that applier. Because starting values are read at the start and not
 * at creation, one action can run repeatedly, and relative ones build on where the last run ended.
 * An optional reverser makes the opposite action on request; without one, Reverse returns null.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Animation.h"
#include "engine/render/ProgressNode.h"

namespace engine::act {
namespace {

using Reverser = std::function<ActionRef()>;

// A starter reads the target's starting values and returns an applier, which changes it from there by the progress.
// Both are held by value, so that a repeated action starts over without allocating.
template <class Starter>
class Change final : public IntervalAction {
 public:
  Change(float seconds, Starter starter, Reverser reverser)
      : IntervalAction(seconds), starter_(std::move(starter)), reverser_(std::move(reverser)) {}

  void Apply(float progress) override {
    // Before the first start there is no applier, and progress has no effect.
    if (applier_) (*applier_)(progress);
  }
  ActionRef Reverse() const override { return reverser_ ? reverser_() : nullptr; }

 private:
  // A closure cannot be assigned, so emplace replaces the applier of the previous run. This also
  // resets the state the applier keeps, such as the drift in Travel.
  void OnStart() override { applier_.emplace(starter_(GetTarget())); }

  // Appliers may hold references into this member, so it must stay in place while they exist.
  // Declared before applier_, it is also destroyed after it.
  Starter starter_;
  // Called only by Reverse. Building the opposite eagerly would never end, since FadeIn names
  // FadeOut and FadeOut names FadeIn.
  Reverser reverser_;
  std::optional<std::invoke_result_t<Starter&, Node&>> applier_;
};

template <class Starter>
ActionRef MakeChange(float seconds, Starter starter, Reverser reverser = {}) {
  return Create<Change<Starter>>(seconds, std::move(starter), std::move(reverser));
}

ActionRef Instant(std::function<void(Node&)> effect, Reverser reverser = {}) {
  // `effect` is captured by reference to the copy inside the stored starter, which spares copying
  // the std::function at every start.
  const auto start = [effect](Node& node) { return [&effect, &node](float) { effect(node); }; };
  return MakeChange(0, start, std::move(reverser));
}

// Exact at both ends.
template <class T>
T Mix(T from, T to, float t) {
  // At t = 1 the first term vanishes and `to` comes out unchanged, whereas from + (to - from) * t
  // could miss it by a rounding error.
  return from * (1 - t) + to * t;
}

// Moves along `path`, a function of the starting position and the progress.
ActionRef Travel(float seconds, std::function<Vec2(Vec2 from, float t)> path, Reverser reverser = {}) {
  const auto start = [path](Node& node) {
    return [&path, &node, from = node.GetPosition(), last = node.GetPosition(), drift = Vec2()](float t) mutable {
      // Whatever moved the node since the last call is the difference from `last`, and it is kept
      // in `drift`. Say a move from (0, 0) to (100, 0) set (50, 0) and something else then added
      // (0, 10): drift becomes (0, 10) and the move ends at (100, 10). Two movements can thus run
      // on one node and add up.
      drift += node.GetPosition() - last;
      last = path(from, t) + drift;
      node.SetPosition(last);
    };
  };
  return MakeChange(seconds, start, std::move(reverser));
}

// How far into its present cycle a thing is that repeats `cycles` times.
float Phase(float t, int cycles) { return std::fmod(t * static_cast<float>(cycles), 1.0f); }

Vec2 Hop(float t, float height, int jumps) {
  const float phase = Phase(t, jumps);
  // A parabola that is 0 at both ends of a jump and `height` in the middle. For a height of 80, a
  // quarter of the way gives 4 * 80 * 0.25 * 0.75 = 60.
  return {0, 4 * height * phase * (1 - phase)};
}

Vec2 Cubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

auto Scaling(Node& node, Vec2 to) {
  return [&node, from = Vec2(node.GetScaleX(), node.GetScaleY()), to](float t) {
    const Vec2 scale = Mix(from, to, t);
    node.SetScale(scale.x, scale.y);
  };
}

auto Turning(Node& node, float from, float degrees) {
  return [&node, from, degrees](float t) { node.SetRotation(from + degrees * t); };
}

// Rounds to the nearest step, so a value just under its goal, such as 254.99, gives 255 and not
// 254.
int MixChannel(int from, int to, float t) { return static_cast<int>(std::lround(Mix<float>(from, to, t))); }

ActionRef Fade(float seconds, int opacity, Reverser reverser) {
  const auto start = [opacity](Node& node) {
    return [&node, from = node.GetOpacity(), opacity](float t) { node.SetOpacity(MixChannel(from, opacity, t)); };
  };
  return MakeChange(seconds, start, std::move(reverser));
}

ActionRef Progress(float seconds, std::optional<float> from, float to, Reverser reverser = {}) {
  const auto start = [from, to](Node& node) {
    auto* bar = dynamic_cast<ProgressNode*>(&node);
    // Without a given start, the bar's percentage at the start is used. On a node of another kind
    // the action takes its time but changes nothing.
    return [bar, first = from.value_or(bar ? bar->GetPercent() : 0), to](float t) {
      if (bar) bar->SetPercent(Mix(first, to, t));
    };
  };
  return MakeChange(seconds, start, std::move(reverser));
}

// Needs at least one frame, as the index is taken modulo the count; Animate sees to that.
SpriteFrame* FrameAt(const Animation& animation, float t) {
  const int count = static_cast<int>(animation.frames.size());
  const int total = count * std::max(animation.loops, 1);
  // With 4 frames and 2 loops there are 8 slots: 0.6 falls in slot 4, which is frame 0 again.
  // Progress 1 would be slot 8, so the clamp holds it at 7, the last frame.
  return animation.frames[std::clamp(static_cast<int>(t * static_cast<float>(total)), 0, total - 1) % count];
}

auto Playing(PictureNode* picture, const Ref<Animation>& animation) {
  // `former` holds a reference to the frame shown at the start, which keeps it alive until it is
  // restored.
  return [picture, animation, former = Ref(picture ? picture->GetFrame() : nullptr)](float t) {
    if (!picture) return;
    SpriteFrame* frame = t >= 1 && animation->restoresFrame ? former.Get() : FrameAt(*animation, t);
    if (frame != picture->GetFrame()) picture->SetFrame(frame);
  };
}

Ref<Animation> Backwards(const Animation& animation) {
  auto backwards =
      Create<Animation>(std::vector(animation.frames.rbegin(), animation.frames.rend()), animation.secondsPerFrame);
  backwards->loops = animation.loops;
  backwards->restoresFrame = animation.restoresFrame;
  return backwards;
}

ActionRef Flip(void (PictureNode::*setFlipped)(bool), bool flipped) {
  const auto flip = [=](Node& node) {
    if (auto* picture = dynamic_cast<PictureNode*>(&node)) (picture->*setFlipped)(flipped);
  };
  // The reverse sets the opposite flag, not the state the picture had before.
  return Instant(flip, [=] { return Flip(setFlipped, !flipped); });
}

}  // namespace

ActionRef MoveTo(float seconds, Vec2 position) {
  // The end is returned as given, so that no rounding in Lerp leaves the node beside it.
  return Travel(seconds, [=](Vec2 from, float t) { return t == 1 ? position : Lerp(from, position, t); });
}

ActionRef MoveBy(float seconds, Vec2 offset) {
  const auto path = [=](Vec2 from, float t) { return from + offset * t; };
  return Travel(seconds, path, [=] { return MoveBy(seconds, -offset); });
}

ActionRef JumpTo(float seconds, Vec2 position, float height, int jumps) {
  return Travel(seconds, [=](Vec2 from, float t) { return Mix(from, position, t) + Hop(t, height, jumps); });
}

ActionRef JumpBy(float seconds, Vec2 offset, float height, int jumps) {
  const auto path = [=](Vec2 from, float t) { return from + offset * t + Hop(t, height, jumps); };
  // A hop is symmetrical in time, so the same height with the offset negated retraces the path.
  return Travel(seconds, path, [=] { return JumpBy(seconds, -offset, height, jumps); });
}

ActionRef BezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
  return Travel(seconds, [=](Vec2 from, float t) { return Cubic(from, firstControl, secondControl, end, t); });
}

ActionRef BezierBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
  const auto path = [=](Vec2 from, float t) { return from + Cubic({}, firstControl, secondControl, end, t); };
  // The way back starts at `end`, so the control points swap and are measured from there. Controls
  // (0, 50) and (100, 50) with end (100, 0) become (0, 50) and (-100, 50) with end (-100, 0).
  return Travel(seconds, path, [=] { return BezierBy(seconds, secondControl - end, firstControl - end, -end); });
}

ActionRef ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

ActionRef ScaleTo(float seconds, float x, float y) {
  return MakeChange(seconds, [=](Node& node) { return Scaling(node, {x, y}); });
}

ActionRef ScaleBy(float seconds, float factor) { return ScaleBy(seconds, factor, factor); }

ActionRef ScaleBy(float seconds, float x, float y) {
  // The goal is worked out at the start, so repeating a factor of 2 from scale 1 gives 2, then 4.
  const auto start = [=](Node& node) { return Scaling(node, {node.GetScaleX() * x, node.GetScaleY() * y}); };
  return MakeChange(seconds, start, [=] { return ScaleBy(seconds, 1 / x, 1 / y); });
}

ActionRef RotateTo(float seconds, float degrees) {
  return MakeChange(seconds, [=](Node& node) {
    const float from = std::fmod(node.GetRotation(), 360.0f);
    // The remainder lies between -180 and 180. From 710 degrees, `from` is 350; a goal of 10 gives
    // a turn of 20, ending at 370, which looks the same as 10.
    return Turning(node, from, std::remainder(degrees - from, 360.0f));
  });
}

ActionRef RotateBy(float seconds, float degrees) {
  // The angle is not wrapped, so 720 makes two full turns.
  const auto start = [=](Node& node) { return Turning(node, node.GetRotation(), degrees); };
  return MakeChange(seconds, start, [=] { return RotateBy(seconds, -degrees); });
}

ActionRef FadeTo(float seconds, int opacity) { return Fade(seconds, opacity, {}); }

ActionRef FadeIn(float seconds) {
  return Fade(seconds, kOpaque, [=] { return FadeOut(seconds); });
}

ActionRef FadeOut(float seconds) {
  return Fade(seconds, 0, [=] { return FadeIn(seconds); });
}

ActionRef TintTo(float seconds, Color color) {
  return MakeChange(seconds, [to = color](Node& node) {
    return [&node, from = node.GetColor(), to](float t) {
      node.SetColor({MixChannel(from.r, to.r, t), MixChannel(from.g, to.g, t), MixChannel(from.b, to.b, t)});
    };
  });
}

ActionRef Blink(float seconds, int blinks) {
  const auto start = [=](Node& node) {
    // Phase is back at 0 when t reaches 1, which would leave the node hidden, hence the separate
    // case for the end.
    return
        [&node, was = node.IsVisible(), blinks](float t) { node.SetVisible(t >= 1 ? was : Phase(t, blinks) > 0.5f); };
  };
  return MakeChange(seconds, start, [=] { return Blink(seconds, blinks); });
}

ActionRef ProgressTo(float seconds, float percent) { return Progress(seconds, std::nullopt, percent); }

ActionRef ProgressFromTo(float seconds, float fromPercent, float toPercent) {
  return Progress(seconds, fromPercent, toPercent, [=] { return ProgressFromTo(seconds, toPercent, fromPercent); });
}

ActionRef Animate(Ref<Animation> animation) {
  // An empty animation would make FrameAt divide by a count of zero.
  if (!animation || animation->frames.empty()) return Delay(0);
  const auto start = [animation](Node& node) { return Playing(dynamic_cast<PictureNode*>(&node), animation); };
  return MakeChange(animation->GetDuration(), start, [animation] { return Animate(Backwards(*animation)); });
}

ActionRef Tween(float seconds, std::function<void(float)> apply) {
  return MakeChange(seconds, [apply = std::move(apply)](Node&) {
    // `apply` lives in the stored starter, and the applier only refers to it.
    return [&apply](float t) {
      if (apply) apply(t);
    };
  });
}

ActionRef Delay(float seconds) {
  return MakeChange(
      seconds, [](Node&) { return [](float) {}; }, [=] { return Delay(seconds); });
}

ActionRef Call(std::function<void()> callback) {
  return CallWithNode([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

ActionRef CallWithNode(std::function<void(Node&)> callback) {
  // The reverse runs the same callback again, so a call in a reversed sequence still happens.
  return Instant(callback, [callback] { return CallWithNode(callback); });
}

ActionRef Show() {
  return Instant([](Node& node) { node.SetVisible(true); }, Hide);
}

ActionRef Hide() {
  return Instant([](Node& node) { node.SetVisible(false); }, Show);
}

ActionRef Place(Vec2 position) {
  return Instant([=](Node& node) { node.SetPosition(position); });
}

ActionRef FlipX(bool flipped) { return Flip(&PictureNode::SetFlippedX, flipped); }

ActionRef FlipY(bool flipped) { return Flip(&PictureNode::SetFlippedY, flipped); }

ActionRef RemoveSelf() {
  return Instant([](Node& node) { node.RemoveFromParent(); });
}

}  // namespace engine::act
