/*
 * Builds a live proxy from a collider's settings when it is enabled and drops that proxy when it
 * is disabled; in between, movement reaches the physics world through it. The body is handled
 * apart from the proxy's shape: its limbs are stored in the object's own space and placed in the
 * world afresh on each request.
 */
#include "platform/physics/collider.h"

#include "platform/physics/world.h"

namespace brindlemoor::physics {

Collider::Collider(Vec3 center, Role role) : center(center), isTrigger(role == Role::Trigger) {}

Collider::~Collider() = default;

void Collider::markAsMover(const scene::Object& object) {
  std::vector<Collider*> colliders;
  for (const auto& component : object.components()) {
    if (auto* collider = scene::componentCast<Collider>(component.get())) colliders.push_back(collider);
  }
  const bool hasSolid = std::ranges::any_of(colliders, [](const Collider* each) { return !each->isTrigger; });
  for (Collider* collider : colliders) {
    if (collider->isTrigger && hasSolid) continue;
    // The flag is set even without a proxy, because a convex proxy copies it when it is built. A
    // live proxy has already made its copy, so the world is told as well.
    collider->isMover = true;
    if (collider->proxy) World::current().noteMover(*collider->proxy);
  }
}

Collider* Collider::carryingBody(const scene::Object& object) {
  for (const auto& component : object.components()) {
    auto* collider = scene::componentCast<Collider>(component.get());
    if (collider && !collider->body().empty()) return collider;
  }
  return nullptr;
}

void Collider::setBody(std::vector<Limb> limbs) {
  bodyLimbs = std::move(limbs);
  // Proxy::measureFootprint() stores this count beside the reach it worked out, which tells a
  // footprint from before the change apart.
  ++bodyChanges;
}

std::vector<Limb> Collider::bodyNow() const {
  std::vector<Limb> limbs;
  placeBody(limbs);
  return limbs;
}

void Collider::placeBody(std::vector<Limb>& limbs) const {
  const float scale = object().worldScale().x;
  limbs.clear();
  for (const Limb& limb : bodyLimbs)
    limbs.push_back({object().toWorld(limb.from), object().toWorld(limb.to), limb.radius * scale});
}

float Collider::bodyReach() const {
  const Mat4& matrix = object().matrix();
  const Vec3 across[] = {math::flat(Vec3(matrix[0])), math::flat(Vec3(matrix[1])), math::flat(Vec3(matrix[2]))};
  // Never less than the true distance across the ground, whatever the signs. Without turn or
  // scale, the point (3, 0, 4) counts as 7, though it lies 5 away.
  const auto offset = [&](Vec3 point) {
    return std::abs(point.x) * glm::length(across[0]) + std::abs(point.y) * glm::length(across[1]) +
           std::abs(point.z) * glm::length(across[2]);
  };
  const float scale = std::abs(object().worldScale().x);
  float reach = 0;
  for (const Limb& limb : bodyLimbs)
    reach = std::max(reach, std::max(offset(limb.from), offset(limb.to)) + limb.radius * scale);
  // Rounding in the world's own sums stays far below this.
  return reach * 1.001f + 0.01f;
}

void Collider::onEnable() { proxy = makeProxy(); }

void Collider::onDisable() { proxy.reset(); }

void Collider::onMoved() {
  if (proxy && proxy->isConvex()) World::current().noteMoved(*proxy);
}

std::unique_ptr<Proxy> Collider::makeProxy() { return std::make_unique<Proxy>(*this, shape()); }

std::unique_ptr<Proxy> TerrainCollider::makeProxy() { return std::make_unique<Proxy>(*this, *land); }

std::unique_ptr<Proxy> SceneryCollider::makeProxy() { return std::make_unique<Proxy>(*this, *scenery); }

}  // namespace brindlemoor::physics
