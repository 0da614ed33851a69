/*
 * Dresses scene objects with ready-made effects, nearly all of them particle systems described by
 * one block of numbers. An effect of several parts puts the extra ones on child objects and the
 * main one on the object itself. The returned reference is to that main system, so what a caller
 * changes through it does not reach the layers. Rings and dust sized by a radius scale with it,
 * while the other numbers are fixed. The camera flash and the way line use a mesh and a line
 * instead.
 */
#include "art/effects.h"

#include "art/effects_sprites.h"
#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

using render::Blend;
using render::Emission;
using render::Facing;
using render::ParticleSystem;
using enum EffectSprite;

constexpr Color waterWhite = Color::hex(0xeaf8ff, 0.9f), waterBlue = Color::hex(0x9bdcff, 0.9f);
constexpr Color dust = Color::hex(0xdcc8a0, 0.45f);
/// Clear of the bumps in the ground.
constexpr Vec3 aboveGround{0, 0.16f, 0};

// Confetti and fireworks each take a fresh list, as an emission holds its colours itself.
std::vector<Color> partyColors() {
  return {Color::hex(0xff4f6d), Color::hex(0xffd23f), Color::hex(0x3fd0ff),
          Color::hex(0x6cf06a), Color::hex(0xc77dff), Color::hex(0xff9a3c)};
}

Color paler(Color color) { return math::lerp(color, colors::white, 0.6f); }

ParticleSystem& addSystem(scene::Object& object, EffectSprite sprite, Emission emission, Blend blend = Blend::Alpha) {
  return object.add<ParticleSystem>(std::move(emission), effectMaterial(sprite, blend));
}

ParticleSystem& addLayer(scene::Object& object, EffectSprite sprite, Emission emission, Blend blend = Blend::Alpha) {
  // A child of its own for each layer leaves the object itself to the system that the caller gets
  // back.
  return addSystem(object.addChild("Effect layer"), sprite, std::move(emission), blend);
}

/// A sprite that stays lit: each copy fades in just as the one before it fades out.
Emission steady(Emission emission) {
  // These settings replace whatever the caller gave for them. Two copies are alive at a time, half
  // a second apart: when one is a quarter through its life and half faded in, the other is at
  // three quarters and half faded out.
  emission.rate = 2;
  emission.life = 1;
  emission.prewarm = emission.local = true;
  emission.fadeIn = emission.fadeOut = 0.5f;
  return emission;
}

}  // namespace

ParticleSystem& addRain(scene::Object& object) {
  // Each drop falls 16 × 0.75 = 12 metres in its life, and about 900 × 0.75 = 675 are in the air
  // at once. The box goes with the camera, so this number serves a world of any size. Prewarming
  // spares the first moment an empty sky.
  return addSystem(object, Drop,
                   {.rate = 900,
                    .prewarm = true,
                    .atCamera = true,
                    .life = 0.75f,
                    .offset = {0, 7, 9},
                    .box = {11, 2, 9},
                    .velocity = {1.5f, -16, 0},
                    .facing = Facing::Motion,
                    .size = {0.018f, 0.03f},
                    .aspect = 30,
                    .colors = {Color::hex(0xdfeeff, 0.55f)},
                    .fadeOut = 0.1f});
}

ParticleSystem& addHoofDust(scene::Object& object) {
  // Not local, unlike the sparkle: puffs stay where they were raised while the animal moves on.
  // Between 6 and 11 hang in the air at a time.
  return addSystem(object, Puff,
                   {.rate = 14,
                    .life = {0.45f, 0.8f},
                    .offset = {0, 0.15f, 0},
                    .box = {0.25f, 0, 0.5f},
                    .velocity = {0, 0.7f, 0},
                    .outward = 0.5f,
                    .drag = 2,
                    .size = {0.25f, 0.4f},
                    .growth = 2.4f,
                    .spin = {-50, 50},
                    .colors = {dust},
                    .fadeOut = 0.8f});
}

ParticleSystem& addSplash(scene::Object& object) {
  // With two rings a second that last 1.5 seconds, about three spread over the water together.
  addLayer(object, Ring,
           {.rate = 2,
            .life = 1.5f,
            .offset = {0, 0.05f, 0},
            .facing = Facing::Ground,
            .size = 1,
            .growth = 4,
            .colors = {waterWhite},
            .fadeOut = 0.8f});
  // Looping is left on, so the burst of 22 returns every 0.55 seconds for as long as the system
  // runs. A drop thrown up at 3.4 against a gravity of 9.8 climbs about 0.6 metres and is back
  // after 0.7 seconds, within the span of its life.
  return addSystem(object, Drop,
                   {.rate = 30,
                    .burst = 22,
                    .duration = 0.55f,
                    .life = {0.5f, 0.8f},
                    .ring = 0.45f,
                    .velocity = {0, 3.4f, 0},
                    .scatter = {0, 1},
                    .outward = {0.4f, 1.5f},
                    .gravity = 9.8f,
                    .facing = Facing::Motion,
                    .size = {0.06f, 0.13f},
                    .aspect = 1.8f,
                    .colors = {waterWhite, waterBlue}});
}

