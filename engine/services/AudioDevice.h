#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Names one playing of an effect. Ids are never reused, so a stale one is harmless.
using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0;

struct Sound {
  // As the game asked for it.
  std::string name;
  // Where the search paths found it.
  std::string path;
  bool loop = false;
  // 0 to 1.
  float gain = 1;
};

// What makes the noise. The calls that return a bool fail when the file cannot be decoded.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Replaces the music that is playing.
  virtual bool PlayMusic(const Sound& sound) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicPaused(bool paused) = 0;

  virtual bool PreloadEffect(const std::string& path) = 0;
  // Also stops it wherever it plays.
  virtual void UnloadEffect(const std::string& path) = 0;
  virtual bool PlayEffect(EffectId id, const Sound& sound) = 0;
  virtual void StopEffect(EffectId id) = 0;
  virtual void StopAllEffects() = 0;
  // Concerns the effects that are playing now, not later ones.
  virtual void SetEffectsPaused(bool paused) = 0;
  virtual bool IsEffectPlaying(EffectId id) const = 0;
};

// The system's sound output; the silent twin, after a logged line, when there is none. Only one may be open at a time.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
