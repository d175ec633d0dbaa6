#include "engine/scene/SceneSwitcher.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// `turn` runs from 0, facing the viewer at full size, to 1, edge-on at half size.
Affine Flipped(float turn, Vec2 center) {
  const float zoom = 1 - turn / 2;
  const Affine squeeze = Affine::Scaling(zoom * std::cos(ToRadians(90 * turn)), zoom);
  return Affine::Translation(center) * squeeze * Affine::Translation(-center);
}

}  // namespace

void SceneSwitcher::Request(Ref<Scene> scene, Transition transition) {
  if (!scene || scene.Get() == running_.Get()) return;
  // The caller may be part of the scene that now never runs.
  CallbackScope::ReleaseAfterwards(std::exchange(next_, std::move(scene)));
  nextTransition_ = transition;
}

void SceneSwitcher::Tick() {
  const CallbackScope scope;
  if (leaving_) {
    if (++frame_ >= frames_) Finish();
  } else if (next_) {
    Begin();
  }
}

void SceneSwitcher::Begin() {
  Input::Get().CancelTouches();
  frame_ = 0;
  frames_ = static_cast<int>(std::lround(nextTransition_.seconds * kFramesPerSecond));
  leaving_ = std::exchange(running_, std::exchange(next_, nullptr));
  if (leaving_) leaving_->StartExiting();
  if (frames_ <= 0) Dismiss(std::exchange(leaving_, nullptr));
  running_->Enter();
  if (!leaving_) Finish();
}

void SceneSwitcher::Finish() {
  Dismiss(std::exchange(leaving_, nullptr));
  running_->FinishEntering();
}

void SceneSwitcher::Dismiss(Ref<Scene> scene) {
  if (!scene) return;
  scene->StartExiting();
  scene->Exit();
  scene->CleanUp();
}

void SceneSwitcher::EndAll() {
  const CallbackScope scope;
  Dismiss(std::exchange(leaving_, nullptr));
  Dismiss(std::exchange(running_, nullptr));
  next_ = nullptr;
}

void SceneSwitcher::Draw(Renderer& renderer, Vec2 center) const {
  if (!leaving_) {
    if (running_) running_->Visit(renderer, {});
    return;
  }
  const float halves = 2.0f * static_cast<float>(frame_) / static_cast<float>(frames_);
  const bool firstHalf = halves < 1;
  const Affine flipped = Flipped(firstHalf ? halves : 2 - halves, center);
  // A scene parks things beyond its edges, which the zoom would bring into view.
  renderer.PushClipBox(flipped.Bounds({Vec2(), Size(center.x * 2, center.y * 2)}));
  (firstHalf ? leaving_ : running_)->Visit(renderer, flipped);
  renderer.PopClipBox();
}

}  // namespace engine