ParticleSystem& addSparkle(scene::Object& object, float radius, Color color) {
  // The rate rises with the radius so that larger things do not look bare: 9 a second for a radius
  // of 0.5, and 18 for 2.
  ParticleSystem& sparkle = addSystem(object, Twinkle,
                                      {.rate = 6 + 6 * radius,
                                       .prewarm = true,
                                       .local = true,
                                       .life = {0.6f, 1},
                                       .box = Vec3(radius),
                                       .velocity = {0, 0.3f, 0},
                                       .size = {0.25f, 0.5f},
                                       .colors = {color, paler(color), colors::white},
                                       .fadeIn = 0.3f});
  // Small glints add little from afar, so they are not drawn beyond this distance.
  sparkle.drawDistance = 50;
  return sparkle;
}

ParticleSystem& addSparkleBurst(scene::Object& object, Color color) {
  // Plays once. Strong drag stops the fast sparks near the middle, and a growth below 1 shrinks
  // them as they go out. With no fade-in they are at full strength from the first frame.
  return addSystem(object, Twinkle,
                   {.burst = 18,
                    .loops = false,
                    .life = {0.45f, 0.8f},
                    .velocity = {0, 1.5f, 0},
                    .scatter = {2, 4.5f},
                    .drag = 4,
                    .size = {0.35f, 0.65f},
                    .growth = 0.4f,
                    .colors = {color, paler(color)},
                    .fadeIn = 0});
}

ParticleSystem& addStrike(scene::Object& object) {
  // A single flash swells from 1.4 to about 3.1 and is gone after 0.28 seconds, while the stars
  // below fly on for at least 0.45.
  addLayer(object, Twinkle,
           {.burst = 1,
            .loops = false,
            .life = 0.28f,
            .size = 1.4f,
            .growth = 2.2f,
            .spin = 90,
            .colors = {paler(beaconGold)},
            .fadeIn = 0,
            .fadeOut = 0.7f});
  return addSystem(object, Star,
                   {.burst = 10,
                    .loops = false,
                    .life = {0.45f, 0.7f},
                    .velocity = {0, 1.5f, 0},
                    .scatter = {3, 5},
                    .gravity = 4,
                    .drag = 3.5f,
                    .size = {0.22f, 0.4f},
                    .spin = {-300, 300},
                    .colors = {beaconGold, Color::hex(0xff9a3c), colors::white},
                    .fadeIn = 0});
}

ParticleSystem& addBeacon(scene::Object& object, float radius, Color color) {
  // The aspect divides by the radius to cancel it in the size, so a beam is 7.8 high at any width:
  // radius 1 gives 1.3 × 6, and radius 2 gives 2.6 × 3. The radius must therefore not be zero.
  addLayer(object, Beam,
           steady({.facing = Facing::Upright,
                   .size = radius * 1.3f,
                   .aspect = 6 / radius,
                   .colors = {math::lerp(color, colors::white, 0.25f).withAlpha(0.5f)}}));
  // A new ring starts about every 1.1 seconds and lives for 1.6, so the next is there before the
  // last has gone.
  addLayer(object, Ring,
           {.rate = 0.9f,
            .prewarm = true,
            .local = true,
            .life = 1.6f,
            .offset = aboveGround,
            .velocity = {0, 0.8f, 0},
            .facing = Facing::Ground,
            .size = radius * 2,
            .growth = 0.8f,
            .colors = {paler(color)},
            .fadeOut = 0.8f})
      .drawDistance = 70;
  // The twinkles rise just inside the edge of the halo, at 0.85 of its radius. They are dropped at
  // a shorter distance than the rings, and the beam and halo get no limit here, so the beacon
  // loses its fine parts first.
  addLayer(object, Twinkle,
           {.rate = 10,
            .prewarm = true,
            .local = true,
            .life = {1, 1.6f},
            .ring = radius * 0.85f,
            .velocity = {0, 1.5f, 0},
            .size = {0.25f, 0.5f},
            .colors = {paler(color), colors::white}})
      .drawDistance = 50;
  // `size` is a width, hence twice the radius.
  return addSystem(object, Halo,
                   steady({.offset = aboveGround, .facing = Facing::Ground, .size = radius * 2, .colors = {color}}));
}

