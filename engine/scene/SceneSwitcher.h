#pragma once

#include <optional>

#include "engine/scene/Scene.h"

namespace engine {

// The director's scenes: the running one, the one it is taking over from, and the one that waits its turn.
class SceneSwitcher {
 public:
  void Request(Ref<Scene> scene, Transition transition);
  Scene* GetRunning() const { return running_; }
  bool IsChanging() const { return next_ || leaving_; }

  // Moves the transition on by a frame, or starts the change that was requested.
  void Tick();
  void Draw(Renderer& renderer, Vec2 center) const;
  void EndAll();

 private:
  void Begin();
  void Finish();
  static void Dismiss(Ref<Scene> scene);

  Ref<Scene> running_, leaving_, next_;
  Transition nextTransition_;
  int frame_ = 0;
  int frames_ = 0;
};

}  // namespace engine
