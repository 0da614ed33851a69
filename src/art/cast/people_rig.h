#pragma once

#include "art/cast/people.h"
#include "art/cast/skin_builder.h"
#include "platform/animation/controller.h"

// What a person's body and his movements share.
namespace brindlemoor::art::human {

enum Bone {
  Hips,
  Chest,
  Head,
  Eyes,
  Mouth,
  LeftArm,
  RightArm = LeftArm + 3,
  LeftLeg = RightArm + 3,
  RightLeg = LeftLeg + 3
};

/// Joints at rest; those of the limbs are the right ones.
namespace joint {
inline constexpr Vec3 hips{0, 0.92f, 0}, chest{0, 1.06f, 0}, head{0, 1.44f, 0};
inline constexpr Vec3 eyes{0, 1.612f, 0.14f}, mouth{0, 1.527f, 0.14f};
inline constexpr Vec3 shoulder{0.205f, 1.335f, 0}, elbow{0.3f, 1.09f, -0.015f}, wrist{0.36f, 0.85f, 0.02f};
inline constexpr Vec3 hip{0.1f, 0.88f, 0}, knee{0.115f, 0.5f, 0.02f}, ankle{0.12f, ankleHeight, 0};
}  // namespace joint
/// The middle of the right fist. A handle runs through it along z.
inline constexpr Vec3 grip{0.372f, 0.785f, 0.03f};

/// A pose in an animator's terms. Walking or sitting makes one, an action changes it, and the limbs are bent to fit
/// last of all. Angles are pitch, yaw and roll in degrees; pairs are left and right.
struct Bearing {
  struct Hand {
    Vec3 wrist;  ///< As if the chest were at rest, so that it goes along with the chest.
    Vec3 angles;
    float firmness = 0;  ///< How far it keeps to `angles` instead of following the forearm.
  };
  struct Foot {
    Vec3 ankle;
    float pitch = 0;
  };

  /// Moves a hand a share of the way to a place; both are given as for the right hand.
  void reach(int hand, float share, Vec3 wrist);
  void reach(int hand, float share, Vec3 wrist, Vec3 angles);

  Vec3 shift, hips, chest, head;
  float mouth = 0;  ///< 0..1, from a smile to wide open.
  float eyesShut = 0;
  float kneesOut = 0.1f;
  std::array<Hand, 2> hands;
  std::array<Foot, 2> feet;
};
inline constexpr int leftSide = 0, rightSide = 1;

animation::Skeleton skeleton();
void applyBearing(const Bearing& bearing, animation::Posture& posture);

/// Standing, walking or running, or else riding or driving, as fits the person's motion.
Bearing bearingOn(Seat seat, const animation::Moment& moment);
float cadence(const animation::Motion& motion);

/// Every state and bool of `people.h`.
animation::Controller controller(Seat seat);
void drawBody(SkinBuilder& mesh, Who who);

}  // namespace brindlemoor::art::human
