/*
 * Works out the white shapes of effects from formulas and keeps one material for each pair of
 * sprite and blend. The first request for a pair turns `coverage` into a texture and stores its
 * material in the `EffectAssets` service, where later requests find it. The three crossed squares
 * are built along with that service.
 */
#include "art/effects_sprites.h"

#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

using math::smoothStep;

render::Mesh buildCrossedQuads() {
  render::Mesh mesh;
  for (const Quat& turn : {Quat(), math::euler(0, 90, 0), math::euler(90, 0, 0)}) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      mesh.vertices.push_back({.position = turn * Vec3(uv - 0.5f, 0), .uv = uv});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return mesh;
}

struct EffectAssets : scene::Service {
  // `effectMaterial` answers references into this map, which stay good as it grows because a
  // `std::map` does not move its entries.
  std::map<std::pair<EffectSprite, render::Blend>, render::MaterialPtr> materials;
  render::MeshPtr crossedQuads = render::share(buildCrossedQuads());
};

// Folds the plane into half of one point, so that a single slanted edge draws all five. The edge
// starts at the tip, 0.92 up, and meets its mirror image 36 degrees round, about 0.47 from the
// centre.
float fivePointedStar(Vec2 point) {
  const float fromTip = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * math::pi / 5));
  const Vec2 folded = glm::length(point) * Vec2(std::sin(fromTip), std::cos(fromTip));
  return smoothStep(0.03f, -0.03f, glm::dot(folded - Vec2(0, 0.92f), Vec2(0.89f, 0.45f)));
}

// Works on the right half only, mirrored by `abs`. The wedge's lower edge touches the rim of the
// circle, so that they join without a corner, and its cap at y 0.5 stays below the notch between
// the lobes, at about 0.63.
float heart(Vec2 point) {
  const Vec2 half(std::abs(point.x), point.y);
  const float lobe = glm::distance(half, Vec2(0.4f, 0.33f)) - 0.5f;
  const float tip = std::max((half.x - half.y - 0.78f) * 0.707f, (half.x + half.y - 0.73f) * 0.707f);
  return smoothStep(0.03f, -0.03f, std::min(lobe, std::max(tip, half.y - 0.5f)));
}

/// How much of a sprite covers a point of the square from -1 to 1.
float coverage(EffectSprite sprite, Vec2 point) {
  const float radius = glm::length(point);
  const float falloff = math::clamp01(1 - radius);
  switch (sprite) {
    case EffectSprite::Glow: return std::min(falloff * falloff * 2.2f, 1.0f);
    case EffectSprite::Puff:
      return smoothStep(0.9f, 0.35f, radius + 0.07f * std::sin(5 * std::atan2(point.y, point.x)));
    case EffectSprite::Drop: return smoothStep(1, 0.6f, radius);
    case EffectSprite::Twinkle:
      return std::max(smoothStep(1.05f, 0.85f, std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y))),
                      falloff * falloff * 0.7f);
    case EffectSprite::Star: return fivePointedStar(point);
    case EffectSprite::Ring: return smoothStep(0.98f, 0.94f, radius) * std::pow(smoothStep(0.6f, 0.93f, radius), 3.0f);
    case EffectSprite::Halo:
      return smoothStep(0.98f, 0.95f, radius) *
             std::max(smoothStep(0.83f, 0.86f, radius), 0.1f + 0.45f * radius * radius);
    case EffectSprite::Beam:
      return smoothStep(1, 0.1f, std::abs(point.x)) * smoothStep(1, -0.9f, point.y) * smoothStep(-1, -0.92f, point.y);
    case EffectSprite::Heart: return heart(point);
    case EffectSprite::Paper: return smoothStep(1, 0.85f, std::max(std::abs(point.x), std::abs(point.y)));
  }
  return 0;
}

}  // namespace

const render::MaterialPtr& effectMaterial(EffectSprite sprite, render::Blend blend) {
  // A new key gives an empty pointer, which the assignment below fills through this reference.
  render::MaterialPtr& material = scene::service<EffectAssets>().materials[{sprite, blend}];
  if (material) return material;
  const bool onTheGround = sprite == EffectSprite::Ring || sprite == EffectSprite::Halo;
  // The outer rim of a ring fades over 0.04 of the half-width: nearly 4 texels at 192, but little
  // more than 1 at 64.
  const int size = onTheGround ? 192 : 64;
  const auto colorAt = [sprite](Vec2 uv) { return colors::white.withAlpha(coverage(sprite, uv * 2.0f - 1.0f)); };
  return material = render::share({.name = "Effect",
                                   .texture = render::paintTexture(size, size, colorAt),
                                   .shading = render::Shading::Unlit,
                                   .blend = blend,
                                   .doubleSided = true,
                                   .renderQueue = render::Material::transparentQueue - (onTheGround ? 1 : 0)});
}

const render::MeshPtr& crossedQuads() { return scene::service<EffectAssets>().crossedQuads; }

}  // namespace brindlemoor::art
