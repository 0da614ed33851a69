#pragma once

// The last steps of every clip. A sound here is left and right in turn.

#include "platform/audio/clip.h"

namespace brindlemoor::art::mastering {

using Stereo = std::vector<float>;

/// The same in both ears.
Stereo centered(const std::vector<float>& mono);
/// Lets each ear hear another place of a loop, so that it seems to come from all round.
void widenLoop(Stereo& loop);
/// Cuts a sound to the length of its loop, and lays what rings on after that over its beginning.
void closeLoop(Stereo& sound, float seconds);
/// Takes the edge off both ends, so that it neither starts nor stops with a click.
void softenEnds(Stereo& sound);
/// Brings its loudest fifth of a second to that many decibels of full scale, and bends peaks that would not fit.
audio::Samples atLoudness(const Stereo& sound, float decibels);

}  // namespace brindlemoor::art::mastering
