#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/event.h"

namespace brindlemoor::physics {

/// The sides on which a character touched something during a move.
struct CollisionFlags {
  bool sides = false;
  bool above = false;
  bool below = false;
};

struct ControllerHit {
  Ref<scene::Object> object;
  Vec3 point;
  Vec3 normal;
  Vec3 moveDirection;
};

/// How deep two characters' shapes reach into each other, or how far apart they are when negative, and along which
/// way the first would leave the second.
struct BodyMeeting {
  float depth;
  Vec3 normal;
};
BodyMeeting meetingOf(const std::vector<Limb>& one, const std::vector<Limb>& other);

/// An upright capsule that slides along what it meets, climbs steps and keeps to slopes. It has no gravity of its own.
/// Setting its object's position teleports it. It passes through its own children, loose rigid bodies and, unless
/// their `blocksCharacters` is set, other characters; whatever else moves can stop it but never pushes it. Its `body`
/// and the bodies of whatever else moves keep out of one another in the same way, whether or not the colliders that
/// carry them block characters.
class CharacterController : public Collider {
 public:
  /// Its feet are at the object's origin.
  explicit CharacterController(float radius = 0.35f, float height = 1.8f);
  ~CharacterController() override;

  /// Those that are on.
  static std::vector<const CharacterController*> allOn();

  /// Does nothing while the controller is off.
  CollisionFlags move(Vec3 displacement);
  /// Whether the last move ended on the ground.
  bool isGrounded() const { return flags.below; }
  CollisionFlags collisionFlags() const { return flags; }
  /// From now on it passes through that object and everything below it.
  void ignore(scene::Object& other) { ignored.emplace_back(other); }

  float radius;
  float height;
  /// The upright capsule and the body, in the world, as if its feet stood at `feet`.
  std::vector<Limb> shapeAt(Vec3 feet) const;
  /// And turned so.
  std::vector<Limb> shapeAt(Vec3 feet, Quat turned) const;
  /// With its feet where they are.
  std::vector<Limb> shapeNow() const;
  float stepOffset = 0.4f;  ///< The highest ledge that it walks up.
  float slopeLimit = 45;    ///< The steepest ground that it walks up.
  /// Raised at the end of a move, for each contact.
  scene::Event<const ControllerHit&> hit;

 private:
  class Walk;

  Shape shape() const override { return Shape::capsule(radius, height); }
  /// What was kept of its pose goes when it moves, however many times it moves before it is next looked at, and when
  /// it is switched on, as it is not told of moves while it is off.
  void onMoved() override;
  void onEnable() override;
  /// `shapeAt` into a list that keeps its room from one stride to the next.
  void placeShape(Vec3 feet, Quat turned, std::vector<Limb>& shape) const;
  /// The same about the feet, for its present scale: each point less the feet, worked out without them, so that
  /// adding the feet back gives `placeShape` to the last bit.
  void offsetsOf(Quat turned, Vec3 scale, std::vector<Limb>& offsets) const;
  static void placeAt(Vec3 feet, const std::vector<Limb>& offsets, std::vector<Limb>& shape);
  /// Where the feet are within the object.
  Vec3 ownFeet() const { return center - math::up * std::max(height / 2, radius); }
  /// No point of `shapeNow()`, its round ends included, lies further than this across the ground from its feet.
  float reachAround() const;

  /// A ball that holds a limb or a shape.
  struct Ball {
    Vec3 middle;
    float radius;
  };
  struct Balls {
    Ball whole;
    std::vector<Ball> limbs;
    void of(const std::vector<Limb>& shape);
  };

  /// What is worked out from its measures and body, its scale, its turn and its pose, each kept until what it is
  /// worked out from changes, however many walkers look at it in between. Kept means the same bits, so that what is
  /// kept is what working it out again would give.
  struct Kept {
    /// With the body, what all below was worked out from.
    struct Measures {
      Vec3 center;
      float radius;
      float height;
    } measures;
    std::uint64_t bodyChanges = 0;
    bool isSet = false;

    Vec3 scale;   ///< `object().worldScale()`, which is all that `reach` was worked out from beside them.
    float reach;  ///< `reachAround()`.
    bool hasReach = false;

    Quat offsetsTurned;  ///< With the scale below, what the offsets were worked out from.
    Vec3 offsetsScale;
    std::vector<Limb> offsets;  ///< `offsetsOf`.
    bool hasOffsets = false;
    Balls balls;  ///< That hold the offsets.
    bool hasBalls = false;

    Quat turned;  ///< How it faced when the feet and the shape were worked out.
    Vec3 feet;
    /// Until the object or one above it next moves, or the measures or the body change. An object that moves tells
    /// its components only when it was looked at since it last moved, and the pose is worked out by looking.
    bool hasPose = false;
    std::vector<Limb> shape;  ///< `shapeNow()`.
    /// That hold the shape's limbs: they need only hold them, as rounding is made up for where they are used.
    Balls shapeBalls;
    float shapeReach;  ///< How far the shape reaches across the ground from its first limb's lower end.
    bool hasShape = false;
  };
  /// Forgets all that was kept once the measures or the body have changed.
  void keepMeasures() const;
  /// Its feet and reach where it now stands.
  const Kept& standing() const;
  /// The same, once the pose or the measures have changed.
  const Kept& standAgain() const;
  /// `reachAround()` at that scale, which must be its present one.
  float reachAt(Vec3 scale) const;
  /// The same, once the measures are known to be kept.
  float keptReachAt(Vec3 scale) const;
  /// And its shape there.
  const Kept& standingShape() const;
  /// With the offsets for that turn at that scale, which must be its present one.
  const Kept& turnedAs(Quat turned, Vec3 scale) const;
  void keepOffsets(Quat turned, Vec3 scale) const;
  /// Of the kept offsets.
  const Balls& offsetBalls() const;

  /// The lists that a walk fills, kept with their room from one move to the next.
  struct Room;

  CollisionFlags flags;
  Vec3 lastPosition;  ///< Where the last move left the object.
  Quat lastRotation;  ///< And how it faced.
  scene::Objects ignored;
  mutable Kept kept;
  std::unique_ptr<Room> room;
};

}  // namespace brindlemoor::physics
