/*
 * Keeps animations in a map by name: adding under a taken name replaces the entry, removing an
 * absent name does nothing, and finding hands out a bare pointer that holds no reference.
 */
#include "engine/render/Animation.h"

#include "engine/core/Immortal.h"

namespace engine {

AnimationCache& AnimationCache::Get() { return Immortal<AnimationCache>(); }

void AnimationCache::Add(std::string_view name, Ref<Animation> animation) {
  animations_.insert_or_assign(std::string(name), std::move(animation));
}

Animation* AnimationCache::Find(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.Get();
}

void AnimationCache::Remove(std::string_view name) { animations_.erase(std::string(name)); }

}  // namespace engine
