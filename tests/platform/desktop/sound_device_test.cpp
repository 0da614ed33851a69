/*
 * Plays a looping hum through SDL's disk driver, which writes the sound to a file, and judges the
 * volume by the last sample in that file. A driver that doesn't exist shows that the game goes on
 * without sound.
 */
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class SoundDevice : public GameTest {
 protected:
  ~SoundDevice() override {
    // Later tests in this process would otherwise inherit the driver.
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove(recording);
  }

  audio::Source& humThrough(const char* driver) {
    // Both variables must be set before the restart, since SDL reads them when it opens the sound.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setup.playsSound = true;
    restart();
    return make<audio::Source>([](audio::Source& source) {
      source.clip = {"hum", 1, [] { return audio::Samples(2 * audio::sampleRate, 1000); }};
      source.loop = true;
    });
  }

  /// Runs frames until the last sample that came out is about that.
  bool comesOut(int level) {
    return runUntil(
        [&] {
          // The device writes in real time, so some must pass between frames.
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
          // If the file is missing or empty the read leaves this value, which is near none of the
          // expected levels, so no recording is not mistaken for silence.
          std::int16_t last = -1000;
          std::ifstream(recording, std::ios::binary).seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&last), 2);
          return std::abs(last - level) < 20;
        },
        120);
  }

  // The process id keeps test runs side by side out of each other's recording.
  std::filesystem::path recording =
      std::filesystem::temp_directory_path() / fmt::format("brindlemoor-{}.raw", getpid());
};

TEST_F(SoundDevice, FollowsASourcesVolumeAndFallsSilentWithIt) {
  audio::Source& hum = humThrough("disk");
  ASSERT_TRUE(comesOut(2000));
  hum.volume = 0.5f;
  ASSERT_TRUE(comesOut(1000));
  hum.setEnabled(false);
  EXPECT_TRUE(comesOut(0));
}

TEST_F(SoundDevice, WithNoneTheGameRunsSilent) {
  const audio::Source& hum = humThrough("missing");
  run(2);
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_EQ(timesLogged("runs silent"), 1);
}

}  // namespace
}  // namespace brindlemoor
