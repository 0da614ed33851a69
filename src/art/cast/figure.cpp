/*
 * Equips an object with the parts that animate and draw a figure, and lays flat markings on domes.
 * Controllers and meshes are kept by name in a scene service, so the first figure of a name
 * decides what later ones get.
 */
#include "art/cast/figure.h"

#include <map>

#include "art/mesh_cache.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

struct Figures : scene::Service {
  std::map<std::string, animation::SharedController> controllers;
  std::map<std::string, std::pair<render::MeshPtr, render::MeshPtr>> meshes;
};

render::MeshPtr meshOf(const Figure& figure, float detail) {
  SkinBuilder mesh(detail);
  figure.draw(mesh);
  return forDrawingOnly(mesh.build());
}

}  // namespace

animation::Animator& dressFigure(scene::Object& object, Figure figure) {
  animation::SharedController& controller = scene::service<Figures>().controllers[figure.controllerName];
  if (!controller) controller = std::make_shared<const animation::Controller>(figure.controller());
  auto& animator = object.add<animation::Animator>(controller);
  object.add<animation::ClipPlayer>();

  auto& renderer = object.add<Deferred<render::SkinnedMeshRenderer>>();
  renderer.boneMatrices = [&animator] { return std::span(animator.skinMatrices()); };
  // The figure is moved away here, so nothing after this may read it.
  renderer.prepare = [figure = std::move(figure)](render::SkinnedMeshRenderer& self) {
    auto& [near, far] = scene::service<Figures>().meshes[figure.meshName];
    // Both levels of detail are made together, so testing the near one is enough.
    if (!near) near = meshOf(figure, 1), far = meshOf(figure, 0.55f);
    self.mesh = near;
    self.details = {{figure.simplerFrom, far}};
  };
  return animator;
}

SkinPoint Dome::at(Vec2 place, float lift) const {
  // Beyond the outline the depth is held at 0, where the root would otherwise be of a negative
  // number.
  const Vec2 unit = place / Vec2(radii);
  const float depth = radii.z * std::sqrt(std::max(0.0f, 1 - glm::dot(unit, unit)));
  return {centre + rotation * Vec3(place, depth + lift), skin};
}

void Dome::addSpot(SkinBuilder& mesh, Vec2 place, Vec2 size, float lift, Color color, float curl, int sides) const {
  const auto pointAt = [&](Vec2 grid) {
    // The sheet's height shrinks to 0 at both ends, which turns a grid into an oval. The curl
    // grows with the square of the distance from the middle.
    const float across = -std::cos(math::pi * grid.x), height = std::sin(math::pi * grid.x) * (2 * grid.y - 1);
    return at(place + size * Vec2(across, height) + Vec2(0, curl * across * across), lift);
  };
  mesh.sheet(pointAt, sides / 2, 1, centre, {color});
}

}  // namespace brindlemoor::art
