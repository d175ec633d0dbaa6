/*
 * Plays music and effects through SDL_mixer, or falls back to a silent device when no sound can be
 * opened. Effects are loaded once, kept by path and played on a fixed set of voices, while music
 * is a single track of its own. A voice's index is also its SDL channel number, and the voice
 * table remembers which effect each channel was last given.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/SilentAudioDevice.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 12 ms, so that a click is heard in the frame in which the balls touch.
constexpr int kBufferSamples = 512;
constexpr int kVoiceCount = 32;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice() { Mix_AllocateChannels(kVoiceCount); }

  // Sounds must be freed while the mixer is still open. The last call pairs with the start in
  // OpenAudioDevice.
  ~MixerAudioDevice() override {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The new track is loaded before the old one is freed and so halted. If loading fails, there is
  // no music at all. The count given to the mixer is the number of plays, so 1 means once.
  bool PlayMusic(const Sound& sound) override {
    music_.reset(Mix_LoadMUS(sound.path.c_str()));
    Mix_ResumeMusic();
    return music_ && Mix_PlayMusic(music_.get(), sound.loop ? kForever : 1) == 0;
  }

  void StopMusic() override { music_.reset(); }
  void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

  bool PreloadEffect(const std::string& path) override { return Load(path) != nullptr; }
  void UnloadEffect(const std::string& path) override { effects_.erase(path); }

  // Loading comes first, so a missing file does not cost another effect its voice. A gain of 0.5
  // gives volume 64 of 128. Unlike for music, the count is of extra repeats, so 0 means once.
  bool PlayEffect(EffectId id, const Sound& sound) override {
    Mix_Chunk* samples = Load(sound.path);
    if (!samples) return false;
    const int voice = ChooseVoice();
    voices_[voice] = {id, sound.loop};
    Mix_Volume(voice, static_cast<int>(std::lround(sound.gain * MIX_MAX_VOLUME)));
    return Mix_PlayChannel(voice, samples, sound.loop ? kForever : 0) >= 0;
  }

  void StopEffect(EffectId id) override {
    if (IsEffectPlaying(id)) Mix_HaltChannel(VoiceOf(id));
  }

  void StopAllEffects() override { Mix_HaltChannel(kEveryVoice); }
  void SetEffectsPaused(bool paused) override { paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice); }

  // A paused effect still counts as playing. The empty id is ruled out because it would match a
  // voice never used, and an id whose voice was taken over gives kVoiceCount, which is no channel.
  bool IsEffectPlaying(EffectId id) const override {
    return id != kNoEffect && VoiceOf(id) < kVoiceCount && Mix_Playing(VoiceOf(id));
  }

 private:
  struct Voice {
    EffectId id = kNoEffect;
    bool loop = false;
  };

  // Freeing a sound also halts it.
  struct Freer {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
  };

  // A failed load stays in the map as null, so the file is not tried again until UnloadEffect
  // removes the entry.
  Mix_Chunk* Load(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second.get();
  }

  // An idle voice; failing that, the one whose effect began longest ago, sparing loops.
  int ChooseVoice() const {
    for (int voice = 0; voice < kVoiceCount; ++voice) {
      if (!Mix_Playing(voice)) return voice;
    }
    // False sorts before true, so loops come last, and then the lowest id wins. Among loop 3,
    // effect 9 and effect 7, the voice of 7 is taken. When every voice loops, the loop with the
    // lowest id is cut.
    const auto oldest = std::ranges::min_element(voices_, {}, [](const Voice& v) { return std::pair(v.loop, v.id); });
    return static_cast<int>(oldest - voices_.begin());
  }

  int VoiceOf(EffectId id) const {
    return static_cast<int>(std::ranges::find(voices_, id, &Voice::id) - voices_.begin());
  }

  std::unique_ptr<Mix_Music, Freer> music_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Freer>> effects_;
  std::array<Voice, kVoiceCount> voices_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    return std::make_unique<MixerAudioDevice>();
  }
  // The error is read before the shutdown below, which is due only if the audio subsystem did
  // start.
  LogInfo("no sound device, so the game runs silent: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
