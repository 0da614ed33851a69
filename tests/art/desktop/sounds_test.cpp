/*
 * Renders each clip to interleaved stereo samples and measures the left channel for loudness, late
 * starts and clicks. Sounds from Hoofbeats onwards are treated as loops and tested round the seam,
 * while earlier ones have to begin and end near zero. Both tests rest on the same root mean
 * square.
 */
#include "art/sound/sounds.h"

#include <set>

#include <gtest/gtest.h>

namespace brindlemoor::art {
namespace {

/// The root mean square of the left ear between two seconds, as a share of full scale.
float level(const audio::Samples& samples, float from, float to) {
  double energy = 0;
  // Two samples make a frame, hence the halved size. The range must hold at least one frame,
  // because the sum is divided by its length.
  const std::size_t first = audio::framesIn(from), end = std::min(audio::framesIn(to), samples.size() / 2);
  for (std::size_t frame = first; frame < end; ++frame) energy += std::pow(samples[2 * frame] / 32768.0, 2);
  return float(std::sqrt(energy / double(end - first)));
}

void expectSeamless(const audio::Samples& samples, float seconds) {
  // A click is a sharper corner at the seam than any in the sound about it.
  const int frames = int(samples.size() / 2);
  // Adding the length first lets negative frames wrap, so -1 reads the last frame.
  const auto at = [&](int frame) { return int(samples[2 * ((frame + frames) % frames)]); };
  // The second difference is zero on a straight line: 10, 20, 30 gives 0, while 10, 20, 10 gives
  // 20.
  const auto corner = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
  int sharpest = 0;
  // Starts two frames away, since the corners at -1 and 0 span the seam and are the ones being
  // judged.
  for (int away = 2; away < 2000; ++away) sharpest = std::max({sharpest, corner(away), corner(-away)});
  EXPECT_LE(std::max(corner(-1), corner(0)), sharpest);

  const float whole = level(samples, 0, seconds);
  EXPECT_GT(level(samples, 0, 0.5f), whole / 4) << "a gap after the seam";
  EXPECT_GT(level(samples, seconds - 0.5f, seconds), whole / 4) << "a gap before the seam";
}

TEST(Sounds, NoClipIsSilentClipsOrClicks) {
  std::set<std::string> names;
  for (int index = 0; index < int(allSounds().size()); ++index) {
    const audio::Clip clip = sound(Sound(index));
    SCOPED_TRACE(clip.name());
    // The insertion fails on a name already seen, so two sounds can't share one.
    EXPECT_TRUE(names.insert(clip.name()).second);

    const audio::Samples samples = clip.makeSamples();
    ASSERT_EQ(samples.size(), 2 * audio::framesIn(clip.seconds()));
    EXPECT_GT(level(samples, 0, clip.seconds()), 0.008f);
    EXPECT_LT(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 32000);
    if (Sound(index) >= Sound::Hoofbeats) {
      expectSeamless(samples, clip.seconds());
    } else {
      EXPECT_GT(level(samples, 0, 0.2f), 0.001f) << "it starts late";
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 30);
    }
  }
}

TEST(Sounds, TheRacingTuneAtATenthIsAboutAsLoudAsTheCalmOne) {
  const auto loudness = [](Sound tune) { return level(sound(tune).makeSamples(), 0, sound(tune).seconds()); };
  // Three decibels is a factor of about 1.41, so a tenth of the racing tune must lie between 0.71
  // and 1.41 times the calm one.
  EXPECT_NEAR(20 * std::log10(0.1f * loudness(Sound::RacingTune) / loudness(Sound::CalmTune)), 0, 3);
}

}  // namespace
}  // namespace brindlemoor::art
