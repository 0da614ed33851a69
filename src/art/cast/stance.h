#pragma once

#include "art/cast/anatomy.h"
#include "platform/animation/controller.h"

namespace brindlemoor::art {

/// A four-legged pose in an animator's terms: what the body does and where the feet are. Gaits make one, actions
/// change it, and the legs are bent to fit last of all. Angles are in degrees; a positive pitch turns the nose down.
struct Stance {
  struct Step {
    Vec3 toe;           ///< In the model's space.
    float pitch = 0;    ///< Positive lifts the heel.
    float bearing = 1;  ///< 1 while it carries weight, and the leg is kept straight.
    /// A foot in the air goes with the body instead, by this much, at `tuck` from its rest (in stallion's metres).
    float carried = 0;
    Vec3 tuck;
    float tuckPitch = 0;
  };

  Vec3 shift;         ///< Of the body, in stallion's metres.
  Vec3 tilt;          ///< Pitch, yaw and roll of the body.
  float rear = 0;     ///< Rises about the hips.
  float arch = 0;     ///< Rounds the back.
  float bend = 0;     ///< Curves the spine to the right.
  Vec2 neck;          ///< Pitch and yaw.
  float stretch = 0;  ///< Draws the neck out and down, in 0..1, as far as grazing needs.
  Vec3 head;
  float jaw = 0;
  float breath = 0;  ///< -1..1.
  float eyesShut = 0;
  Vec2 earsBack;                           ///< Left and right.
  Vec2 mane;                               ///< How far it flies up, in 0..1, low and high on the neck.
  std::array<Vec2, bone::tailCount> tail;  ///< Lift and swing of each joint.
  std::array<Step, 4> feet;

  void carry(int foot, float share, Vec3 tuck, float pitch);
};

void applyStance(const Anatomy& anatomy, const Stance& stance, animation::Posture& posture);

/// Standing or moving in the gait that fits the animal's motion.
Stance gaitStance(const Anatomy& anatomy, const animation::Moment& moment);
float gaitCadence(float size, const animation::Motion& motion);
Vec4 gaitLandings(float size, const animation::Motion& motion);

/// Every state and bool of `animals.h`.
animation::SharedController animalController(Species species);

}  // namespace brindlemoor::art
