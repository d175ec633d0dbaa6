#pragma once

namespace engine {

// The game as its host sees it. Every call comes on the main thread.
class Application {
 public:
  virtual ~Application() = default;

  // Sets the design size and the first scene. False ends the program.
  virtual bool OnLaunch() = 0;
  virtual void OnEnterBackground() = 0;
  virtual void OnEnterForeground() = 0;
  // The window was closed, or the process told to end. Frames go on until the game calls Director::End, which it
  // must do within a few seconds.
  virtual void OnQuitRequested() = 0;
};

}  // namespace engine
