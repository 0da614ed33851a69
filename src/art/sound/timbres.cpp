/*
 * Builds the basic timbres that the effects are mixed from. Struck things are sums of fading
 * sines, blows and rushes are filtered noise, and a voice is a buzz sent through resonances.
 * Textures such as rain scatter many copies of a small sound over time. Pieces that are sums or
 * filtered noise are normalised at the end, so callers can set their strength with a plain factor.
 */
#include "art/sound/timbres.h"

namespace brindlemoor::art::synth {
namespace {

// Pitch as a multiple of the fundamental, strength, and share of the fundamental's length.
struct Overtone {
  float ratio, gain, lengthShare;
};

Wave struck(float pitch, float seconds, std::initializer_list<Overtone> overtones) {
  Wave wave(seconds);
  for (const auto& [ratio, gain, lengthShare] : overtones) {
    wave.add(Wave::sine(seconds * lengthShare, pitch * ratio).ring(), 0, gain);
  }
  // The gains of a knock add up to 2.05, so the sum has to be brought back to a peak of about 1.
  return wave.normalize();
}

}  // namespace

Wave call(const Voice& voice, math::Random& random) {
  Wave throat = Wave::buzz(voice.seconds, voice.pitch, voice.trill, voice.trillRate);
  // The loudness shakes seven times as deep as the pitch, up to 0.8: a trill of 0.05 gives 0.35,
  // one of 0.2 stops at the limit.
  const float trillDepth = std::min(voice.trill.at(0.5f) * 7, 0.8f);
  throat.flutter(voice.trillRate, trillDepth);
  // Roughness is a random wobble of the loudness with 160 points a second; at a rasp of 0 it stays
  // at 1 and changes nothing.
  throat.shape(Contour::wandering(1 - voice.rasp, 1 + voice.rasp, int(voice.seconds * 160), random));
  // Breath joins after the rasp, so it trembles with the voice but is not roughened.
  throat.add(Wave::noise(voice.seconds, random).shape(voice.breath).flutter(voice.trillRate, trillDepth));

  // The resonances stand side by side, each on its own copy of the throat. In a row, each would
  // remove what the next needs.
  Wave sound = Wave(throat).bandPass(voice.mouth, 3.5f);
  sound.add(Wave(throat).bandPass(voice.tongue, 5), 0, 0.9f);
  sound.add(Wave(throat).bandPass(voice.nose, 6), 0, 0.5f);
  sound.add(throat.lowPass(350), 0, 0.2f);
  return sound.lowPass(5000).shape(voice.loudness).normalize();
}

Wave knock(float pitch, float seconds, math::Random& random) {
  Wave wood = struck(pitch, seconds, {{1, 1, 1}, {1.58f, 0.5f, 0.6f}, {2.44f, 0.35f, 0.4f}, {3.9f, 0.2f, 0.25f}});
  // The noise lasts a quarter of the knock and gives the contact; the sines alone would sound like
  // a bell.
  return wood.add(snap(pitch * 3, seconds / 4, random), 0, 0.5f).normalize();
}

Wave chime(float pitch, float seconds) {
  return struck(pitch, seconds, {{1, 1, 1}, {2.01f, 0.25f, 0.6f}, {2.76f, 0.18f, 0.35f}, {5.4f, 0.06f, 0.15f}});
}

Wave thud(float pitch, float seconds, math::Random& random) {
  // The pitch drops quickly, as a struck skin does: 110 starts at 198 and ends at 66.
  Wave body = Wave::sine(seconds, {pitch * 1.8f, pitch, pitch * 0.8f, pitch * 0.7f, pitch * 0.6f}).ring(0.003f);
  return body.add(Wave::noise(seconds / 2, random).lowPass(pitch * 7).ring().normalize(), 0, 0.6f).normalize();
}

Wave bubble(float pitch, float seconds) { return Wave::sine(seconds, {pitch, pitch * 1.35f, pitch * 2}).ring(0.003f); }

Wave snap(float pitch, float seconds, math::Random& random) {
  return Wave::noise(seconds, random).bandPass(pitch, 1.6f).lowPass(pitch * 2.5f).ring(0.0005f).normalize();
}

Wave whoosh(float seconds, const Contour& pitch, math::Random& random) {
  return Wave::noise(seconds, random).bandPass(pitch, 2).lowPass(5000).shape({0, 0.2f, 0.6f, 1, 0.4f, 0}).normalize();
}

Wave scatter(float seconds, int count, math::Random& random, const std::function<Wave()>& make) {
  Wave wave(seconds);
  for (int i = 0; i < count; ++i) {
    // Each sound gets a random place in its own slot, so there are no holes or heaps: of 4 in 2
    // seconds, the third falls between 1 and 1.5.
    const float at = seconds * (float(i) + random.value()) / float(count);
    const float strength = random.range(0.4f, 1.0f);
    // Squaring spreads the strengths from 0.16 to 1 and makes quiet ones more common.
    wave.add(make(), at, strength * strength);
  }
  return wave.normalize();
}

Wave crackle(float seconds, int count, float lowest, float highest, math::Random& random) {
  return scatter(seconds, count, random, [&] { return snap(random.range(lowest, highest), 0.02f, random); });
}

Wave bubbling(float seconds, int count, float lowest, float highest, math::Random& random) {
  return scatter(seconds, count, random, [&] {
    // Deep bubbles last longer: 87 ms at 450 Hz but 34 ms at 2200.
    const float pitch = random.range(lowest, highest);
    return bubble(pitch, 0.02f + 30 / pitch);
  });
}

}  // namespace brindlemoor::art::synth
