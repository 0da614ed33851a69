#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace brindlemoor::art {

enum class EffectSprite { Glow, Puff, Drop, Twinkle, Star, Ring, Halo, Beam, Heart, Paper };

/// The application's unlit material that shows a white shape, to be tinted.
const render::MaterialPtr& effectMaterial(EffectSprite sprite, render::Blend blend = render::Blend::Alpha);
/// Three squares through one another, so that a sprite on them shows from every side.
const render::MeshPtr& crossedQuads();

}  // namespace brindlemoor::art
