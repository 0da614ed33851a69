#pragma once

#include <vector>

#include "platform/math/random.h"

/// The workshop in which the sound effects are made.
namespace brindlemoor::art::synth {

/// A value over the length of a sound: one that stays, or several at even steps with straight lines between them.
class Contour {
 public:
  Contour(float steady) : points{steady} {}
  Contour(std::initializer_list<float> points) : points(points) {}
  /// Wanders between two values at random.
  static Contour wandering(float low, float high, int steps, math::Random& random);

  float at(float share) const;

 private:
  std::vector<float> points;
};

/// One channel of sound. Frequencies are in hertz. Each step changes it in place and hands it on.
class Wave {
 public:
  explicit Wave(float seconds);

  static Wave noise(float seconds, math::Random& random);
  static Wave sine(float seconds, const Contour& pitch);
  /// Rich in overtones, like a throat or a horn. `wobble` bends the pitch by that share, `wobbleRate` times a second.
  static Wave buzz(float seconds, const Contour& pitch, const Contour& wobble = 0, const Contour& wobbleRate = 6);

  Wave& lowPass(const Contour& cutoff) { return filter(Band::Low, cutoff, 0.7f); }
  Wave& highPass(const Contour& cutoff) { return filter(Band::High, cutoff, 0.7f); }
  /// A higher `sharpness` lets a narrower band through.
  Wave& bandPass(const Contour& middle, float sharpness) { return filter(Band::Middle, middle, sharpness); }

  Wave& shape(const Contour& loudness);
  /// Rises within `attack` seconds and dies away over its length.
  Wave& ring(float attack = 0.001f);
  /// Dips by `depth` (0..1), `rate` times a second.
  Wave& flutter(const Contour& rate, const Contour& depth);
  /// Scales it so that its highest peak is 1.
  Wave& normalize();
  /// Adds the reflections of a place about `size` times as large as a barn.
  Wave& echo(float amount, float size = 1);
  /// Mixes another in, from some seconds on. What reaches past the end is cut off.
  Wave& add(const Wave& other, float at = 0, float gain = 1);

  float seconds() const;

  std::vector<float> samples;

 private:
  enum class Band { Low, Middle, High };

  Wave& filter(Band band, const Contour& frequency, float sharpness);
  float share(std::size_t index) const { return float(index) / float(samples.size()); }
};

}  // namespace brindlemoor::art::synth
