/*
 * Declares the music and sound cues as functions: `Composition` is a function type, so each name
 * returns a score.
 */
#pragma once

#include "platform/audio/score.h"

namespace brindlemoor::art::music {

inline constexpr float calmTuneSeconds = 48, racingTuneSeconds = 51.2f;

using Composition = audio::Score();

Composition calmTune, racingTune;
Composition pick, checkpoint, action, win, fail, error, reward, purchase, boxOpen, countdownBeep, countdownGo;

}  // namespace brindlemoor::art::music
