#pragma once

// What many effects are built from. Each comes with its highest peak at about 1.

#include <functional>

#include "art/sound/wave.h"

namespace brindlemoor::art::synth {

/// A throat: a buzzing source, some breath, and the three resonances that make its vowel.
struct Voice {
  float seconds = 1;
  Contour pitch = 200;
  Contour loudness = {0, 1, 1, 1, 0.8f, 0.6f, 0};
  Contour mouth = 700;  ///< The lowest resonance: higher as the mouth opens.
  Contour tongue = 1300;
  Contour nose = 2600;
  Contour trill = 0;  ///< Share by which the pitch shakes; the loudness shakes with it.
  Contour trillRate = 6;
  float rasp = 0;  ///< 0..1.
  Contour breath = 0.1f;
};
Wave call(const Voice& voice, math::Random& random);

/// Struck wood.
Wave knock(float pitch, float seconds, math::Random& random);
/// A small struck piece of metal.
Wave chime(float pitch, float seconds);
/// A dull blow.
Wave thud(float pitch, float seconds, math::Random& random);
/// A drop of water: a note that rises as it dies.
Wave bubble(float pitch, float seconds);
/// A short burst of noise about a frequency.
Wave snap(float pitch, float seconds, math::Random& random);
/// Something rushing through the air.
Wave whoosh(float seconds, const Contour& pitch, math::Random& random);

/// `count` small sounds at random times and strengths, as many in each second as in any other.
Wave scatter(float seconds, int count, math::Random& random, const std::function<Wave()>& make);
/// Many tiny snaps between two frequencies: leaves, straw, sparks, rain.
Wave crackle(float seconds, int count, float lowest, float highest, math::Random& random);
Wave bubbling(float seconds, int count, float lowest, float highest, math::Random& random);

}  // namespace brindlemoor::art::synth
