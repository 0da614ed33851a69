/*
 * Paints crops and woodwork, and sets up sprays of flecks. addFarmProp picks a draw function by
 * the value of the prop and caches its mesh under that number; the two particle functions hand
 * their own figures to addFlecks, which adds what both have in common.
 */
#include "art/props/farm_props.h"

#include <fmt/format.h>

#include "art/effects_sprites.h"
#include "art/mesh_cache.h"

namespace brindlemoor::art {
namespace {

/// Leaves a stem at `foot`, arching out towards `yaw`.
void drawLeaf(MeshBuilder& mesh, Vec3 foot, float yaw, float length, Color color) {
  // The scale makes length the reach of the leaf; its sides and height grow along with it.
  const auto leaf = mesh.at(foot, {0, yaw, 0}, Vec3(length));
  mesh.sheet({{}, {-0.26f, 0.5f, 0.45f}, {0, 0.6f, 1}, {0.26f, 0.5f, 0.45f}}, color);
}

void drawSprout(MeshBuilder& mesh) {
  mesh.cone({}, 0.04f, 0.55f, palette::leaf, 3);
  for (const float yaw : {0.0f, 120.0f, 240.0f}) drawLeaf(mesh, math::up * 0.3f, yaw, 0.42f, palette::lightLeaf);
}

void drawCabbage(MeshBuilder& mesh) {
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) drawLeaf(mesh, math::up * 0.15f, yaw, 0.62f, palette::leaf);
  mesh.shading = Shading::Smooth;
  mesh.blob(math::up * 0.45f, Vec3(0.32f), palette::lightLeaf.shaded(1.1f), 0.06f);
}

/// On a patch of grass wide enough to meet its neighbours'.
void drawMaize(MeshBuilder& mesh) {
  mesh.cone(math::up * 0.08f, 1.75f, 0.1f, palette::lushGrass.shaded(0.8f), 6);
  for (const float side : {-1.0f, 1.0f}) {
    // side makes one stalk 0.95 and the other 1.15 in size and turns them apart, so the pair does
    // not look copied.
    const auto stalk = mesh.at({side * 0.45f, 0, 0}, {0, side * 50, 0}, Vec3(1.05f + side * 0.1f));
    mesh.cone({}, 0.06f, 1.3f, palette::leaf, 3);
    // Five leaves climb from 0.15 to 0.67, each 140 degrees on and shorter than the one below,
    // from 0.85 to 0.53.
    for (float leaf = 0; leaf < 5; ++leaf) {
      drawLeaf(mesh, math::up * (0.15f + 0.13f * leaf), leaf * 140, 0.85f - 0.08f * leaf,
               palette::lightLeaf.shaded(0.85f + 0.07f * leaf));
    }
    mesh.lathe(math::up * 0.9f, {{0.04f, 0}, {0.11f, 0.15f}, {0, 0.5f}}, palette::yellow, 4);
  }
}

void drawStump(MeshBuilder& mesh) {
  mesh.lathe({}, {{0.72f, -0.2f}, {0.5f, 0.2f}, {0.46f, 0.55f}}, palette::bark, 8);
  // The inner disc lies 0.01 higher, as two discs at one height would flicker.
  mesh.disc(math::up * 0.55f, 0.46f, palette::lightWood).disc(math::up * 0.56f, 0.22f, palette::wood);
}

void drawLog(MeshBuilder& mesh) {
  const Vec3 end = math::up * logLength / 2.0f;
  mesh.grain = 0.05f;
  mesh.rod(-end, end, logRadius, logRadius, palette::bark, 8);
  // Thinner than the bark but 1% longer, so the pale wood shows at the two ends only.
  mesh.rod(-end * 1.01f, end * 1.01f, logRadius * 0.8f, logRadius * 0.8f, palette::lightWood, 8);
}

void drawTrestle(MeshBuilder& mesh) {
  mesh.mirrored([&] {
    const float top = trestleHeight - 0.08f;
    mesh.beam({1, top, -1}, {1, top, 1}, 0.16f, palette::lightWood);
    for (const float z : {-0.7f, 0.7f}) mesh.beam({1.2f, -0.1f, z * 1.4f}, {1, top, z}, 0.14f, palette::wood);
  });
  mesh.beam({-1.1f, 0.5f, 0.85f}, {1.1f, 0.5f, 0.85f}, 0.1f, palette::wood);
}

render::ParticleSystem& addFlecks(scene::Object& object, render::Emission flecks) {
  // These four settings replace whatever the caller has put in flecks.
  flecks.gravity = 9.8f;
  flecks.facing = render::Facing::Tumble;
  flecks.spin = {-400, 400};
  flecks.fadeIn = 0;
  return object.add<render::ParticleSystem>(std::move(flecks), effectMaterial(EffectSprite::Paper));
}

}  // namespace

void addFarmProp(scene::Object& object, FarmProp prop) {
  // Listed in the order of FarmProp, since the value is the index.
  constexpr std::array recipes{drawSprout, drawCabbage, drawMaize, drawStump, drawLog, drawTrestle};
  auto& renderer = addMesh(object, fmt::format("farm prop {}", int(prop)), recipes[std::size_t(prop)]);
  // Rests on the order too: what comes before Stump casts no shadow.
  renderer.castsShadow = prop >= FarmProp::Stump;
  renderer.drawDistance = 90;
}

render::ParticleSystem& addScatteredSeed(scene::Object& object) {
  return addFlecks(object, {.rate = 90,
                            .life = {0.7f, 0.9f},
                            .velocity = {0, 1.5f, 2},
                            .outward = {1.5f, 3.5f},
                            .size = {0.07f, 0.11f},
                            .colors = {palette::hay, palette::yellow}});
}

render::ParticleSystem& addWoodChips(scene::Object& object) {
  // One burst of 16 that does not repeat, where the seed is given a rate instead.
  return addFlecks(object, {.burst = 16,
                            .loops = false,
                            .life = {0.6f, 0.9f},
                            .velocity = {0, 2.5f, 0},
                            .scatter = {1.5f, 3},
                            .size = {0.1f, 0.18f},
                            .colors = {palette::lightWood, palette::cream}});
}

}  // namespace brindlemoor::art
