/*
 * Mixes the sounds of farm work, riding and a train from ready-made timbres such as knocks, thuds
 * and crackles. An effect gets a silent wave of its clip's length and lays its pieces into it,
 * each at a starting second and with a strength. Echoes and closing fades come last, because they
 * work on what has been mixed in by then.
 */
#include "art/sound/effects.h"
#include "art/sound/timbres.h"

namespace brindlemoor::art::synth {
namespace {

// The clop comes from two knocks, the second a quarter higher and 14 ms late, over a low thud; the
// crackle is the grit under the hoof.
Wave hoof(float pitch, math::Random& random) {
  Wave step = thud(110, 0.14f, random);
  step.add(knock(pitch, 0.07f, random), 0, 0.75f).add(knock(pitch * 1.25f, 0.04f, random), 0.014f, 0.3f);
  return step.add(crackle(0.1f, 10, 1500, 3500, random).ring(), 0.01f, 0.2f);
}

}  // namespace

void hoofbeat(Wave& out, math::Random& random) { out.add(hoof(520, random)); }

// Hind, hind, fore, fore, and a moment in the air.
void hoofbeats(Wave& out, math::Random& random) {
  constexpr float stride = 0.5f;
  constexpr struct {
    float at, pitch, strength;
  } falls[] = {{0.02f, 430, 0.6f}, {0.11f, 480, 0.7f}, {0.18f, 560, 0.65f}, {0.27f, 510, 1}};
  // The bound leaves out the overhang, which is folded back later. For the 4-second loop the wave
  // lasts 5 seconds and the bound is 3.75, so eight strides start at 0 to 3.5. The loop must stay
  // a whole number of strides, or the gallop stumbles at the seam.
  for (float start = 0; start < out.seconds() - loopOverhang - stride / 2; start += stride) {
    for (const auto& [at, pitch, strength] : falls) {
      out.add(hoof(pitch * random.range(0.93f, 1.07f), random), start + at + random.range(0.0f, 0.01f), strength);
    }
  }
}

void splash(Wave& out, math::Random& random) {
  out.add(bubble(170, 0.2f), 0, 0.6f);
  out.add(Wave::noise(0.9f, random).bandPass({1100, 2600, 3400}, 0.8f).lowPass(7000).ring(0.03f).normalize());
  out.add(bubbling(0.85f, 45, 450, 2200, random).shape({0.6f, 1, 0.5f, 0.25f, 0}), 0.06f, 0.6f);
}

void hammer(Wave& out, math::Random& random) {
  for (const float at : {0.0f, 0.32f, 0.64f}) {
    // Each stroke rings higher than the last: the wood goes 290, 309, 328 and the metal 2100,
    // 2228, 2356.
    out.add(knock(290 + at * 60, 0.16f, random), at).add(chime(2100 + at * 400, 0.1f), at, 0.3f);
    out.add(thud(130, 0.1f, random), at, 0.5f);
  }
  out.echo(0.25f, 1.5f);
}

void axe(Wave& out, math::Random& random) {
  // The swing lasts 0.14 seconds and the blow falls at 0.12, so the two overlap and leave no gap.
  out.add(whoosh(0.14f, {600, 1900}, random), 0, 0.25f);
  out.add(knock(230, 0.22f, random), 0.12f).add(snap(1700, 0.07f, random), 0.12f, 0.8f);
  out.add(crackle(0.25f, 16, 1200, 3500, random).ring(), 0.14f, 0.5f).echo(0.3f, 2);
}

void treeShake(Wave& out, math::Random& random) {
  out.add(knock(140, 0.25f, random), 0, 0.6f);
  out.add(crackle(1.6f, 900, 2000, 6500, random).flutter(4.5f, 0.7f).shape({0, 1, 1, 0.8f, 0.5f, 0.2f, 0}), 0, 0.8f);
  for (const float at : {1.1f, 1.32f, 1.45f}) out.add(thud(random.range(140.0f, 190.0f), 0.13f, random), at, 0.45f);
}

void watering(Wave& out, math::Random& random) {
  // The length is taken from the wave, so the water fills whatever the clip lasts; the two counts
  // do not grow with it, so a longer clip sounds thinner.
  const float seconds = out.seconds();
  out.add(crackle(seconds, 1500, 2500, 7000, random), 0, 0.7f).add(bubbling(seconds, 170, 700, 2600, random), 0, 0.6f);
  out.shape({0, 1, 1, 1, 1, 1, 1, 0.6f, 0});
}

void gate(Wave& out, math::Random& random) {
  out.add(chime(1250, 0.1f), 0, 0.35f).add(knock(420, 0.08f, random), 0, 0.6f);
  // One buzz feeds two pairs of resonances. Each filter starts from a fresh copy, so both hear the
  // same hinge.
  const Wave hinge = Wave::buzz(0.7f, {45, 110, 190, 170, 240, 130}, 0.05f, 17);
  const Wave creak = Wave(hinge).bandPass({750, 950}, 9).add(Wave(hinge).bandPass({1500, 1850}, 12));
  out.add(Wave(creak).shape({0, 0.8f, 1, 1, 0.7f, 0}).normalize(), 0.08f, 0.45f);
  out.add(knock(190, 0.2f, random), 0.82f).add(knock(240, 0.1f, random), 0.93f, 0.3f).echo(0.15f);
}

// A pole is struck, falls and bounces.
void barKnock(Wave& out, math::Random& random) {
  float at = 0, gap = 0.26f, strength = 1;
  // The gap is added before it shrinks, so the knocks fall at 0, 0.26, 0.42, 0.52, 0.58 and 0.62
  // seconds.
  for (int bounce = 0; bounce < 6; ++bounce, at += gap, gap *= 0.62f, strength *= 0.7f) {
    out.add(knock(bounce % 2 ? 335 : 280, 0.22f, random), at, strength);
  }
  out.echo(0.2f);
}

// A steam whistle of three pipes: a short toot and a long one.
void trainHorn(Wave& out, math::Random& random) {
  // The long toot ends at 1.72 seconds, which leaves the rest of a 2.5-second clip to the echo.
  for (const auto& [at, seconds] : {std::pair{0.0f, 0.4f}, {0.52f, 1.2f}}) {
    Wave toot(seconds);
    for (const float pipe : {370, 440, 554}) {
      toot.add(
          Wave::buzz(seconds, {pipe * 0.95f, pipe, pipe, pipe, pipe, pipe, pipe * 0.97f}, 0.003f).lowPass(pipe * 2));
      toot.add(Wave::noise(seconds, random).bandPass(pipe * 3, 8), 0, 0.8f);
    }
    out.add(toot.shape({0, 0.9f, 1, 1, 1, 1, 1, 0.9f, 0.6f, 0}), at);
  }
  out.echo(0.45f, 2.5f);
}

}  // namespace brindlemoor::art::synth
