/*
 * Mixes the clicks, coins and celebrations of the interface into the silent wave it is given.
 * Pitched pieces carry the tune and short bursts of noise give the attack; an echo, where there is
 * one, is applied after everything else is in place.
 */
#include "art/sound/effects.h"
#include "art/sound/timbres.h"

namespace brindlemoor::art::synth {

void click(Wave& out, math::Random& random) { out.add(bubble(520, 0.09f)).add(knock(900, 0.05f, random), 0, 0.4f); }

void tap(Wave& out, math::Random& random) { out.add(knock(1050, 0.08f, random)); }

void coins(Wave& out, math::Random& random) {
  out.add(snap(5200, 0.03f, random), 0, 0.25f);
  // Three notes, G, D and G, start 55 ms apart, and each rings longer than the one before, so they
  // end as a chord.
  out.add(chime(1568, 0.3f), 0, 0.7f).add(chime(2349, 0.35f), 0.055f, 0.7f).add(chime(3136, 0.45f), 0.11f, 0.6f);
  out.echo(0.2f);
}

void drop(Wave& out, math::Random& random) {
  out.add(thud(130, 0.22f, random)).add(knock(260, 0.12f, random), 0.01f, 0.5f);
  out.add(crackle(0.25f, 30, 1500, 4000, random).ring(), 0.02f, 0.3f);
}

// The pegs of a wheel that slows down.
void spin(Wave& out, math::Random& random) {
  // The last knock may start just before this and lasts 0.05 seconds, so it still fits into the
  // wave.
  const float length = out.seconds() - 0.1f;
  // The gap between pegs grows from 0.045 seconds at the start to 0.375 at the end; half way it is
  // about 0.10.
  for (float at = 0; at < length; at += 0.045f + 0.33f * std::pow(at / length, 2.5f)) {
    out.add(knock(math::lerp(1150, 850, at / length), 0.05f, random), at, random.range(0.75f, 1.0f));
  }
}

void confetti(Wave& out, math::Random& random) {
  out.add(bubble(260, 0.08f)).add(snap(1400, 0.07f, random), 0, 0.9f);
  out.add(crackle(1, 140, 3000, 7000, random).ring(0.05f), 0.04f, 0.35f);
  float at = 0.08f;
  // The time moves on before each chime, so they sound at 0.15, 0.22, 0.29 and 0.36 seconds,
  // climbing a C major chord.
  for (const float pitch : {2093, 2637, 3136, 4186}) out.add(chime(pitch, 0.5f), at += 0.07f, 0.14f);
  out.echo(0.3f);
}

void fireworks(Wave& out, math::Random& random) {
  // A rocket whistles up an octave, bursts half a second after its launch and then sparkles. Each
  // burst but the last falls together with the next launch.
  for (const float launch : {0.0f, 0.5f, 1.0f}) {
    const float pitch = random.range(900.0f, 1300.0f);
    out.add(Wave::sine(0.48f, {pitch, pitch * 1.7f, pitch * 2}).shape({0, 1, 0.7f, 0.4f, 0}), launch, 0.07f);
    out.add(thud(random.range(70.0f, 95.0f), 0.7f, random), launch + 0.5f)
        .add(snap(900, 0.15f, random), launch + 0.5f, 0.5f);
    out.add(crackle(1.1f, 60, 2000, 6000, random).shape({0, 1, 0.6f, 0.25f, 0}), launch + 0.6f, 0.3f);
  }
  out.echo(0.45f, 2.5f);
}

}  // namespace brindlemoor::art::synth
