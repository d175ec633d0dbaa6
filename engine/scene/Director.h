#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/scene/Scene.h"

namespace engine {

class Display;
class Image;
class SceneSwitcher;

// Runs the scenes, a frame at a time, on a display.
class Director {
 public:
  static Director& Get();

  // ---- Scenes

  // Takes effect at the start of the next frame, or after the transition under way. Also runs the first scene.
  void ReplaceScene(Ref<Scene> scene, Transition transition = {});
  // During a transition, the scene that is coming in. Null before the first frame.
  Scene* GetRunningScene() const;
  // From ReplaceScene until the new scene has finished entering.
  bool IsChangingScene() const;

  // ---- The screen

  // The design area is scaled to fit the frame and centred, with black bars for the rest.
  void SetDesignSize(Size size) { designSize_ = size; }
  Size GetDesignSize() const { return designSize_; }
  // In pixels.
  Size GetFrameSize() const;
  // The design area within the frame, in pixels from the bottom left.
  Rect GetViewport() const;
  // The density at which to rasterise text.
  float GetPixelsPerPoint() const;
  // Frame pixels count from the top left.
  Vec2 FrameToScene(Vec2 pixel) const;
  Vec2 SceneToFrame(Vec2 point) const;

  // The whole frame as it would be drawn now. Empty when there is no GL.
  Image CaptureFrame();
  // The same, once this frame's updates are done.
  void CaptureAtEndOfFrame(std::function<void(const Image&)> receive);

  void SetShowsStats(bool shows) { showsStats_ = shows; }
  bool ShowsStats() const { return showsStats_; }
  const FrameStats& GetStats() const { return stats_; }

  // ---- Time

  std::uint64_t GetFrameCount() const { return frameCount_; }
  // Seconds of game time since the start.
  double GetTime() const { return static_cast<double>(frameCount_) / kFramesPerSecond; }
  // Drawing stops at once; actions and timers stop after `furtherFrames`.
  void StopAnimation(int furtherFrames = 0) { framesBeforeStop_ = furtherFrames; }
  void StartAnimation() { framesBeforeStop_.reset(); }
  bool IsAnimating() const { return !framesBeforeStop_; }
  // Asks the host to leave its loop after this frame.
  void End() { ended_ = true; }
  bool HasEnded() const { return ended_; }

  // ---- The host's part

  // The design size starts as the frame size.
  void Open(std::unique_ptr<Display> display);
  // Ends the scenes and empties the caches. Open may follow again.
  void Close();
  // Null unless open.
  Display* GetDisplay() const { return display_.get(); }
  // One frame of game time: scene change, posted callbacks, actions, timers, layouts, captures.
  void Tick();
  // Draws to the display and shows the result.
  void Present();

 private:
  Director();
  ~Director();
  Rect GetFrameInPoints() const;
  void DrawScenes(Renderer& renderer);
  void DeliverCaptures();

  std::unique_ptr<Display> display_;
  std::unique_ptr<SceneSwitcher> scenes_;
  std::vector<std::function<void(const Image&)>> captures_;
  Size designSize_{1136, 640};
  FrameStats stats_;
  std::uint64_t frameCount_ = 0;
  std::optional<int> framesBeforeStop_;
  bool showsStats_ = false;
  bool ended_ = false;
  bool startsUploads_ = false;  // Pictures go to GL on a worker once GL is there.
};

inline Size DesignSize() { return Director::Get().GetDesignSize(); }
inline Vec2 DesignCenter() { return DesignSize().Center(); }
inline Scene* RunningScene() { return Director::Get().GetRunningScene(); }

}  // namespace engine
