#pragma once

// The Lua bridge's part in the app's life cycle.
class ScriptPort {
 public:
  // Binds the native operations and runs "Main.lua". The patch folders are ready and searched by then.
  virtual void StartScripts() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void applicationDidEnterBackground() = 0;

 protected:
  ~ScriptPort() = default;
};
