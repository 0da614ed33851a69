#pragma once

#include <functional>
#include <string_view>

#include "platform/audio/score.h"

namespace brindlemoor::art::music {

/// General MIDI programs.
enum class Instrument {
  Celesta = 8,
  Glockenspiel = 9,
  Marimba = 12,
  Guitar = 24,
  SteelGuitar = 25,
  Bass = 32,
  Pizzicato = 45,
  Harp = 46,
  Strings = 48,
  Trumpet = 56,
  Horn = 60,
  Bassoon = 70,
  Clarinet = 71,
  Flute = 73,
  Banjo = 105,
  Fiddle = 110,
};
enum class Drum {
  Kick = 36,
  Rim = 37,
  Snare = 38,
  Crash = 49,
  Tambourine = 54,
  Shaker = 70,
  HighBlock = 76,
  LowBlock = 77,
  Triangle = 81
};

/// Who plays a line, and how.
struct Player {
  Instrument instrument;
  int velocity = 90;  ///< 1..127.
  float pan = 0;
  int octaves = 0;  ///< Up or down from what is written.
};

/// Writes a score. A line is notes with spaces between: `F#4:1.5` lasts one and a half beats, and so do those after it
/// until another length is given; `C4+E4` sound together; `-` is a rest; `|` checks that a bar is full.
/// A line that cannot be read throws.
class Sheet {
 public:
  explicit Sheet(float beatsAMinute, int beatsABar = 4) : beat(60 / beatsAMinute), beatsABar(beatsABar) {}

  Sheet& melody(const Player& player, std::string_view line, int firstBar = 0);
  /// Plays a one-bar figure on each chord (`G`, `F#m`). The figure counts the chord's notes upwards from 0, its root,
  /// which lies between E2 and D#3.
  Sheet& accompany(const Player& player, std::string_view figure, std::string_view chords, int firstBar = 0);
  /// Repeats a bar of even steps: `X` is a strong stroke, `x` a light one and `.` none.
  Sheet& drum(Drum drum, int velocity, std::string_view steps, int bars = 1, int firstBar = 0);

  const audio::Score& score() const { return written; }

 private:
  audio::Score::Track& trackFor(int instrument, float pan);
  void write(const Player& player, std::string_view line, int firstBar,
             const std::function<int(std::string_view)>& keyOf);

  float beat;  ///< Seconds.
  int beatsABar;
  audio::Score written;
};

}  // namespace brindlemoor::art::music
