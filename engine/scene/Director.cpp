/*
 * Drives a frame in two steps: Tick advances the scenes and game time, then Present draws what
 * they hold. Both the display and CaptureFrame go through DrawScenes with the same world box, so a
 * capture matches the screen. The mapping between pixels and points derives from the frame size
 * and the design size on each call, so nothing needs refreshing when either changes. Open must
 * come before Present can draw; Tick needs no display.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/SceneSwitcher.h"

namespace engine {

Director::Director() : scenes_(std::make_unique<SceneSwitcher>()) {}

// Defined here because the header only declares SceneSwitcher and Display, and their unique_ptrs
// need the full types to delete them.
Director::~Director() = default;

Director& Director::Get() {
  static Director* const director = new Director();
  return *director;
}

void Director::ReplaceScene(Ref<Scene> scene, Transition transition) { scenes_->Request(std::move(scene), transition); }

Scene* Director::GetRunningScene() const { return scenes_->GetRunning(); }

bool Director::IsChangingScene() const { return scenes_->IsChanging(); }

Size Director::GetFrameSize() const { return display_ ? display_->GetFrameSize() : designSize_; }

float Director::GetPixelsPerPoint() const {
  const Size frame = GetFrameSize();
  // The smaller ratio lets the whole design area fit: a 1920 x 1080 frame with a 1136 x 640 design
  // gives min(1.690, 1.6875) = 1.6875.
  return std::min(frame.width / designSize_.width, frame.height / designSize_.height);
}

Rect Director::GetViewport() const {
  const Size exact = designSize_ * GetPixelsPerPoint();
  const Size size(std::round(exact.width), std::round(exact.height));
  const Vec2 margin = (GetFrameSize() - size).Center();
  // Whole pixels keep the edges sharp. In that example the size is 1917 x 1080 and the margin of
  // 1.5 becomes 1, leaving bars of 1 and 2 pixels.
  return {Vec2(std::floor(margin.x), std::floor(margin.y)), size};
}

Vec2 Director::FrameToScene(Vec2 pixel) const {
  return (Vec2(pixel.x, GetFrameSize().height - pixel.y) - GetViewport().Origin()) / GetPixelsPerPoint();
}

Vec2 Director::SceneToFrame(Vec2 point) const {
  const Vec2 fromBottom = point * GetPixelsPerPoint() + GetViewport().Origin();
  return {fromBottom.x, GetFrameSize().height - fromBottom.y};
}

// The design area with the bars around it.
Rect Director::GetFrameInPoints() const {
  const Rect viewport = GetViewport();
  // Uses the rounded viewport, not GetPixelsPerPoint, so that the design area covers exactly those
  // whole pixels.
  const Affine toPoints = Affine::Scaling(designSize_.width / viewport.width, designSize_.height / viewport.height);
  return toPoints.Bounds({-viewport.Origin(), GetFrameSize()});
}

void Director::DrawScenes(Renderer& renderer) {
  renderer.PushClipBox({Vec2(), designSize_});
  scenes_->Draw(renderer, designSize_.Center());
  if (showsStats_) stats_.Draw(renderer);
  renderer.PopClipBox();
}

Image Director::CaptureFrame() {
  RunRequestedLayouts();
  const auto target = Create<RenderTexture>(GetFrameSize(), 1.0f);
  target->Render(GetFrameInPoints(), color::kBlack, [this](Renderer& renderer) { DrawScenes(renderer); });
  return target->ReadImage();
}

void Director::CaptureAtEndOfFrame(std::function<void(const Image&)> receive) {
  captures_.push_back(std::move(receive));
}

void Director::DeliverCaptures() {
  if (captures_.empty()) return;
  const CallbackScope scope;
  const Image frame = CaptureFrame();
  // The list is emptied first, so a receiver may ask for another capture, which then comes with
  // the next Tick.
  for (const auto& receive : std::exchange(captures_, {})) receive(frame);
}

void Director::Open(std::unique_ptr<Display> display) {
  display_ = std::move(display);
  designSize_ = display_->GetFrameSize();
  framesBeforeStop_.reset();
  ended_ = false;
  startsUploads_ = true;
  TextureCache::Get().SetDecodesLazily(!display_->IsWatched());
}

void Director::Close() {
  Input::Get().CancelTouches();
  scenes_->EndAll();
  captures_.clear();
  AnimationCache::Get().Clear();
  FrameCache::Get().Clear();
  TextureCache::Get().Clear();
  DropPostedCallbacks();
  display_.reset();
}

void Director::Tick() {
  if (framesBeforeStop_) {
    // After StopAnimation(2), two more ticks run; the third returns here, before the frame count,
    // so GetTime stands still too.
    if (*framesBeforeStop_ <= 0) return;
    --*framesBeforeStop_;
  }
  ++frameCount_;
  scenes_->Tick();
  RunPostedCallbacks();
  ActionRunner::Get().StepAll();
  RunDueTimers();
  RunRequestedLayouts();
  DeliverCaptures();
}

void Director::Present() {
  if (!display_ || !IsAnimating() || !display_->PrepareGl()) return;
  // Reached only once PrepareGl has succeeded, and the exchange makes it happen once for each
  // Open.
  if (std::exchange(startsUploads_, false)) TextureCache::Get().UploadInBackground(display_->ShareGl());
  RunRequestedLayouts();
  Renderer& renderer = Renderer::Get();
  renderer.TakeCounts();  // Those of off-screen pictures.
  const Renderer::Pass pass{
      .viewport = {Vec2(), GetFrameSize()}, .world = GetFrameInPoints(), .background = color::kBlack};
  renderer.RunPass(pass, [this, &renderer] { DrawScenes(renderer); });
  stats_.Record(renderer);
  display_->SwapBuffers();
  TextureCache::Get().OnFrameShown();
}

}  // namespace engine
