#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string_view>

#include "engine/services/AudioDevice.h"

namespace engine {

// Makes no noise, and remembers what it was asked to play. An effect that does not loop is over at once.
class SilentAudioDevice : public AudioDevice {
 public:
  bool PlayMusic(const Sound& sound) override;
  void StopMusic() override { music_.reset(); }
  void SetMusicPaused(bool paused) override { musicPaused_ = paused; }
  bool PreloadEffect(const std::string&) override { return true; }
  void UnloadEffect(const std::string& path) override;
  bool PlayEffect(EffectId id, const Sound& sound) override;
  void StopEffect(EffectId id) override { looping_.erase(id); }
  void StopAllEffects() override { looping_.clear(); }
  void SetEffectsPaused(bool paused) override { effectsPaused_ = paused; }
  bool IsEffectPlaying(EffectId id) const override { return looping_.contains(id); }

  // The effects played lately, oldest first.
  const std::deque<Sound>& Played() const { return played_; }
  int TimesPlayed(std::string_view name) const;
  void ForgetPlayed() { played_.clear(); }
  const std::optional<Sound>& Music() const { return music_; }
  bool IsMusicPaused() const { return musicPaused_; }
  bool AreEffectsPaused() const { return effectsPaused_; }

 private:
  std::deque<Sound> played_;
  std::map<EffectId, std::string> looping_;
  std::optional<Sound> music_;
  bool musicPaused_ = false;
  bool effectsPaused_ = false;
};

}  // namespace engine
