#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/AudioDevice.h"

namespace engine {

class SilentAudioDevice;

// One piece of music and overlapping effects, from MP3 or WAV files on the search paths. A missing or corrupt file
// is reported once and plays nothing. Main thread only.
class Audio {
 public:
  static Audio& Get();

  // Starts out silent. The host hands it OpenAudioDevice(), and calls UseSilentDevice before it shuts SDL down.
  Audio();
  void UseDevice(std::unique_ptr<AudioDevice> device);
  // Installs a fresh silent twin, which lives until the next change of device.
  SilentAudioDevice& UseSilentDevice();
  // The silent twin when it is the device in use, else null.
  SilentAudioDevice* SilentDevice();

  void PlayMusic(std::string_view name, bool loop);
  // Also releases its data.
  void StopMusic() { device_->StopMusic(); }
  void PauseMusic() { device_->SetMusicPaused(true); }
  void ResumeMusic() { device_->SetMusicPaused(false); }

  // kNoEffect when nothing plays. The gain runs from 0 to 1.
  EffectId PlayEffect(std::string_view name, bool loop = false, float gain = 1);
  void StopEffect(EffectId id) { device_->StopEffect(id); }
  void StopAllEffects() { device_->StopAllEffects(); }
  void PauseAllEffects() { device_->SetEffectsPaused(true); }
  void ResumeAllEffects() { device_->SetEffectsPaused(false); }
  bool IsEffectPlaying(EffectId id) const { return device_->IsEffectPlaying(id); }

  // An effect is decoded when it is first played, and kept. These two choose the moments by hand.
  void PreloadEffect(std::string_view name);
  void UnloadEffect(std::string_view name);

 private:
  std::unique_ptr<AudioDevice> device_;
  EffectId lastId_ = kNoEffect;
};

}  // namespace engine