ParticleSystem& addSpeedStreaks(scene::Object& object) {
  // Streaks start 6.5 metres ahead and come 16 × 0.3 = 4.8 metres closer, so they fade out before
  // they pass the camera. The ring around the forward axis keeps them to the edges of the view and
  // its middle clear. A longer life or a higher speed needs a larger offset.
  return addSystem(object, Drop,
                   {.rate = 110,
                    .local = true,
                    .atCamera = true,
                    .life = 0.3f,
                    .offset = {0, 0, 6.5f},
                    .box = {0.9f, 0.2f, 0.5f},
                    .ring = 2.9f,
                    .ringAxis = math::forward,
                    .velocity = {0, 0, -16},
                    .facing = Facing::Motion,
                    .size = {0.03f, 0.05f},
                    .aspect = 45,
                    .colors = {colors::white.withAlpha(0.55f)},
                    .fadeIn = 0.4f});
}

ParticleSystem& addConfetti(scene::Object& object) {
  // One round throws 110 pieces at once and another 25 × 1.6 = 40 after them. It then starts over,
  // since looping is left on; a single shower has to be ended by the caller.
  return addSystem(object, Paper,
                   {.rate = 25,
                    .burst = 110,
                    .duration = 1.6f,
                    .life = {2.6f, 3.6f},
                    .offset = {0, 0.5f, 0},
                    .velocity = {0, 13, 0},
                    .scatter = {1, 6},
                    .outward = {0, 4},
                    .gravity = 3.5f,
                    .drag = 2.2f,
                    .facing = Facing::Tumble,
                    .size = {0.1f, 0.16f},
                    .aspect = 1.6f,
                    .spin = {150, 420},
                    .colors = partyColors(),
                    .fadeIn = 0,
                    .fadeOut = 0.15f});
}

ParticleSystem& addFireworks(scene::Object& object) {
  // A new burst comes every 0.45 seconds while sparks live for 1.1 to 1.5, so two or three older
  // ones are still glowing behind it. The speeds are nearly equal, 11 to 12, which keeps each
  // burst a round shell rather than a filled cloud.
  return addSystem(object, Glow,
                   {.burst = 90,
                    .duration = 0.45f,
                    .life = {1.1f, 1.5f},
                    .offset = {0, 10, 0},
                    .burstBox = {8, 2.5f, 4},
                    .scatter = {11, 12},
                    .gravity = 2,
                    .drag = 2.6f,
                    .facing = Facing::Motion,
                    .size = {0.55f, 0.75f},
                    .growth = 0.7f,
                    .aspect = 2.6f,
                    .colors = partyColors(),
                    .fadeIn = 0});
}

ParticleSystem& addHearts(scene::Object& object) {
  // Six to nine hearts are up at a time, each rising between 1.3 and 1.7 metres before it is gone.
  return addSystem(object, Heart,
                   {.rate = 4.5f,
                    .life = {1.4f, 1.9f},
                    .box = {0.45f, 0.1f, 0.45f},
                    .velocity = {0, 0.9f, 0},
                    .outward = 0.25f,
                    .size = {0.18f, 0.3f},
                    .growth = 1.7f,
                    .colors = {Color::hex(0xff4f7d), Color::hex(0xff8fb1), Color::hex(0xf5304f)}});
}

ParticleSystem& addWateringSpray(scene::Object& object) {
  // Water leaves along the object's z axis, so the object has to sit at the spout and point the
  // way it pours. Scatter aside, a drop of the longest life gets about 2 metres forward and 1.5
  // down; a spout held much higher would lose its water in mid-air.
  return addSystem(object, Drop,
                   {.rate = 130,
                    .life = {0.5f, 0.65f},
                    .velocity = {0, 0.9f, 3},
                    .scatter = {0, 0.6f},
                    .gravity = 9.8f,
                    .facing = Facing::Motion,
                    .size = {0.03f, 0.05f},
                    .aspect = 3,
                    .colors = {waterWhite, waterBlue},
                    .fadeIn = 0,
                    .fadeOut = 0.2f});
}

