#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace brindlemoor::physics {

/// Where a cast or a moving character met a collider.
struct Hit {
  Ref<scene::Object> object;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Which solid colliders a cast can hit.
enum class Against {
  Everything,
  Obstacles,  ///< Only the ground and the still things that block characters.
  Sight,      ///< The obstacles, and what keeps cameras out but lets characters through (tree crowns).
};

/// The first hit. These three pass over triggers, and over whatever they overlap at their start.
std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float length, Against against = Against::Everything);
std::optional<Hit> linecast(Vec3 from, Vec3 to, Against against = Against::Everything);
std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                              Against against = Against::Everything);
/// One hit for each object with a solid collider in the way, nearest first; those overlapped at the start included.
std::vector<Hit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float length);
/// Each object with a collider or a trigger that reaches into the sphere, once.
scene::Objects overlapSphere(Vec3 center, float radius);
/// Whether a sphere reaches into a solid collider that a cast against `against` would hit, or below the terrain.
bool isBlocked(Vec3 center, float radius, Against against);

/// How deep one collider reaches into another, or a sphere into a collider or the terrain.
struct Overlap {
  Ref<scene::Object> object, other;  ///< `object` is the mover; none for a sphere.
  float depth = 0;
};

/// For checking what the player sees, at some cost: each pair of a solid collider that moves (a character's among
/// them) and another solid one that moves, or a still one that blocks characters, reaching deeper than `tolerance`
/// into each other. Once a pair; none within one object and what lies below it, and none with the terrain, a trigger
/// or a loose rigid body.
std::vector<Overlap> moversInSolids(float tolerance);
/// The deepest that a solid collider (but a loose rigid body) or the terrain reaches into a sphere, when deeper than
/// `tolerance`.
std::optional<Overlap> sphereInSolids(Vec3 center, float radius, float tolerance);

/// Puts those two questions again after every frame for less than they cost afresh, with the same answers: it keeps
/// the still solids near each body and near the sphere until one moves out of their reach or a solid collider comes or
/// goes, and tests two bodies only when their bounds meet.
class SolidsWatch {
 public:
  SolidsWatch();
  SolidsWatch(SolidsWatch&&) noexcept;
  SolidsWatch& operator=(SolidsWatch&&) noexcept;
  ~SolidsWatch();

  std::vector<Overlap> moversInSolids(float tolerance);
  std::optional<Overlap> sphereInSolids(Vec3 center, float radius, float tolerance);

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// How far, across the ground, the solid colliders of a body that is placed rather than moved as a character must go
/// to stand clear of the still obstacles that they reach into from the side, and of the other bodies unless `against`
/// is `Obstacles`. It stands clear of those that `givesWay` names last, as they step aside themselves. The limbs of a
/// long body (`Collider::body`) stand clear of the others' limbs too, or of a character's capsule where it has none;
/// one that is known to carry none may say so with `hasBody`, to spare looking. Where standing clear of all would
/// still leave its limbs in another's, it leaves those that give way to step aside for it.
Vec3 separation(const scene::Object& body, Against against = Against::Everything,
                const std::function<bool(const scene::Object&)>& givesWay = {}, bool hasBody = true);

/// How deep the limbs of the bodies on the colliders of `body`, moved by `offset`, reach into the others that
/// `separation` keeps them clear of, at the deepest: into which, and along which way they would leave it. A depth of 0
/// and no other when they are clear, or have none.
struct BodiesMeeting {
  float depth = 0;
  Vec3 normal = math::up;
  const scene::Object* other = nullptr;
};
BodiesMeeting meetingWithBodies(const scene::Object& body, Vec3 offset = {});
/// The same for several offsets within `reach` across the ground, the others gathered once.
class BodiesNear {
 public:
  explicit BodiesNear(const scene::Object& body, float reach = 0);
  /// None.
  BodiesNear() = default;
  BodiesMeeting meetingAt(Vec3 offset) const;

 private:
  struct Other {
    std::vector<Limb> shape;
    const scene::Object* object;
  };
  std::vector<Limb> own;
  std::vector<Other> others;
  mutable std::vector<Limb> moved;
};

/// Whether the terrain rises across the straight line between two points, as a hill between an eye and a thing.
bool isLandBetween(Vec3 from, Vec3 to);

/// The height of the terrain at a point's x and z, if there is any terrain there.
std::optional<float> terrainHeight(Vec3 point);
/// The height of what one would stand on at a point: the terrain, or a still obstacle such as a bridge whose top is
/// at most `reach` above the point. The point's own height where there is neither.
float groundHeight(Vec3 point, float reach = 0.5f);

}  // namespace brindlemoor::physics
