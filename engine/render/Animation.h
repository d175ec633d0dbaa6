#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

// A run of frames, for an action to play on a sprite.
class Animation : public Object {
 public:
  Animation() = default;
  Animation(std::vector<Ref<SpriteFrame>> run, float delay) : frames(std::move(run)), secondsPerFrame(delay) {}

  float GetDuration() const { return secondsPerFrame * static_cast<float>(frames.size()) * static_cast<float>(loops); }

  std::vector<Ref<SpriteFrame>> frames;
  float secondsPerFrame = 0;
  int loops = 1;
  // Whether the sprite gets its former frame back at the end.
  bool restoresFrame = false;
};

// Animations by name. Removing one leaves those who hold it unharmed.
class AnimationCache {
 public:
  static AnimationCache& Get();

  void Add(std::string_view name, Ref<Animation> animation);
  // Null when there is none.
  Animation* Find(std::string_view name) const;
  void Remove(std::string_view name);
  void Clear() { animations_.clear(); }

 private:
  std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

}  // namespace engine
