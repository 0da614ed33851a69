/*
 * Composes the two looping tunes and the short jingles, each as a function that fills a sheet and
 * returns its score. The tunes are laid out in sections of eight bars, placed by bar number, with
 * chord strings of the same length beneath them; melody, chords and drums meet only while those
 * numbers agree. Lengths are in beats, and the sheet's tempo turns them into seconds. The jingles
 * have no bar lines, so the parts of a jingle must be kept together by adding up their lengths.
 */
#include "art/sound/tunes.h"

#include <string>

#include "art/sound/notation.h"

namespace brindlemoor::art::music {

using enum Instrument;

// "Morning in the Valley": a waltz in G of 32 bars.
audio::Score calmTune() {
  constexpr auto question =
      "B4:1 D5:.5 E5 D5:1 | G5:1.5 E5:.5 C5:1 | D5 B4:.5 A4 G4 B4 | A4:2 -:.5 A4 | "
      "B4:1 E5:.5 F#5 G5:1 | E5:1.5 D5:.5 C5:1 | C5:.5 B4 A4:1 E5 | D5:2 -:1 |";
  constexpr auto answer =
      "B4:1 D5:.5 E5 D5:1 | G5:1.5 A5:.5 G5 E5 | D5:1 G5 D5:.5 B4 | E5:2 B4:1 | "
      "C5:.5 E5 G5:1 E5 | D5 C5:.5 B4 A4:1 | G4:3 | - |";
  constexpr auto middle =
      "E5:2 C5:1 | F#5:1.5 E5:.5 D5:1 | D5:2 B4:1 | G5:1.5 F#5:.5 E5:1 | "
      "C5 E5 A5 | F#5:1.5 E5:.5 D5 C5 | B4:1 D5 G5 | A5 F#5:.5 E5 D5 C5 |";
  constexpr auto underAnswer = "G4:2 B3:1 | E4:2 G4:1 | B4:2 G4:1 | G4 F#4 E4 | E4:2 G4:1 | F#4:2 C4:1 | B3:3 | - |";
  // One chord is one bar. The space at the end of each string matters: without it the last chord
  // and the next string's first would merge into one word and a bar would be lost.
  const std::string opening = "G C G D Em C Am D ", closing = "G C G Em C D G G ", bridge = "C D Bm Em Am D G D ";
  const std::string chords = opening + closing + bridge + closing;
  const Player flute{Flute, 84, 0.1f}, bells{Glockenspiel, 50, 0.4f};

  // Three beats of half a second make a bar of 1.5 seconds, so the 32 bars last 48.
  Sheet sheet(120, 3);
  sheet.melody(flute, question).melody(flute, answer, 8).melody(flute, answer, 24);
  // The second clarinet line names no pan, but it shares the first one's track and so stays at
  // -0.15.
  sheet.melody({Clarinet, 84, -0.15f, -1}, middle, 16).melody({Clarinet, 62}, underAnswer, 24);
  // The answer rests in its eighth bar, and the bells fill that gap in bars 15 and 31; the second
  // run leads back to the beginning.
  sheet.melody(bells, "-:1 G5:.5 A5 B5 D6 |", 15).melody(bells, "-:1 D6:.5 B5 A5 G5 |", 31);
  // On G this plays the keys 43, 50, 55, 59, 62 and 59, six half beats that fill the bar.
  sheet.accompany({Guitar, 70, -0.4f}, "0:.5 2 3 4 5 4", chords);
  sheet.accompany({Bass, 80, 0, -1}, "0:2 2:1", chords);
  sheet.accompany({Pizzicato, 50, 0.45f, 1}, "-:1 1+2 2+3", closing, 8);
  sheet.accompany({Harp, 58, 0.45f, 1}, "3:.5 4 5 6:1.5", bridge, 16);
  // Notes are held for 0.94 of their length, so 3.1 beats sound for 2.91 of the bar's 3 and the
  // chords almost join. A bar line here would refuse the figure.
  sheet.accompany({Strings, 44, 0.2f}, "2+3+4:3.1", bridge + closing, 16);
  // From bar 8 to the end; six characters in three beats make each step half a beat.
  sheet.drum(Drum::Shaker, 38, "..X.Xx", 24, 8);
  for (const int bar : {8, 16, 24}) sheet.drum(Drum::Triangle, 44, "X", 1, bar);
  return sheet.score();
}

// "Neck and Neck": a galop in D of 32 bars.
audio::Score racingTune() {
  // Six bars that question and answer share. Each adds two of its own: the question stops on A and
  // stays open, the answer comes home to D.
  const std::string start =
      "D5:.5 F#5 A5:.75 F#5:.25 A5:.5 B5 A5:1 | F#5:.5 E5:.25 D5 E5:.5 F#5 D5:1 A4 | "
      "B4:.5 D5 G5:.75 D5:.25 G5:.5 A5 B5:1 | A5:.5 G5:.25 F#5 G5:.5 A5 F#5:1.5 -:.5 | "
      "D5 F#5 A5:.75 F#5:.25 A5:.5 B5 A5:1 | B5:.5 A5:.25 F#5 D5:.5 F#5 B4:1 D5 | ";
  const std::string question = start + "E5:.5 G5 B5 G5 E5 F#5 G5:1 | A5:.5 G5:.25 F#5 E5:.5 C#5 A4:1.5 -:.5 |";
  const std::string answer = start + "E5:.5 G5 A5 G5 E5 C#5 A4 C#5 | D5:1 A5:.5 F#5 D5:1.5 -:.5 |";
  constexpr auto fanfare =
      "B4:1.5 D5:.5 G5:2 | F#5:1 E5:.5 D5 A4:2 | G4:1.5 B4:.5 E5:1 G5 | F#5 D5:.5 C#5 B4:2 | "
      "B4:.5 C#5 D5:1 G5 D5 | F#5:.75 G5:.25 A5:1 F#5 D5 | E5 G5:.5 F#5 E5:1 D5 | C#5:.5 D5 E5 F#5 G5 E5 C#5 A4 |";
  const std::string opening = "D D G D D Bm Em A ", closing = "D D G D D Bm A D ", bridge = "G D Em Bm G D Em A ";
  const std::string chords = opening + closing + bridge + closing;
  const Player fiddle{Fiddle, 100, 0.15f};

  // A beat lasts 0.4 seconds and a bar 1.6, so the 32 bars last 51.2.
  Sheet sheet(150);
  sheet.melody(fiddle, question).melody(fiddle, answer, 8).melody(fiddle, answer, 24);
  sheet.melody({Flute, 80, -0.2f}, answer, 8).melody({Flute, 80}, answer, 24);
  sheet.melody({Trumpet, 96, -0.1f}, fanfare, 16).melody({Trumpet, 78, 0, -1}, answer, 24);
  sheet.accompany({Banjo, 72, -0.5f}, "3:.5 4:.25 5 3:.5 5:.25 4 3:.5 4:.25 5 6:.5 5:.25 4", chords);
  // The rests fall on the beats, so all the chords come between them and are played 7 softer.
  sheet.accompany({SteelGuitar, 62, 0.5f}, "-:.5 2+3+4 - 2+3+4 - 2+3+4 - 2+3+4", chords);
  sheet.accompany({Bass, 100, 0, -1}, "0:1 2 3 2", chords);
  sheet.accompany({Horn, 62, 0.3f}, "2+4:4", bridge + closing, 16);
  // The rim keeps the off-beats for the first eight bars, and the snare takes over from bar 8.
  sheet.drum(Drum::Kick, 76, "X.X.", 32).drum(Drum::Snare, 58, ".X.X", 24, 8).drum(Drum::Rim, 66, ".X.X", 8);
  sheet.drum(Drum::LowBlock, 62, "X...X...X...X...", 32).drum(Drum::HighBlock, 56, "..xX..xX..xX..xX", 32);
  sheet.drum(Drum::Tambourine, 50, ".x.X.x.X", 16, 16);
  for (const int bar : {0, 16, 24}) {
    // The snare fill goes in the bar before each crash. For bar 0 that is (0 + 31) % 32 = 31, so
    // the end of the loop leads into its beginning.
    sheet.drum(Drum::Crash, 56, "X", 1, bar).drum(Drum::Snare, 62, ".............xxX", 1, (bar + 31) % 32);
  }
  return sheet.score();
}

audio::Score pick() {
  // The celesta waits out the first note and joins the marimba's second an octave higher.
  return Sheet(150).melody({Marimba, 110}, "D5:.2 A5:.6").melody({Celesta, 70}, "-:.2 A6:.6").score();
}

audio::Score checkpoint() {
  constexpr auto line = "G5:.2 B5 D6 G6:1";
  return Sheet(150).melody({Celesta, 100}, line).melody({Harp, 90, 0, -1}, line).score();
}

audio::Score action() {
  return Sheet(150).melody({Pizzicato, 100}, "G4:.3 D5:.5").melody({Marimba, 100}, "B4:.3 G5:.5").score();
}

audio::Score win() {
  constexpr auto line = "D4:.25 G4 B4:.5 A4:.25 B4 D5:.5 C5:.25 D5 E5:.5 F#5 G5:2.5";
  // A bar of six beats holds the whole jingle, so the drum strings below can span it in one piece.
  Sheet sheet(126, 6);
  sheet.melody({Trumpet, 100, 0.1f}, line).melody({Glockenspiel, 66, 0.4f, 1}, line);
  sheet.melody({Horn, 86, -0.3f}, "G3+B3:1 G3+D4 C4+E4 D4+A4:.5 B3+D4+G4:2.5");
  sheet.melody({Pizzicato, 100}, "G2:1 B2 C3 D3:.5 G2:2")
      .melody({Harp, 80, -0.4f}, "-:3.5 G4:.125 B4 D5 G5 B5 D6 G6:1");
  return sheet.drum(Drum::Crash, 60, ".......X....").drum(Drum::Snare, 56, "........x.xxXx..........").score();
}

audio::Score fail() {
  Sheet sheet(108);
  // Both lines reach E after two beats, where the plucked G and B complete an E minor chord.
  sheet.melody({Clarinet, 90}, "B4:.5 G4 A4:.25 G4 F#4:.5 E4:1.5").melody({Bassoon, 84}, "E3:1 C3:.5 B2 E2:1.5");
  return sheet.melody({Pizzicato, 80}, "G3+B3:1 A3:.5 A3 G3+B3:1").score();
}

audio::Score error() {
  // The step from F down to B is a tritone, which sounds wrong on purpose; the bassoon doubles it
  // an octave below.
  return Sheet(150).melody({Marimba, 110}, "F4:.35 B3:.6").melody({Bassoon, 76}, "F3:.35 B2:.6").score();
}

audio::Score reward() {
  Sheet sheet(140);
  // Eight harp notes of an eighth of a beat fill one beat, and the bells and the triangle enter as
  // the top note arrives.
  sheet.melody({Harp, 100, -0.3f}, "G4:.125 A4 B4 D5 E5 G5 A5 B5 D6:1").melody({Strings, 70}, "-:.75 G4+B4+D5:1.75");
  return sheet.melody({Glockenspiel, 84, 0.3f}, "-:1 D6:.25 B5 D6 G6:1.5").drum(Drum::Triangle, 60, ".X..").score();
}

audio::Score purchase() {
  Sheet sheet(160);
  // Both instruments reach the closing chord after 0.75 beats, where the tambourine's second
  // stroke, step 3 of 16, falls too.
  sheet.melody({Glockenspiel, 96}, "-:.25 E6 C6 G6+C7:1.5").melody({Marimba, 96}, "C4+G4:.75 C5+E5:1");
  return sheet.drum(Drum::Tambourine, 80, "X..x............").score();
}

audio::Score boxOpen() {
  Sheet sheet(140);
  // The harp's eight short notes take 0.8 beats, just the rest with which the celesta begins.
  sheet.melody({Harp, 96, -0.2f}, "C4:.1 E4 G4 A4 C5 E5 G5 A5 C6:1")
      .melody({Celesta, 92, 0.3f}, "-:.8 E6+G6:.25 A6 G6+C7:1.5");
  return sheet.drum(Drum::LowBlock, 80, "X").score();
}

audio::Score countdownBeep() {
  return Sheet(120).melody({Marimba, 110}, "A4+A5:.5").melody({Flute, 80}, "A5:.4").score();
}

audio::Score countdownGo() {
  // A D major chord, with its root a fourth above the A of the countdown beep, so the start
  // resolves the waiting.
  return Sheet(120).melody({Marimba, 110}, "D5+D6:1").melody({Trumpet, 92}, "A4+D5+F#5:1.2").score();
}

}  // namespace brindlemoor::art::music
