/*
 * Makes sounds sample by sample: a generator fills a buffer whose length is fixed at the start,
 * and chained steps then rewrite it in place. Whatever changes over a sound is read from a contour
 * at the sample's share of the whole length, so one contour fits a sound of any duration.
 * Oscillators keep a running phase, and the filter keeps its state from sample to sample, so
 * samples must be handled in order.
 */
#include "art/sound/wave.h"

#include "platform/audio/clip.h"

namespace brindlemoor::art::synth {
namespace {

constexpr float rate = audio::sampleRate;

/// Goes round from 0 to 1 at a frequency.
struct Phase {
  // Adds up small steps instead of multiplying time by frequency, so the wave doesn't jump when
  // the pitch moves. From 0.9, a step of 0.25 gives 1.15, which wraps to 0.15.
  float advance(float frequency) {
    turn += frequency / rate;
    return turn -= std::floor(turn);
  }
  float sine(float frequency) { return std::sin(2 * math::pi * advance(frequency)); }

  float turn = 0;
};

/// A sawtooth whose edge is rounded over one sample each way, since a sharp one folds back as a whistle.
float softSawtooth(float turn, float step) {
  // Both corrections are zero except within one `step` of the wrap. With a step of 0.01 and a turn
  // of 0.005, `after` is 0.5, which lifts -0.99 to -0.74.
  const float after = std::max(1 - turn / step, 0.0f), before = std::max(1 - (1 - turn) / step, 0.0f);
  return 2 * turn - 1 + after * after - before * before;
}

}  // namespace

Contour Contour::wandering(float low, float high, int steps, math::Random& random) {
  // The first point comes from here, so 3 steps make 4 points.
  Contour contour(random.range(low, high));
  while (steps-- > 0) contour.points.push_back(random.range(low, high));
  return contour;
}

float Contour::at(float share) const {
  const float place = math::clamp01(share) * float(points.size() - 1);
  const auto before = std::size_t(place);
  // With three points, a share of 0.75 lands at 1.5, halfway between the last two. The `min` keeps
  // a share of 1 on the last point.
  return math::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - float(before));
}

Wave::Wave(float seconds) : samples(audio::framesIn(seconds)) {}

float Wave::seconds() const { return float(samples.size()) / rate; }

Wave Wave::noise(float seconds, math::Random& random) {
  Wave wave(seconds);
  for (float& sample : wave.samples) sample = random.range(-1.0f, 1.0f);
  return wave;
}

Wave Wave::sine(float seconds, const Contour& pitch) {
  Wave wave(seconds);
  Phase phase;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = phase.sine(pitch.at(wave.share(i)));
  return wave;
}

Wave Wave::buzz(float seconds, const Contour& pitch, const Contour& wobble, const Contour& wobbleRate) {
  Wave wave(seconds);
  Phase phase, wobbling;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const float now = wave.share(i);
    const float frequency = pitch.at(now) * (1 + wobble.at(now) * wobbling.sine(wobbleRate.at(now)));
    // The saw gets the same bent frequency as its phase, or its rounded edge would no longer span
    // one sample.
    wave.samples[i] = softSawtooth(phase.advance(frequency), frequency / rate);
  }
  return wave;
}

// Two integrators in a loop: a filter that stays stable while its frequency moves.
Wave& Wave::filter(Band band, const Contour& frequency, float sharpness) {
  constexpr std::size_t retuneEvery = 32;
  const float damping = 1 / sharpness;
  float tuning = 0, middleState = 0, lowState = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The tangent is taken anew every 32 samples to save work. It grows without bound towards half
    // the sample rate, hence the cap at 0.45.
    if (i % retuneEvery == 0) tuning = std::tan(math::pi * std::min(frequency.at(share(i)) / rate, 0.45f));
    // Solves for the high band directly, since the middle and low bands of this same sample depend
    // on it in turn.
    const float high = (samples[i] - (damping + tuning) * middleState - lowState) / (1 + tuning * (damping + tuning));
    const float middle = tuning * high + middleState;
    const float low = tuning * middle + lowState;
    middleState = middle + tuning * high;
    lowState = low + tuning * middle;
    // The damping brings the middle band back to its input level at the tuned frequency, whatever
    // the sharpness.
    samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
  }
  return *this;
}

Wave& Wave::shape(const Contour& loudness) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= loudness.at(share(i));
  return *this;
}

Wave& Wave::ring(float attack) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The exponential alone would still leave about 0.018 at the end; the last factor takes it
    // down to nothing, so no click is heard.
    samples[i] *= math::progress(float(i) / rate, attack) * std::exp(-4 * share(i)) * (1 - share(i));
  }
  return *this;
}

Wave& Wave::flutter(const Contour& dips, const Contour& depth) {
  Phase phase;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= 1 - depth.at(share(i)) * (1 - phase.sine(dips.at(share(i)))) / 2;
  }
  return *this;
}

Wave& Wave::normalize() {
  // Starts just above zero so that silence doesn't divide by zero.
  float peak = 1e-9f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return shape(1 / peak);
}

Wave& Wave::echo(float amount, float size) {
  constexpr float feedback = 0.62f, brightness = 0.4f;
  // Every delay line is fed from this copy, so the lines run side by side and don't echo each
  // other.
  const std::vector<float> dry = samples;
  for (const float seconds : {0.0233f, 0.0311f, 0.0379f, 0.0437f, 0.0533f, 0.0617f}) {
    std::vector<float> line(audio::framesIn(seconds * size));
    float dulled = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      float& slot = line[i % line.size()];
      // The slot still holds what went in one line length ago, so it must be read before it is
      // overwritten below. The smoothing dulls each repeat further.
      dulled += (slot - dulled) * brightness;
      samples[i] += dulled * amount / 3;
      slot = dry[i] + dulled * feedback;
    }
  }
  return *this;
}

Wave& Wave::add(const Wave& other, float at, float gain) {
  const std::size_t first = audio::framesIn(at);
  // Nothing is mixed if `at` lies beyond the end.
  for (std::size_t i = 0; i < other.samples.size() && first + i < samples.size(); ++i) {
    samples[first + i] += other.samples[i] * gain;
  }
  return *this;
}

}  // namespace brindlemoor::art::synth
