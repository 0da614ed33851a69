#pragma once

// Inside physics only.

#include <array>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/dynamics.h"
#include "platform/physics/proxy.h"
#include "platform/physics/trigger_watch.h"
#include "platform/scene/service.h"

namespace brindlemoor::physics {

namespace detail {
void forEachLeaf(const btDbvtNode& node, const btDbvtVolume& volume, const auto& visit) {
  if (!Intersect(node.volume, volume)) return;
  if (node.isleaf()) return visit(node);
  for (const btDbvtNode* child : node.childs) forEachLeaf(*child, volume, visit);
}
}  // namespace detail

/// Visits the leaves of a tree of bounds that reach into `within`, first child first.
void forEachLeaf(const btDbvt& tree, const Bounds& within, const auto& visit) {
  const btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(within.min), toBullet(within.max));
  if (!tree.m_root || !Intersect(tree.m_root->volume, volume)) return;
  // The nodes that reach into it and are still to be looked into, the next on top. A tree that goes deeper is walked
  // further down by calling.
  constexpr int deepest = 64;
  std::array<const btDbvtNode*, deepest> waiting;
  waiting[0] = tree.m_root;
  for (int count = 1; count > 0;) {
    const btDbvtNode* node = waiting[--count];
    if (node->isleaf()) {
      visit(*node);
    } else if (count + 2 > deepest) {
      detail::forEachLeaf(*node, volume, visit);
    } else {
      if (Intersect(node->childs[1]->volume, volume)) waiting[count++] = node->childs[1];
      if (Intersect(node->childs[0]->volume, volume)) waiting[count++] = node->childs[0];
    }
  }
}

/// Every live collider, sorted for quick questions. What stands still costs nothing from frame to frame.
class World : public scene::Service {
 public:
  static World& current() { return scene::service<World>(); }

  World();

  void add(Proxy& proxy);
  void remove(Proxy& proxy);
  void noteMoved(Proxy& proxy);
  void noteMover(Proxy& proxy);
  void add(RigidBody& body) { bodies.push_back(&body); }
  void remove(RigidBody& body) { std::erase(bodies, &body); }

  /// Gives the colliders that have moved their objects' present poses.
  void catchUp();
  /// Replaces `parts` by the solid parts, or the triggers, that may reach into the bounds. Scenery that characters
  /// pass through, such as the trees' crowns, only with `passable`.
  void collect(Role role, const Bounds& within, std::vector<Part>& parts, bool passable = true) {
    collect(role, within, parts,
            [passable](const Proxy& scenery) { return passable || scenery.collider.blocksCharacters; });
  }
  /// The same, with only the scenery that `keeps` says yes to.
  void collect(Role role, const Bounds& within, std::vector<Part>& parts, const auto& keeps) {
    collectConvex(role, within, parts);
    if (role == Role::Trigger) return;
    for (Proxy* scenery : sceneries) {
      if (keeps(std::as_const(*scenery))) scenery->collectParts(within, parts);
    }
  }
  const std::vector<Proxy*>& terrains() const { return lands; }
  /// The solid colliders and triggers that have moved or are characters.
  const std::vector<Proxy*>& allMovers() const { return movers; }
  /// The highest terrain at a point's x and z, or null.
  const Proxy* terrainAt(Vec3 point) const;
  /// Made when a rigid body first comes loose.
  Dynamics& dynamics();
  /// Changes whenever a solid collider comes or goes, and differs between worlds, so that what a query keeps of the
  /// still ones holds while it stays.
  std::uint64_t solidsStamp() const { return stamp; }

  /// Room for the parts of a query that runs no game code meanwhile, which saves it an allocation.
  std::vector<Part> scratch;

 private:
  /// A tree of bounds that is rebuilt after many arrivals.
  struct Index {
    btDbvt tree;
    int arrivals = 0;
  };

  /// Replaces `parts` by the convex colliders, solid or triggers, that may reach into the bounds.
  void collectConvex(Role role, const Bounds& within, std::vector<Part>& parts);
  void onPhase(scene::Phase phase) override;
  void stepBodies();
  Index& indexOf(const Proxy& proxy) { return proxy.isTrigger ? triggers : solids; }

  Index solids;
  Index triggers;
  std::vector<Proxy*> lands;
  std::vector<Proxy*> sceneries;
  std::vector<Proxy*> moved;
  std::vector<Proxy*> movers;
  std::vector<RigidBody*> bodies;
  std::unique_ptr<Dynamics> simulation;
  TriggerWatch watch;
  std::uint64_t lastSerial = 0;
  std::uint64_t stamp;
};

}  // namespace brindlemoor::physics
