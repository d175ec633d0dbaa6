#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "framework/core/Singleton.h"

// One animation as its file describes it.
struct __Animate {
  std::string name;
  float delay = 0;  // Seconds a frame.
  bool flipX = false;
  bool flipY = false;
  std::vector<std::string> spriteFrames;
};

// Puts the frame animations of XML files under "String.bundle/" into the engine's animation cache, and takes them out
// again. Load the sprite sheets first: frames that are not loaded are left out.
class AnimatePacker : public Singleton<AnimatePacker> {
 public:
  void loadAnimations(std::string_view file);
  void freeAnimations(std::string_view file);

  // Null when no such animation is cached. The loop count stays with the cached animation.
  engine::ActionRef getAnimate(std::string_view name, int loops = 1);
  // The animation, after the flips that its file asks for.
  engine::ActionRef getSequence(std::string_view name);

  // Fewer than two actions are logged as an error, and give null.
  static engine::ActionRef createSequence(std::vector<engine::ActionRef> actions);
  static engine::ActionRef createSequence(engine::ActionRef first, engine::ActionRef second, auto... more) {
    return createSequence(std::vector<engine::ActionRef>{std::move(first), std::move(second), std::move(more)...});
  }

 private:
  std::map<std::string, __Animate, std::less<>> animations_;
  std::map<std::string, std::set<std::string>, std::less<>> namesByFile_;
};
