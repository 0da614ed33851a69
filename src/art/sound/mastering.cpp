/*
 * Turns a raw sound into 16-bit samples of a wished loudness. Left and right alternate, so lengths
 * are doubled frame counts. A loop has to be closed before it is widened, since widening wraps
 * around the final length, and the loudness comes last because it measures the finished sound.
 */
#include "art/sound/mastering.h"

#include "platform/math/math.h"

namespace brindlemoor::art::mastering {
namespace {

// Slides a window of 0.2 seconds over the sound, adding the newest square and dropping the oldest,
// and keeps the highest energy. It divides by the full window even if the sound is shorter, so a
// clip of 0.1 seconds reads about 0.71 of its own level and is raised more.
float loudestLevel(const Stereo& sound) {
  const std::size_t window = 2 * audio::framesIn(0.2f);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    energy += double(sound[i]) * sound[i];
    if (i >= window) energy -= double(sound[i - window]) * sound[i - window];
    most = std::max(most, energy);
  }
  return float(std::sqrt(most / double(window)));
}

// Up to 0.6 a sample passes unchanged; what lies above is pressed towards 0.96, which fits 16
// bits. A peak of 1 becomes about 0.89.
float bendPeak(float sample) {
  constexpr float knee = 0.6f, room = 0.36f;
  const float over = std::abs(sample) - knee;
  return over <= 0 ? sample : std::copysign(knee + room * std::tanh(over / room), sample);
}

}  // namespace

Stereo centered(const std::vector<float>& mono) {
  Stereo sound(2 * mono.size());
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = mono[i / 2];
  return sound;
}

void widenLoop(Stereo& loop) {
  constexpr float spill = 0.3f;
  // The copy is needed because the place two fifths further on wraps around to frames already
  // overwritten. Only the left channel is read, so the loop must still be the same in both ears.
  const Stereo narrow = loop;
  const std::size_t frames = loop.size() / 2;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const float here = narrow[2 * frame], there = narrow[2 * ((frame + frames * 2 / 5) % frames)];
    loop[2 * frame] = here + spill * there;
    loop[2 * frame + 1] = there + spill * here;
  }
}

void closeLoop(Stereo& sound, float seconds) {
  const std::size_t length = 2 * audio::framesIn(seconds);
  // The length is even, so left stays on left. This must come before the cut, which drops the
  // tail.
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void softenEnds(Stereo& sound) {
  // The rise takes half a millisecond and keeps the attack; the fall takes the last tenth, 0.25
  // seconds of a clip of 2.5.
  const float rise = 2 * audio::framesIn(0.0005f), fall = float(sound.size()) / 10;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= math::progress(float(i), rise) * math::progress(float(sound.size() - 1 - i), fall);
  }
}

audio::Samples atLoudness(const Stereo& sound, float decibels) {
  // A target of -20 decibels is a level of 0.1, so a sound measured at 0.05 gets a gain of 2. The
  // floor keeps silence from dividing by zero.
  const float gain = std::pow(10.0f, decibels / 20) / std::max(loudestLevel(sound), 1e-6f);
  audio::Samples samples(sound.size());
  std::ranges::transform(sound, samples.begin(),
                         [gain](float sample) { return std::int16_t(bendPeak(sample * gain) * 32767); });
  return samples;
}

}  // namespace brindlemoor::art::mastering
