#pragma once

/// GLSL ES sources. Whatever can be is worked out for each vertex, since pixels are dear on a software rasteriser.
namespace brindlemoor::render::shaders {

/// The uniform block that both stages of the surface shader read.
extern const char* const sceneBlock;
/// Varied by the macros LIT, WATER, SKY, CASTER, SPRITES, SKINNED, TEXTURED, NEAR_SHADOWS and FINE.
extern const char* const surfaceVertex;
extern const char* const surfaceFragment;

/// Varied by TEXTURED.
extern const char* const overlayVertex;
extern const char* const overlayFragment;

/// Copies a picture to the screen; with FILTERED, softening its stair-stepped edges.
extern const char* const copyVertex;
extern const char* const copyFragment;

}  // namespace brindlemoor::render::shaders
