#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace engine {
class Texture;
}

// Loads the sheets of the cues that have one of their own, in the background, each once however many pictures wait
// for it. "Notification_CueLoadFinish" with the texture number tells the waiting effects that its frames are in.
class CueLoadClass : public Singleton<CueLoadClass> {
 public:
  // True when the cue's frames can be used now; otherwise starts their load. False for a cue not in the catalogue.
  bool LoadCueRes(int cueId);

  // The sheet's picture, or else its property list.
  static std::string GetCueResPath(int texture, bool picture);
  static bool bHaveLoadRes(int texture);
  void AddCueRes(int texture);
  // On the main thread. A null texture is a failed load: it is logged and nobody is told.
  void CueLoadAsyncCallback(int texture, engine::Texture* loaded);

  const std::vector<int>& GetPending() const { return pending_; }

 private:
  friend class Singleton<CueLoadClass>;
  CueLoadClass() = default;

  std::vector<int> pending_;
};
