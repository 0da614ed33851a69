/*
 * Turns a `Stance` into the rotations, offsets and scales of a skeleton's joints. The trunk is
 * posed first, because each leg starts from where its socket has ended up in the model. A leg then
 * finds a target for its foot, swings and slides its root towards it, and bends the remaining
 * joints to fit. Nothing is kept between calls.
 */
#include "art/cast/stance.h"

namespace brindlemoor::art {
namespace {

using animation::Posture;

Vec3 restOf(const Posture& posture, int joint) { return posture.skeleton().bones[joint].position; }

/// How far a leg that points along `direction` has swung back from hanging straight down.
float swingOf(Vec3 direction) { return math::degrees(std::atan2(-direction.z, std::max(-direction.y, 0.05f))); }

void placeLeg(const Anatomy& anatomy, const Stance::Step& step, int foot, Posture& posture) {
  const int root = bone::leg(foot, 0);
  const animation::Chain chain{root + 1, root + 2, root + 3, isFore(foot) ? math::forward : -math::forward};
  const float size = anatomy.size();
  const Pose socket = posture.inModel(root);
  const Vec3 restReach = restOf(posture, chain.end) - restOf(posture, root);

  const Quat sole = math::euler(step.pitch, 0, 0);
  // The stance places the toe, but the chain ends at a joint above it. Turning the rest offset
  // between them by the sole's pitch makes the heel lift about a toe that stays put.
  const Vec3 planted = step.toe + sole * (restOf(posture, chain.end) - anatomy.toe(foot));
  const Vec3 target =
      math::lerp(planted, socket.position + socket.rotation * (restReach + step.tuck * size), step.carried);

  // The shoulder or thigh swings part of the way with the foot, and a thigh also comes forward as the leg folds.
  const Vec3 reach = glm::conjugate(socket.rotation) * (target - socket.position);
  // The share by which the leg is shorter than at rest, or 0 if it is longer. A hind foot at 0.8
  // of its rest distance gives 0.2, which brings the thigh 9 degrees forward.
  const float folded = std::max(0.0f, 1 - glm::length(reach) / glm::length(restReach));
  const float swing = swingOf(reach) - swingOf(restReach);
  posture.turn(root, {isFore(foot) ? std::clamp(0.5f * swing, -24.0f, 20.0f) : 0.75f * swing - 45 * folded, 0, 0});

  // It also slides under the skin, which keeps a planted leg straight and its foot on the ground.
  const Vec3 span = target - posture.inModel(chain.upper).position;
  // Positive when the target is further than the straight leg reaches. This has to be measured
  // after the root has turned, since that moves the upper joint.
  const float slack = glm::length(span) - glm::distance(restOf(posture, chain.end), restOf(posture, chain.upper));
  const float bearing = step.bearing * (1 - step.carried);
  // A foot in the air has no bearing, so both limits become 0 and its leg does not slide.
  const float slide = std::clamp(slack, (isFore(foot) ? -0.1f : -0.02f) * size * bearing, 0.16f * size * bearing);
  posture[root].offset = glm::conjugate(socket.rotation) * math::normalized(span) * slide;

  posture.reach(chain, target, glm::cross(socket.rotation * math::right, span) * -chain.bend.z);
  // Reads the middle joint after the reach has bent it, so that a lifted foot hangs from the leg
  // as it now is.
  const Quat hanging = posture.inModel(chain.middle).rotation * math::euler(step.tuckPitch, 0, 0);
  posture.setModelRotation(chain.end, math::lerp(sole, hanging, step.carried));
}

void placeTrunk(const Anatomy& anatomy, const Stance& stance, Posture& posture) {
  const Quat reared = math::euler(-stance.rear, 0, 0);
  const Vec3 hip = placed(anatomy.hind.joints[0] - anatomy.middle);
  posture[bone::body].rotation = math::euler(stance.tilt) * reared;
  // Rearing turns the body about its own origin; the last two terms cancel the shift this would
  // give the hind joint, so that the animal rises about its hips.
  posture[bone::body].offset = stance.shift * anatomy.size() + hip - reared * hip;
  posture[bone::body].scale = {1 + 0.018f * stance.breath, 1 + 0.006f * stance.breath, 1};
  posture.turn(bone::hips, {-stance.arch, -stance.bend, 0});
  posture.turn(bone::chest, {0.5f * stance.arch, stance.bend, 0});
}

void placeHead(const Anatomy& anatomy, const Stance& stance, Posture& posture) {
  // The two neck joints share the pitch 70 to 30 and the yaw evenly: a pitch of 30 becomes 21 and
  // 9.
  posture.turn(bone::neck, {0.7f * stance.neck.x, 0.5f * stance.neck.y, 0});
  posture.turn(bone::upperNeck, {0.3f * stance.neck.x, 0.5f * stance.neck.y, 0});
  posture[bone::neck].offset = Vec3(0, -0.09f, 0.05f) * stance.stretch * anatomy.size();
  posture[bone::upperNeck].offset = placed(anatomy.upperNeck - anatomy.neck) * 0.25f * stance.stretch;
  posture[bone::head].offset = placed(anatomy.poll - anatomy.upperNeck) * 0.15f * stance.stretch;
  posture.turn(bone::head, stance.head);
  posture.turn(bone::jaw, {stance.jaw, 0, 0});
  for (int i = 0; i < 2; ++i) {
    posture.turn(bone::ears + i, {-stance.earsBack[i], (i ? 0.6f : -0.6f) * stance.earsBack[i], 0});
    posture[bone::eyes + i].scale.y = 1 - 0.88f * stance.eyesShut;
    posture[bone::lowerMane + i].offset = Vec3(0, 0.11f, -0.22f) * stance.mane[i] * anatomy.size();
    posture[bone::lowerMane + i].scale.x = 1 + 0.6f * stance.mane[i];
  }
}

}  // namespace

void Stance::carry(int foot, float share, Vec3 tuck, float pitch) {
  feet[foot].carried = share;
  // `tuck` is given alike for both sides, and its x is turned here to suit the foot's own.
  feet[foot].tuck = tuck * Vec3(sideOf(foot), 1, 1);
  feet[foot].tuckPitch = pitch;
}

void applyStance(const Anatomy& anatomy, const Stance& stance, Posture& posture) {
  placeTrunk(anatomy, stance, posture);
  placeHead(anatomy, stance, posture);
  // A tail that already stands up, as a goat's does, would be lifted over the back.
  const float lift = anatomy.tail.back().at.y < anatomy.tail.front().at.y ? 1 : 0.2f;
  for (int i = 0; i < bone::tailCount; ++i) {
    posture.turn(bone::tail + i, {lift * stance.tail[i].x, -0.6f * stance.tail[i].y, stance.tail[i].y});
    // The lift of joint 1 fans out the whole tail, more towards its tip: a lift of 50 widens joint
    // 1 to 1.1 times.
    posture[bone::tail + i].scale.x = 1 + 0.002f * float(i) * std::max(0.0f, stance.tail[1].x);
  }
  for (int foot = 0; foot < 4; ++foot) placeLeg(anatomy, stance.feet[foot], foot, posture);
}

}  // namespace brindlemoor::art