ParticleSystem& addAttackCharge(scene::Object& object, Color color) {
  // The growth below 1 makes each ring close in, from 6 to 2.4 across, which reads as gathering
  // strength.
  addLayer(object, Ring,
           {.rate = 2.5f,
            .local = true,
            .life = 0.8f,
            .offset = aboveGround,
            .facing = Facing::Ground,
            .size = 6,
            .growth = 0.4f,
            .colors = {color},
            .fadeIn = 0.4f});
  addLayer(object, Twinkle,
           {.rate = 14,
            .local = true,
            .life = 0.7f,
            .offset = {0, 1.2f, 0},
            .box = {1, 0.8f, 1.3f},
            .velocity = {0, 1, 0},
            .size = {0.3f, 0.6f},
            .colors = {paler(color), colors::white},
            .fadeIn = 0.3f});
  // Negative `outward` draws the glow in from a ring of 1.6, and negative gravity speeds it
  // upwards. None of the three parts ends by itself, so the charge lasts until the caller stops
  // it.
  return addSystem(object, Glow,
                   {.rate = 50,
                    .local = true,
                    .life = {0.6f, 0.9f},
                    .ring = 1.6f,
                    .velocity = {0, 2, 0},
                    .outward = -1,
                    .gravity = -3,
                    .facing = Facing::Motion,
                    .size = {0.1f, 0.2f},
                    .aspect = 5,
                    .colors = {color, paler(color)}});
}

ParticleSystem& addShockwave(scene::Object& object, float radius, Color color) {
  // The outward speed grows with the radius while drag and life stay the same, so a wider
  // shockwave carries its dust further in the same time.
  addLayer(object, Puff,
           {.burst = 26,
            .loops = false,
            .life = {0.6f, 0.9f},
            .offset = {0, 0.4f, 0},
            .ring = 0.8f,
            .outward = {radius * 2.2f, radius * 2.8f},
            .drag = 3,
            .size = 0.7f,
            .growth = 2.2f,
            .spin = {-60, 60},
            .colors = {dust},
            .fadeOut = 0.7f});
  addLayer(object, Twinkle,
           {.burst = 36,
            .loops = false,
            .life = {0.5f, 0.9f},
            .velocity = {0, 4, 0},
            .scatter = {0, 3},
            .outward = {radius * 0.5f, radius * 2},
            .gravity = 4,
            .drag = 2.5f,
            .size = {0.4f, 0.8f},
            .colors = {color, paler(color)},
            .fadeIn = 0});
  // Growth multiplies the starting size of 1, so a ring ends `radius * 2` across: 10 metres for a
  // radius of 5. At 8 a second for 0.3 seconds, two or three follow each other closely.
  return addSystem(object, Ring,
                   {.rate = 8,
                    .duration = 0.3f,
                    .loops = false,
                    .life = 0.6f,
                    .offset = aboveGround,
                    .facing = Facing::Ground,
                    .size = 1,
                    .growth = radius * 2,
                    .colors = {color, paler(color)},
                    .fadeIn = 0});
}

render::MeshRenderer& addCameraFlash(scene::Object& object) {
  // Crossed quads show from the side as well as from the front. Unlike the particles this has no
  // life of its own: it shines for as long as the renderer is shown.
  auto& flash = object.add<render::MeshRenderer>(crossedQuads(), effectMaterial(Twinkle, Blend::Additive));
  flash.castsShadow = false;
  return flash;
}

render::LineRenderer& addWayLine(scene::Object& object) {
  constexpr float width = 0.42f, dotLength = 0.36f;
  // The tile is painted at the first call and its material shared by the later lines. A change to
  // the material would show on all of them, so what differs between lines belongs on the line
  // itself.
  static const scene::RunState<render::MaterialPtr> dots;
  if (!*dots) {
    // Along the line the tile is a metre long, and across it the line's width: a dot is round on the ground.
    const auto colorAt = [](Vec2 uv) {
      // The dot reaches 0.18 metres each way along the line, and across it 0.45 × 0.42 = 0.19, so
      // it is nearly a circle. Another width or dot length needs the two kept in step.
      const float reach = glm::length((uv - Vec2(0.5f)) / Vec2(dotLength / 2, 0.45f));
      return colors::white.withAlpha(math::smoothStep(1, 0.75f, reach));
    };
    *dots = render::share({.name = "Way",
                           .texture = render::paintTile(128, 32, colorAt),
                           .shading = render::Shading::Unlit,
                           .blend = Blend::Alpha,
                           .doubleSided = true,
                           .renderQueue = render::Material::transparentQueue});
  }
  auto& line = object.add<render::LineRenderer>();
  line.setMaterial(*dots);
  line.width = width;
  // The dots are painted white, so the line's colour tints them.
  line.color = beaconGold;
  return line;
}

}  // namespace brindlemoor::art
