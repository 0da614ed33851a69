/*
 * Keeps the live colliders where queries find them quickly, and drives the rigid bodies and
 * triggers. Convex colliders go into one of two trees of bounds, land and scenery into plain
 * lists. A move is only noted at first; `catchUp` brings it into the trees before a query or a
 * step reads them. The dynamics are filled from these structures when first asked for, and from
 * then on `add` and `remove` pass changes on.
 */
#include "platform/physics/world.h"

#include <atomic>

#include "platform/physics/rigid_body.h"

namespace brindlemoor::physics {
namespace {

/// A collider's place in the index is this much larger than itself, so that small moves leave the index alone.
constexpr float slack = 0.5f;
constexpr int arrivalsBeforeRebuild = 64;
constexpr Bounds everywhere{Vec3(-1e9f), Vec3(1e9f)};

btDbvtVolume volumeOf(const Proxy& proxy) {
  const Bounds bounds = proxy.bounds();
  return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

Proxy& proxyOf(const btDbvtNode& leaf) { return *static_cast<Proxy*>(leaf.data); }

// One counter serves all worlds, which keeps their stamps apart. The first stamp is 1, so 0 is
// never handed out.
std::uint64_t newStamp() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

World::World() : stamp(newStamp()) {}

void World::add(Proxy& proxy) {
  proxy.serial = ++lastSerial;
  if (!proxy.isTrigger) stamp = newStamp();
  if (proxy.isConvex()) {
    proxy.leaf = indexOf(proxy).tree.insert(volumeOf(proxy), &proxy);
    ++indexOf(proxy).arrivals;
  } else {
    (proxy.land ? lands : sceneries).push_back(&proxy);
  }
  if (proxy.isMover) movers.push_back(&proxy);
  if (simulation) simulation->addSolid(proxy);
}

void World::remove(Proxy& proxy) {
  if (!proxy.isTrigger) stamp = newStamp();
  // Only convex colliders have a leaf. `isTrigger` must be the same as in `add`, or the leaf would
  // be sought in the wrong tree.
  if (proxy.leaf) {
    indexOf(proxy).tree.remove(proxy.leaf);
  } else {
    std::erase(proxy.land ? lands : sceneries, &proxy);
  }
  // A pointer left in the list would have the next `catchUp` visit a collider that is gone.
  if (proxy.hasMoved) std::erase(moved, &proxy);
  if (proxy.isMover) std::erase(movers, &proxy);
  if (simulation) simulation->removeSolid(proxy);
}

void World::noteMoved(Proxy& proxy) {
  if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

void World::noteMover(Proxy& proxy) {
  if (proxy.isConvex() && !std::exchange(proxy.isMover, true)) movers.push_back(&proxy);
}

void World::catchUp() {
  for (Proxy* proxy : moved) {
    proxy->hasMoved = false;
    proxy->catchUp();
    btDbvtVolume volume = volumeOf(*proxy);
    // The tree stays as it is while the new bounds lie within the leaf's. Otherwise Bullet widens
    // `volume` by the slack, so a further move of 0.3 costs nothing. It needs a leaf, so only
    // convex colliders may be noted as moved.
    indexOf(*proxy).tree.update(proxy->leaf, volume, slack);
    if (!proxy->isTrigger) noteMover(*proxy);
  }
  moved.clear();
  for (Index* index : {&solids, &triggers}) {
    if (index->arrivals < arrivalsBeforeRebuild) continue;
    index->tree.optimizeTopDown(balancedLeafCount);
    index->arrivals = 0;
  }
}

void World::collectConvex(Role role, const Bounds& within, std::vector<Part>& parts) {
  catchUp();
  parts.clear();
  forEachLeaf((role == Role::Solid ? solids : triggers).tree, within, [&](const btDbvtNode& leaf) {
    Proxy& proxy = proxyOf(leaf);
    parts.push_back({proxy.convex(), &proxy});
  });
}

const Proxy* World::terrainAt(Vec3 point) const {
  const Proxy* highest = nullptr;
  for (const Proxy* terrain : lands) {
    if (!terrain->land->contains(point)) continue;
    if (!highest || terrain->land->heightAt(point) > highest->land->heightAt(point)) highest = terrain;
  }
  return highest;
}

Dynamics& World::dynamics() {
  if (simulation) return *simulation;
  simulation = std::make_unique<Dynamics>();
  for (Proxy* terrain : lands) simulation->addSolid(*terrain);
  for (Proxy* scenery : sceneries) simulation->addSolid(*scenery);
  forEachLeaf(solids.tree, everywhere, [&](const btDbvtNode& leaf) { simulation->addSolid(proxyOf(leaf)); });
  return *simulation;
}

void World::onPhase(scene::Phase phase) {
  if (phase == scene::Phase::Physics) {
    catchUp();
    stepBodies();
    watch.step(*this, movers);
  } else if (phase == scene::Phase::Bodies) {
    for (RigidBody* body : bodies) body->placeObject();
  }
}

void World::stepBodies() {
  bool anyInMotion = false;
  // `|=` does not stop at the first yes, as every body has to be prepared.
  for (RigidBody* body : bodies) anyInMotion |= body->prepareStep();
  // `simulation` exists here: a body in motion has a `Simulation`, whose constructor calls
  // `dynamics`.
  if (anyInMotion) simulation->step(movers);
  // Runs without a step too, so that the previous pose of each simulated body catches up with its
  // latest.
  for (RigidBody* body : bodies) body->finishStep();
}

}  // namespace brindlemoor::physics
