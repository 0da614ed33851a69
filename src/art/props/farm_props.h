#pragma once

#include "platform/render/particles.h"

namespace brindlemoor::art {

/// What farm work makes and uses. Each stands on its origin, but for the log, which lies along y about its middle.
enum class FarmProp { Sprout, Cabbage, Maize, Stump, Log, Trestle };

inline constexpr float logLength = 3, logRadius = 0.27f, trestleHeight = 1.15f;

void addFarmProp(scene::Object& object, FarmProp prop);
/// Grain that is flung out ahead and to both sides.
render::ParticleSystem& addScatteredSeed(scene::Object& object);
/// Chips that fly from under an axe.
render::ParticleSystem& addWoodChips(scene::Object& object);

}  // namespace brindlemoor::art
