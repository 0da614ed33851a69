#pragma once

#include <deque>

#include "playtest/trial.h"

namespace brindlemoor::playtest {

/// Presses, drags and interrupts at random. Between its fits it lets the autoplayer get on, so that it meets the
/// middle and the end of a level too.
class Monkey {
 public:
  Monkey(Trial& trial, std::uint64_t seed) : trial(trial), random(seed) {}

  /// Runs one frame.
  void play();
  /// What it has done last, oldest first.
  std::string recentDeeds() const;

 private:
  void changeMood();
  void misbehave();
  void pressButtons(int count);
  void touchAnywhere();
  void pushKey();
  void answerCard();
  void upsetMachine();
  bool staysInLevel() const;
  void note(std::string deed);
  bool chance(float share) { return random.value() < share; }
  Vec2 anyPixel();

  Trial& trial;
  math::Random random;
  /// It does not leave a level that is under way, and so sees what its meddling does to the rest of it.
  bool seesLevelsThrough = chance(0.6f);
  bool isWild = false;
  double moodEndsAt = 0, nextDeedAt = 0, foregroundAt = 0;
  std::deque<std::string> deeds;
};

}  // namespace brindlemoor::playtest
