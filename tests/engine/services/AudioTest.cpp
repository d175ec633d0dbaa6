/*
 * Checks sound by its output: SDL's disk driver writes the mix to a file, and the tests read its
 * newest sample. The waves each hold one constant value, so the sum heard tells exactly which
 * sounds are playing and how loud. The mixer runs at its own pace, so the checks poll until the
 * expected level turns up. The last test covers the silent device that takes over when no sound
 * can be opened.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/io/FileIo.h"
#include "engine/services/Audio.h"
#include "engine/services/SilentAudioDevice.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr char kMp3[] = "Sound.bundle/Bt_Press.mp3";

// A tenth of a second of one sample value, in the mixer's own format: 44,100 Hz, 16 bits, stereo.
std::string LevelWave(std::int16_t level) {
  // 8820 samples are 4410 stereo pairs, a tenth of 44,100, and take 17,640 bytes.
  const std::vector<std::int16_t> samples(8820, level);
  const auto size = static_cast<std::uint32_t>(samples.size() * 2);
  // Eleven 32-bit words make the 44 bytes of a WAV header. They are copied as they lie in memory,
  // which is right on a little-endian machine. The size + 36 counts all that follows the first 8
  // bytes.
  const std::uint32_t header[] = {0x46464952, size + 36, 0x45564157, 0x20746D66, 16,  0x20001,
                                  44100,      176400,    0x100004,   0x61746164, size};
  return std::string(reinterpret_cast<const char*>(header), sizeof header)
      .append(reinterpret_cast<const char*>(samples.data()), size);
}

// The real mixer, writing what would be heard into a file.
class MixerTest : public test::EngineTest {
 protected:
  MixerTest() {
    // SDL reads these variables when the audio is opened, so they are set before OpenAudioDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (UserFolder() / "heard").c_str(), 1);
    audio_.UseDevice(OpenAudioDevice());
    WriteFile("low.wav", LevelWave(1000));
    WriteFile("high.wav", LevelWave(8000));
  }

  static bool Eventually(const std::function<bool()>& holds) {
    // Up to 6000 waits of 10 ms, about a minute, so a slow machine doesn't fail. A condition that
    // already holds costs no wait.
    for (int tries = 0; tries < 6000 && !holds(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return holds();
  }

  bool Hears(std::int16_t level) {
    return Eventually([&] {
      const std::string heard = ReadWholeFile(UserFolder() / "heard").value_or("");
      // Only the last sample counts, as earlier levels stay in the file.
      return heard.ends_with(std::string_view(reinterpret_cast<const char*>(&level), sizeof level));
    });
  }

  Audio audio_;
};

TEST_F(MixerTest, MixesMusicAndEffectsWithGainLoopPauseAndStop) {
  audio_.PlayMusic("low.wav", true);
  const EffectId half = audio_.PlayEffect("high.wav", true, 0.5f);
  audio_.PlayEffect("high.wav", true);
  // 1000 of music, 8000 at half gain and 8000 in full make 13000. Each step below leaves another
  // sum: 1000 for the music alone, 8000 for the full effect alone, then 1000 once unloading has
  // stopped that effect.
  ASSERT_TRUE(Hears(13000));
  audio_.PauseAllEffects();
  ASSERT_TRUE(Hears(1000));
  audio_.ResumeAllEffects();
  audio_.PauseMusic();
  audio_.StopEffect(half);
  ASSERT_TRUE(Hears(8000));
  audio_.ResumeMusic();
  audio_.UnloadEffect("high.wav");
  ASSERT_TRUE(Hears(1000));
  audio_.StopMusic();
  EXPECT_TRUE(Hears(0));
}

TEST_F(MixerTest, AFloodOfEffectsSparesALoopAndAStaleIdStopsNothing) {
  const EffectId first = audio_.PlayEffect(kMp3);
  ASSERT_NE(first, kNoEffect);
  ASSERT_TRUE(Eventually([&] { return !audio_.IsEffectPlaying(first); }));
  const EffectId loop = audio_.PlayEffect("low.wav", true);
  for (int i = 0; i < 100; ++i) EXPECT_NE(audio_.PlayEffect("high.wav"), kNoEffect);
  // The first effect has ended by itself, and its place may have been taken since. Its old id must
  // not stop the loop or whatever else plays there.
  audio_.StopEffect(first);
  EXPECT_TRUE(audio_.IsEffectPlaying(loop));
}

TEST_F(MixerTest, ReportsMissingAndCorruptFilesOnce) {
  // Twenty bytes end inside the 44-byte header. Each file fails both as effect and as music, yet
  // is reported once.
  WriteFile("cut.wav", LevelWave(1).substr(0, 20));
  for (const char* name : {"cut.wav", "none.mp3"}) {
    EXPECT_EQ(audio_.PlayEffect(name), kNoEffect);
    audio_.PlayMusic(name, false);
  }
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("cut.wav"), testing::HasSubstr("none.mp3")));
}

TEST_F(MixerTest, RunsSilentWithoutASoundDevice) {
  audio_.UseSilentDevice();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio_.UseDevice(OpenAudioDevice());
  // With no such driver, OpenAudioDevice gives a silent device, which still counts what it is
  // asked to play.
  ASSERT_TRUE(audio_.SilentDevice());
  audio_.PlayEffect(kMp3);
  EXPECT_EQ(audio_.SilentDevice()->TimesPlayed(kMp3), 1);
}

}  // namespace
}  // namespace engine
