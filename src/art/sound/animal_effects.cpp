/*
 * Mixes animal voices, blows and the noises of eating into out. Voices come from call, where a
 * list in braces is a curve over the whole length of the sound; breath and impacts come from
 * shaped noise, thuds, snaps and knocks. Longer sounds are put together from these by start time
 * and strength, and an echo, where there is one, goes over all that was added before it. Only eat
 * and drink fit themselves to the length of out; the others keep to fixed times.
 */
#include "art/sound/effects.h"
#include "art/sound/timbres.h"

namespace brindlemoor::art::synth {
namespace {

Wave blowing(float seconds, math::Random& random) {
  Wave air = Wave::noise(seconds, random).bandPass({900, 600, 420}, 1.1f).lowPass(2600);
  // The flutter slows from 42 to 22 a second while it deepens, like lips going slack. Filters and
  // shape change the level, so normalize comes last.
  return air.flutter({42, 30, 22}, {0.3f, 0.9f, 1}).shape({0, 1, 0.85f, 0.7f, 0.5f, 0.3f, 0.15f, 0}).normalize();
}

Wave cluck(float pitch, math::Random& random) {
  // The pitch hops up and drops: 400 gives 320, 440 and 300.
  return call({.seconds = 0.09f,
               .pitch = {pitch * 0.8f, pitch * 1.1f, pitch * 0.75f},
               .loudness = {0, 1, 0.8f, 0.4f, 0.15f, 0},
               .mouth = {600, 900, 550},
               .tongue = 1400,
               .rasp = 0.4f},
              random);
}

Wave growl(float seconds, float pitch, math::Random& random) {
  return call({.seconds = seconds,
               .pitch = Contour::wandering(pitch * 0.85f, pitch * 1.15f, int(seconds * 14), random),
               .mouth = {300, 480, 520, 340},
               .tongue = {800, 1150, 850},
               .nose = 2100,
               .trill = 0.1f,
               .trillRate = {24, 31, 22},
               .rasp = 0.9f,
               .breath = 0.7f},
              random);
}

}  // namespace

// A horse whinnies in two voices at once: a squeal that tumbles down in shakes, and a chuckle beneath it.
void neigh(Wave& out, math::Random& random) {
  // Both voices take the same slowing shakes, so they sound like one throat.
  const Contour shakes{13, 12, 10.5f, 8.5f};
  out.add(call({.seconds = 1.35f,
                .pitch = {620, 1180, 1260, 1150, 1020, 900, 760, 620, 500, 420},
                .loudness = {0, 0.9f, 1, 1, 0.9f, 0.8f, 0.65f, 0.45f, 0.25f, 0},
                .mouth = {1000, 1200, 950, 650},
                .tongue = {2100, 2300, 1800, 1400},
                .nose = 3200,
                .trill = {0.01f, 0.04f, 0.11f, 0.15f, 0.16f},
                .trillRate = shakes,
                .rasp = 0.35f,
                .breath = {0.15f, 0.2f, 0.5f}},
               random));
  // The chuckle is strongest two thirds of the way through, when the squeal is already fading, and
  // so takes over from it.
  out.add(call({.seconds = 1.5f,
                .pitch = {300, 420, 390, 310, 230, 160, 120},
                .loudness = {0, 0.3f, 0.5f, 0.8f, 1, 0.8f, 0},
                .mouth = {750, 700, 480},
                .tongue = {1700, 1100},
                .trill = 0.12f,
                .trillRate = shakes,
                .rasp = 0.5f,
                .breath = 0.4f},
               random),
          0, 0.5f);
  // The breath starts 0.08 seconds before the chuckle ends, which leaves no gap between voice and
  // snort.
  out.add(blowing(0.4f, random), 1.42f, 0.25f).echo(0.25f, 1.5f);
}

void snort(Wave& out, math::Random& random) { out.add(blowing(0.65f, random)); }

void chicken(Wave& out, math::Random& random) {
  // Three clucks climb in pitch and strength towards the long cackle at 0.42. Each lasts 0.09, so
  // a short silence parts them.
  out.add(cluck(400, random), 0, 0.6f).add(cluck(430, random), 0.15f, 0.7f).add(cluck(470, random), 0.29f, 0.8f);
  out.add(call({.seconds = 0.38f,
                .pitch = {520, 860, 900, 880, 830, 640},
                .mouth = {800, 1150, 1100, 800},
                .tongue = {1500, 2000, 1700},
                .nose = 3300,
                .trill = 0.02f,
                .trillRate = 45,
                .rasp = 0.55f},
               random),
          0.42f);
  out.add(cluck(410, random), 0.92f, 0.5f).echo(0.12f);
}

void goat(Wave& out, math::Random& random) {
  out.add(call({.seconds = 0.85f,
                .pitch = {330, 410, 400, 390, 370, 320},
                .mouth = {350, 680, 720, 700, 600},
                .tongue = {1500, 2050, 2000, 1900},
                .nose = 2900,
                .trill = {0.02f, 0.1f, 0.1f},
                .trillRate = {13, 11},
                .rasp = 0.4f},
               random));
  out.echo(0.15f);
}

// Told apart from the goat by a deeper voice, 262 at its height against 410, and by slower shakes,
// 8.5 to 7 a second against 13 to 11.
void sheep(Wave& out, math::Random& random) {
  out.add(call({.seconds = 1,
                .pitch = {200, 262, 258, 250, 240, 205},
                .mouth = {350, 820, 850, 820, 780, 600},
                .tongue = {1000, 1550, 1600, 1450},
                .trill = {0.01f, 0.08f, 0.09f},
                .trillRate = {8.5f, 7},
                .rasp = 0.35f},
               random));
  out.echo(0.15f);
}

void wolfGrowl(Wave& out, math::Random& random) { out.add(growl(1.2f, 92, random)); }

void wolfBite(Wave& out, math::Random& random) {
  out.add(growl(0.3f, 165, random));
  // The jaws shut at 0.27, just before the growl's end at 0.3, so the bite cuts it off. The knock
  // follows 5 milliseconds later to give the snap some body.
  out.add(snap(2300, 0.05f, random), 0.27f).add(knock(480, 0.08f, random), 0.275f, 0.8f);
}

void wolfYelp(Wave& out, math::Random& random) {
  const auto yelp = [&](float seconds, float pitch) {
    return call({.seconds = seconds,
                 .pitch = {pitch * 0.7f, pitch * 1.1f, pitch, pitch * 0.8f, pitch * 0.6f},
                 .loudness = {0, 1, 0.8f, 0.4f, 0},
                 .mouth = {1100, 700},
                 .tongue = {1900, 1300}},
                random);
  };
  out.add(yelp(0.18f, 1050)).add(yelp(0.3f, 900), 0.22f, 0.6f).echo(0.15f);
}

void bearRoar(Wave& out, math::Random& random) {
  out.add(call({.seconds = 1.7f,
                .pitch = {85, 140, 158, 150, 128, 100, 70},
                .mouth = {300, 620, 700, 620, 330},
                .tongue = {700, 1050, 1100, 750},
                .nose = 2000,
                .trill = 0.06f,
                .trillRate = {30, 42, 24},
                .rasp = 1,
                .breath = 1.2f},
               random));
  // A low growl under the roar lasts 0.1 seconds longer, so the roar dies away in a rumble.
  out.add(growl(1.8f, 62, random), 0, 0.6f).echo(0.35f, 2);
}

void scorpion(Wave& out, math::Random& random) {
  out.add(whoosh(0.45f, {3000, 4800, 3800}, random).flutter(55, 0.8f), 0, 0.6f);
  // Three quick clicks, a pause, then two more; even spacing would sound like a machine.
  for (const float at : {0.0f, 0.06f, 0.11f, 0.4f, 0.46f}) {
    out.add(knock(random.range(1700.0f, 2300.0f), 0.035f, random), at, 0.8f);
  }
}

void hurt(Wave& out, math::Random& random) {
  out.add(thud(120, 0.18f, random), 0, 0.8f);
  // The cry starts 0.02 seconds after the thud, so it is heard as an answer to the blow.
  out.add(call({.seconds = 0.36f,
                .pitch = {480, 640, 520, 400, 290},
                .loudness = {0, 1, 0.8f, 0.4f, 0},
                .mouth = {850, 550},
                .tongue = {1700, 1100},
                .trill = 0.06f,
                .trillRate = 16,
                .rasp = 0.4f,
                .breath = 0.4f},
               random),
          0.02f, 0.8f);
}

void kick(Wave& out, math::Random& random) {
  out.add(whoosh(0.16f, {500, 1700}, random), 0, 0.4f);
  // The blow lands at 0.12, while the swing still has 0.04 seconds to run, so the two join without
  // a gap.
  out.add(thud(115, 0.26f, random), 0.12f).add(snap(1100, 0.07f, random), 0.12f, 0.6f);
}

void specialAttack(Wave& out, math::Random& random) {
  out.add(whoosh(0.25f, {300, 2400}, random), 0, 0.5f);
  // The blow falls at 0.18, within the 0.25 seconds of the rush that leads up to it.
  out.add(thud(75, 0.9f, random), 0.18f)
      .add(Wave::noise(1, random).lowPass({2500, 500, 150}).ring().normalize(), 0.18f, 0.7f);
  float at = 0.18f;
  // The time is moved on before it is used, so the first chime sounds at 0.23 and the last at
  // 0.38. The pitches are D, A, D and F sharp, a major chord, and at 0.6 seconds each they ring
  // together.
  for (const float pitch : {1175, 1760, 2349, 2960}) out.add(chime(pitch, 0.6f), at += 0.05f, 0.16f);
  out.echo(0.35f, 2);
}

void eat(Wave& out, math::Random& random) {
  // A bite lasts 0.25 seconds, so none is cut short at the end. A sound of 0.3 seconds or less
  // gets no bite at all.
  for (float at = 0; at < out.seconds() - 0.3f; at += random.range(0.38f, 0.46f)) {
    // One strength serves both crunch and thud, so a weak bite is weak in both.
    const float strength = random.range(0.65f, 1.0f);
    out.add(crackle(0.25f, 36, 700, 3200, random).shape({0.4f, 1, 0.6f, 0.25f, 0}), at, strength);
    out.add(thud(140, 0.12f, random), at, 0.35f * strength);
  }
}

void drink(Wave& out, math::Random& random) {
  // A gulp is over 0.39 seconds after it starts and the next comes at least 0.46 after, so gulps
  // stay apart and the last one fits.
  for (float at = 0; at < out.seconds() - 0.45f; at += random.range(0.46f, 0.54f)) {
    out.add(whoosh(0.2f, {900, 2200}, random).flutter(48, 0.8f), at, 0.2f);
    out.add(bubbling(0.25f, 6, 600, 1400, random).shape({1, 1, 0}), at, 0.3f);
    // The deep bubble is the swallow itself, after the sip; the higher, weaker one follows as it
    // goes down.
    out.add(bubble(random.range(190.0f, 240.0f), 0.16f), at + 0.2f).add(bubble(330, 0.1f), at + 0.29f, 0.45f);
  }
}

}  // namespace brindlemoor::art::synth
