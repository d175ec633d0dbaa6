/*
 * Requests are recorded instead of played. Every effect enters a bounded list, and a looping one
 * is also held by its id, which makes it count as playing until it is stopped or its file is
 * unloaded.
 */
#include "engine/services/SilentAudioDevice.h"

#include <algorithm>

namespace engine {
namespace {

// A player without a sound card has this device for hours.
constexpr std::size_t kRememberedEffects = 4096;

}  // namespace

bool SilentAudioDevice::PlayMusic(const Sound& sound) {
  music_ = sound;
  musicPaused_ = false;
  return true;
}

void SilentAudioDevice::UnloadEffect(const std::string& path) {
  std::erase_if(looping_, [&](const auto& effect) { return effect.second == path; });
}

bool SilentAudioDevice::PlayEffect(EffectId id, const Sound& sound) {
  // The 4097th effect pushes out the first, so TimesPlayed counts within the last 4096.
  if (played_.size() == kRememberedEffects) played_.pop_front();
  played_.push_back(sound);
  if (sound.loop) looping_[id] = sound.path;
  return true;
}

int SilentAudioDevice::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played_, name, &Sound::name));
}

}  // namespace engine
