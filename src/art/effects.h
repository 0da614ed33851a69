#pragma once

#include "platform/render/line.h"
#include "platform/render/particles.h"

/// Each builder adds a particle system to an object, with further layers on children of it, and answers the first.
/// All start when the object is switched on; those said to go off once do so again at each `restart`.
namespace brindlemoor::art {

inline constexpr Color beaconGold = Color::hex(0xffd23f);

/// Falls around the camera, wherever the object is.
render::ParticleSystem& addRain(scene::Object& object);
/// Puffs that are left behind on the ground.
render::ParticleSystem& addHoofDust(scene::Object& object);
/// Drops and ripples of someone thrashing in water.
render::ParticleSystem& addSplash(scene::Object& object);
/// Twinkles about something worth having.
render::ParticleSystem& addSparkle(scene::Object& object, float radius = 0.6f, Color color = beaconGold);
/// Goes off once: twinkles that fly apart, as when a coin is taken.
render::ParticleSystem& addSparkleBurst(scene::Object& object, Color color = beaconGold);
/// Goes off once: the flash and stars of a blow.
render::ParticleSystem& addStrike(scene::Object& object);
/// A glowing ring on the ground under a beam of light, which marks a task point.
render::ParticleSystem& addBeacon(scene::Object& object, float radius = 1.8f, Color color = beaconGold);
/// Streaks that rush past the edges of the view, wherever the object is.
render::ParticleSystem& addSpeedStreaks(scene::Object& object);
/// Fountains of coloured paper.
render::ParticleSystem& addConfetti(scene::Object& object);
/// Bursts some ten metres above the object.
render::ParticleSystem& addFireworks(scene::Object& object);
render::ParticleSystem& addHearts(scene::Object& object);
/// An arc of drops along the object's forward axis, about two metres long.
render::ParticleSystem& addWateringSpray(scene::Object& object);
/// Light that gathers about a horse standing at the object.
render::ParticleSystem& addAttackCharge(scene::Object& object, Color color = Color::hex(0x6fd0ff));
/// Goes off once: rings and dust that race out over the ground.
render::ParticleSystem& addShockwave(scene::Object& object, float radius = 8, Color color = Color::hex(0x6fd0ff));

/// A trail of gold dots, one a metre, for the points that it is laid through.
render::LineRenderer& addWayLine(scene::Object& object);

/// A star of light that shows from every side, and fades with the alpha of its material's colour.
render::MeshRenderer& addCameraFlash(scene::Object& object);

}  // namespace brindlemoor::art
