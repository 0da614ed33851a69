/*
 * Reads lines of note names, chord figures and drum steps and gathers them as timed notes in a
 * score. Melodies and accompaniments share one writer, which keeps time in beats and asks a given
 * function which key a word means; drums are placed on an even grid instead. All of them find
 * their track by instrument. Text that cannot be read ends in an exception that quotes it.
 */
#include "art/sound/notation.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace brindlemoor::art::music {
namespace {

constexpr int octave = 12;
// The key of E2, counting C4 as 60.
constexpr int lowestRoot = 40;
/// A note ends a little early, so that the next one speaks.
constexpr float heldShare = 0.94f;

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
  throw std::invalid_argument(fmt::format("{}: '{}'", what, text));
}

// Empty pieces are dropped, so doubled or trailing spaces do no harm. The pieces point into the
// text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

float numberIn(std::string_view text) {
  float number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: an empty one or one with anything left over is refused.
  if (failure != std::errc() || end != text.data() + text.size()) refuse("not a number", text);
  return number;
}

/// Semitones above C.
int pitchClassOf(std::string_view name) {
  // The place of a letter in this string is its distance from C: F is at 5, so F# gives 6. Flats
  // are a small b, which the note B cannot be mistaken for.
  const std::size_t natural = std::string_view("C.D.EF.G.A.B").find(name.front());
  if (natural == name.npos) refuse("not a note", name);
  return int(natural) + (name.find('#') != name.npos) - (name.find('b') != name.npos);
}

int keyOfNote(std::string_view name) {
  // The last character is the octave, a single digit. C4 gives 0 + 12 * 5 = 60 and F#4 gives 66.
  return pitchClassOf(name) + octave * (int(numberIn(name.substr(name.size() - 1))) + 1);
}

int keyInChord(std::string_view chord, int step) {
  // Finds the lowest key from 40 upwards with the chord's root: G gives 43 and C gives 48. The
  // added octave keeps the remainder from going negative for notes below E.
  const int root = lowestRoot + (pitchClassOf(chord) + octave - lowestRoot % octave) % octave;
  const int triad[] = {0, chord.ends_with('m') ? 3 : 4, 7};
  // Steps past the fifth go on in the next octave: step 4 of Em is 40 + 3 + 12 = 55.
  return root + triad[step % 3] + octave * (step / 3);
}

}  // namespace

Sheet& Sheet::melody(const Player& player, std::string_view line, int firstBar) {
  write(player, line, firstBar, keyOfNote);
  return *this;
}

Sheet& Sheet::accompany(const Player& player, std::string_view figure, std::string_view chords, int firstBar) {
  for (const std::string_view chord : split(chords, ' ')) {
    // Each chord takes one bar, and the figure starts afresh on it with a length of one beat until
    // it sets another.
    write(player, figure, firstBar++,
          [chord](std::string_view step) { return keyInChord(chord, int(numberIn(step))); });
  }
  return *this;
}

Sheet& Sheet::drum(Drum drum, int velocity, std::string_view steps, int bars, int firstBar) {
  audio::Score::Track& kit = trackFor(audio::Score::drumKit, 0);
  // The number of characters sets the grid: 16 in a bar of four beats are quarter beats.
  const float bar = beat * float(beatsABar), step = bar / float(steps.size());
  for (std::size_t i = 0; i < steps.size() * bars; ++i) {
    const char stroke = steps[i % steps.size()];
    if (stroke == '.') continue;
    const int strength = stroke == 'X' ? velocity : velocity * 3 / 4;
    kit.notes.push_back({bar * float(firstBar) + step * float(i), step * heldShare, int(drum), strength});
  }
  return *this;
}

// There is one track for each instrument, and whoever uses it first sets its pan; a later player's
// pan is ignored. Adding a track may move the others, so use the reference before asking for
// another.
audio::Score::Track& Sheet::trackFor(int instrument, float pan) {
  const auto found = std::ranges::find(written.tracks, instrument, &audio::Score::Track::instrument);
  return found != written.tracks.end() ? *found : written.tracks.emplace_back(audio::Score::Track{instrument, pan});
}

void Sheet::write(const Player& player, std::string_view line, int firstBar,
                  const std::function<int(std::string_view)>& keyOf) {
  audio::Score::Track& track = trackFor(int(player.instrument), player.pan);
  float at = float(firstBar * beatsABar), length = 1;
  for (const std::string_view word : split(line, ' ')) {
    const float inBar = std::fmod(at, float(beatsABar));
    if (word == "|") {
      // The sum of lengths must hit the bar exactly, so lines with bar lines need lengths such as
      // .5 or .25 that add up without rounding.
      if (inBar != 0) refuse(fmt::format("bar {} is not full", int(at) / beatsABar + 1), line);
      continue;
    }
    const std::size_t colon = word.find(':');
    if (colon != word.npos) length = numberIn(word.substr(colon + 1));
    // A player leans on the first beat and goes lightly between the beats.
    const int accent = inBar == 0 ? 6 : inBar == std::floor(inBar) ? 0 : -7;
    for (const std::string_view note : split(word.substr(0, colon), '+')) {
      // A rest writes no note, but its length still moves the time on below.
      if (note == "-") continue;
      // At 120 beats a minute a beat lasts 0.5 seconds, so a note of 1.5 beats is held for 1.5 *
      // 0.5 * 0.94 = 0.705.
      track.notes.push_back({at * beat, length * beat * heldShare, keyOf(note) + octave * player.octaves,
                             std::clamp(player.velocity + accent, 1, 127)});
    }
    at += length;
  }
}

}  // namespace brindlemoor::art::music
