/*
 * Looks sounds up by name and passes them to the installed device. Playing and preloading go
 * through WithSound, which finds the path and reports a sound that has no file or that the device
 * refuses. The constructor installs the silent device, so calls have somewhere to go before the
 * host supplies another.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/services/Files.h"
#include "engine/services/SilentAudioDevice.h"

namespace engine {
namespace {

// Finds the file and hands it to `use`, which says whether it could be decoded.
bool WithSound(std::string_view name, auto use) {
  Sound sound{std::string(name), Files::Get().Find(name)};
  if (!sound.path.empty() && use(sound)) return true;
  ReportMissing("sound", name);
  return false;
}

}  // namespace

Audio& Audio::Get() {
  static Audio audio;
  return audio;
}

Audio::Audio() { UseSilentDevice(); }

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

SilentAudioDevice& Audio::UseSilentDevice() {
  UseDevice(std::make_unique<SilentAudioDevice>());
  return *SilentDevice();
}

SilentAudioDevice* Audio::SilentDevice() { return dynamic_cast<SilentAudioDevice*>(device_.get()); }

void Audio::PlayMusic(std::string_view name, bool loop) {
  WithSound(name, [&](Sound& sound) {
    sound.loop = loop;
    return device_->PlayMusic(sound);
  });
}

EffectId Audio::PlayEffect(std::string_view name, bool loop, float gain) {
  const bool played = WithSound(name, [&](Sound& sound) {
    sound.loop = loop;
    // Negative gains and NaN become 0, and 1.5 becomes 1.
    sound.gain = gain > 0 ? std::min(gain, 1.0f) : 0;
    // A failed attempt uses up its id too, so no id is given out for two attempts.
    return device_->PlayEffect(++lastId_, sound);
  });
  return played ? lastId_ : kNoEffect;
}

void Audio::PreloadEffect(std::string_view name) {
  WithSound(name, [&](const Sound& sound) { return device_->PreloadEffect(sound.path); });
}

void Audio::UnloadEffect(std::string_view name) { device_->UnloadEffect(Files::Get().Find(name)); }

}  // namespace engine
