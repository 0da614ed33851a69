#pragma once

// The recipes of the synthesised sounds. Each mixes itself into a silent wave.

#include "art/sound/wave.h"

namespace brindlemoor::art::synth {

/// The wave of a loop is this much longer than the loop, and what sounds there is laid over its beginning.
inline constexpr float loopOverhang = 1;

using Effect = void(Wave& out, math::Random& random);

Effect click, tap, coins, drop, spin, confetti, fireworks;
Effect neigh, snort, chicken, goat, sheep, wolfGrowl, wolfBite, wolfYelp, bearRoar, scorpion;
Effect hurt, kick, specialAttack, eat, drink;
Effect hoofbeat, splash, hammer, axe, treeShake, watering, gate, barKnock, trainHorn;
Effect clap, crowdCheer, crowdShock;
Effect hoofbeats, leafBlower, crowdLoop, rainLoop, natureLoop, dangerLoop;

}  // namespace brindlemoor::art::synth
