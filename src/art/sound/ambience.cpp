/*
 * Mixes the sounds of crowds, weather, nature and danger into a wave whose length the caller has
 * already set, since each function reads it from out. Layers are built from noise, voices and
 * short knocks, then added with a start time and a strength. In the loops, steady layers go
 * through bed, which readies their ends to be laid over each other; layers of single events mostly
 * keep clear of the ends instead.
 */
#include "art/sound/effects.h"
#include "art/sound/timbres.h"
#include "platform/audio/clip.h"

namespace brindlemoor::art::synth {
namespace {

/// Fades a steady sound's two ends so that it keeps its strength where they are laid over each other.
Wave bed(Wave wave) {
  // Done before the fades, so that each bed has the same peak and the strengths given to add can
  // be compared.
  wave.normalize();
  // The wave must be at least as long as the overlap, because last - i is unsigned and would wrap
  // round below zero.
  const std::size_t overlap = audio::framesIn(loopOverhang), last = wave.samples.size() - 1;
  for (std::size_t i = 0; i < overlap; ++i) {
    // A sine, not a straight line: where the ends overlap, one has the sine and the other the
    // cosine, whose squares add up to 1. Halfway both are 0.71, which keeps the power of unrelated
    // noise level; two halves would dip.
    const float gain = std::sin(float(i) / float(overlap) * math::pi / 2);
    wave.samples[i] *= gain;
    wave.samples[last - i] *= gain;
  }
  return wave;
}

Wave wind(float seconds, float lowest, float highest, float sharpness, math::Random& random) {
  // Gusts grow with the length, 14 in 20 seconds, so wind blows at the same pace in any loop.
  // Pitch and strength wander separately.
  const int gusts = int(seconds * 0.7f);
  Wave air = Wave::noise(seconds, random).bandPass(Contour::wandering(lowest, highest, gusts, random), sharpness);
  return air.lowPass(highest * 2).shape(Contour::wandering(0.45f, 1, gusts, random));
}

Wave applause(float seconds, int clapsASecond, math::Random& random) {
  return scatter(seconds, int(seconds * float(clapsASecond)), random,
                 [&] { return snap(random.range(800.0f, 2400.0f), 0.045f, random); });
}

/// Many people calling out much the same thing, each in their own time and pitch.
Wave chorus(float seconds, const Contour& tune, const Contour& mouth, const Contour& tongue, math::Random& random) {
  Wave all(seconds);
  for (int person = 0; person < 22; ++person) {
    const float pitch = random.range(150.0f, 420.0f), late = random.range(0.0f, seconds * 0.15f);
    // Nobody calls past the end: of 3 seconds, someone 0.4 late has 2.6 left and uses 65 to 100
    // percent of that. The tune holds factors of each person's own pitch, not hertz.
    all.add(call({.seconds = (seconds - late) * random.range(0.65f, 1.0f),
                  .pitch = {pitch * tune.at(0), pitch * tune.at(0.25f), pitch * tune.at(0.5f), pitch * tune.at(0.75f),
                            pitch * tune.at(1)},
                  .mouth = mouth,
                  .tongue = tongue,
                  .trill = 0.02f,
                  .trillRate = random.range(3.0f, 7.0f),
                  .rasp = 0.3f,
                  .breath = 0.8f},
                 random),
            late);
  }
  // Twenty-two voices add up to an unknown peak, so the level is set once all are in.
  return all.normalize();
}

Wave chatter(math::Random& random) {
  const float pitch = random.range(110.0f, 300.0f);
  // The three peaks of the loudness sound like syllables; no words are formed.
  return call({.seconds = random.range(0.4f, 0.9f),
               .pitch = Contour::wandering(pitch * 0.85f, pitch * 1.2f, 3, random),
               .loudness = {0, 1, 0.3f, 0.9f, 0.4f, 0.8f, 0},
               .mouth = Contour::wandering(350, 800, 4, random),
               .tongue = Contour::wandering(900, 2000, 4, random),
               .breath = 0.6f},
              random);
}

/// One of three birds: a warbler, a tit with two notes, or a finch's falling trill.
Wave birdsong(int kind, math::Random& random) {
  // Room for the longest song: the warbler's last chirp starts before 0.9 and lasts 0.12.
  Wave song(1.2f);
  const float pitch = random.range(2500.0f, 3400.0f);
  const auto chirp = [&](float at, float seconds, const Contour& glide) {
    song.add(Wave::sine(seconds, glide).shape({0, 0.8f, 1, 0.6f, 0}), at);
  };
  if (kind == 0) {
    for (float at = 0; at < 0.9f; at += random.range(0.14f, 0.24f)) {
      chirp(at, 0.12f, Contour::wandering(pitch * 0.7f, pitch * 1.15f, 3, random));
    }
  } else if (kind == 1) {
    for (const float at : {0.0f, 0.36f, 0.72f}) {
      chirp(at, 0.09f, {pitch * 1.3f, pitch * 1.45f});
      chirp(at + 0.14f, 0.14f, {pitch * 1.05f, pitch});
    }
  } else {
    // Each chirp glides down and starts lower than the one before: from 1.6 to 1.15 times the
    // pitch at first, from 1.3 to 0.95 at 0.6 seconds.
    for (float at = 0; at < 0.7f; at += 0.07f) chirp(at, 0.05f, {pitch * (1.6f - at / 2), pitch * (1.15f - at / 3)});
  }
  return song;
}

}  // namespace

void clap(Wave& out, math::Random& random) {
  out.add(applause(out.seconds(), 55, random).shape({0.4f, 1, 1, 0.9f, 0.6f, 0.25f, 0})).echo(0.4f);
}

void crowdCheer(Wave& out, math::Random& random) {
  // Leaves the last 0.3 seconds to the echo. In a 4 second cheer the clapping lasts 3.7 and the
  // voices 3.2.
  const float seconds = out.seconds() - 0.3f;
  out.add(
      chorus(seconds - 0.5f, {0.9f, 1.3f, 1.35f, 1.25f, 1}, {450, 800, 780, 600}, {2000, 1500, 1600, 2000}, random));
  out.add(applause(seconds, 90, random).shape({0, 0.8f, 1, 1, 0.6f, 0}), 0, 0.7f);
  out.add(Wave::sine(0.6f, {1700, 2600, 2700, 2650, 1900}).shape({0, 1, 1, 0.8f, 0}), 0.5f, 0.1f).echo(0.5f, 2);
}

void crowdShock(Wave& out, math::Random& random) {
  out.add(chorus(out.seconds() - 0.3f, {1.1f, 1.25f, 1.05f, 0.85f, 0.7f}, {520, 560, 380}, {950, 900, 750}, random));
  out.echo(0.5f, 2);
}

void crowdLoop(Wave& out, math::Random& random) {
  const float seconds = out.seconds();
  Wave voices = scatter(seconds, int(seconds * 22), random, [&] { return chatter(random); });
  voices.add(applause(seconds, 14, random), 0, 0.25f);
  // The echo is added before bed, so that it is faded along with the voices.
  out.add(bed(voices.lowPass(2800).echo(0.8f, 2))).add(bed(wind(seconds, 500, 800, 0.8f, random)), 0, 0.35f);
}

void leafBlower(Wave& out, math::Random& random) {
  const float seconds = out.seconds();
  // Whole numbers of hertz meet themselves at the end of a loop of whole seconds.
  out.add(Wave::buzz(seconds, 146, 0.012f, 2).lowPass(900).shape({0, 1, 1, 1, 0}), 0, 0.3f);
  out.add(bed(Wave::noise(seconds, random).bandPass(1100, 0.7f).lowPass(4000)));
  // 500 is the count for the whole sound, not for a second as in rainLoop.
  out.add(bed(crackle(seconds, 500, 2500, 6000, random)), 0, 0.3f);
}

void rainLoop(Wave& out, math::Random& random) {
  const float seconds = out.seconds();
  out.add(bed(Wave::noise(seconds, random).bandPass(1800, 0.4f).lowPass(6000)), 0, 0.5f);
  out.add(bed(crackle(seconds, int(seconds * 220), 1500, 6500, random)), 0, 0.7f);
  out.add(bed(bubbling(seconds, int(seconds * 9), 900, 2400, random)), 0, 0.13f);
  out.add(bed(wind(seconds, 150, 300, 0.7f, random)), 0, 0.3f);
}

void natureLoop(Wave& out, math::Random& random) {
  const float seconds = out.seconds();
  Wave birds(seconds);
  int song = 0;
  // Songs last 1.2 seconds and start at least 1.8 apart, so they never overlap. The last ends 0.8
  // or more before the end, which is why the birds need no bed.
  for (float at = 0.4f; at < seconds - 2; at += random.range(1.8f, 3.6f)) {
    birds.add(birdsong(song++ % 3, random), at, random.range(0.3f, 1.0f));
  }
  out.add(birds.echo(0.4f, 2), 0, 0.45f).add(bed(wind(seconds, 300, 700, 0.7f, random)), 0, 0.6f);
  out.add(bed(wind(seconds, 2500, 4000, 0.6f, random)), 0, 0.08f);
}

// A hollow wind and a low hum over a slow heartbeat.
void dangerLoop(Wave& out, math::Random& random) {
  const float seconds = out.seconds();
  Wave hum(seconds);
  // Pitches half a hertz apart swell and fade every two seconds. Such fractions do not meet
  // themselves at a loop's end, so the hum goes through bed.
  for (const float pitch : {98.0f, 98.5f, 147.0f, 196.25f}) hum.add(Wave::buzz(seconds, pitch));
  out.add(bed(hum.lowPass(Contour::wandering(220, 520, 6, random))), 0, 0.45f);
  out.add(bed(wind(seconds, 350, 750, 7, random)), 0, 0.5f);
  // Stops short of the overhang, so that no heartbeat starts where the loop's ends are laid over
  // each other.
  for (float at = 0.1f; at < seconds - loopOverhang; at += 1) {
    out.add(thud(78, 0.35f, random), at, 0.9f).add(thud(68, 0.35f, random), at + 0.26f, 0.6f);
  }
}

}  // namespace brindlemoor::art::synth
