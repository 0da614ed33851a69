/*
 * Builds the human skeleton and works out how a figure holds itself at a given moment. bearingOn
 * picks a way of moving, which starts from atEase and adds to it, giving a Bearing of body turns,
 * wrist places and ankle places. applyBearing then turns that into a Posture, trunk first and
 * limbs after, since the hands are placed relative to the turned chest. cadence and onFoot share
 * footTravel, which keeps planted feet moving at the speed of the ground.
 */
#include "art/cast/people_rig.h"

#include "art/cast/curves.h"

namespace brindlemoor::art::human {
namespace {

using animation::Moment;
using math::lerp;
using math::smoothStep;

// Limb places are written for the right side; the left gets x negated.
Vec3 onSide(int side, Vec3 right) { return side == leftSide ? right * Vec3(-1, 1, 1) : right; }

float running(float pace) { return smoothStep(3.2f, 5.2f, pace); }
/// How far the body travels over a planted foot.
float footTravel(float pace) { return std::min(0.3f + 0.22f * pace, 0.78f); }

Bearing atEase(const Moment& moment) {
  const float breath = wave(0.27f * moment.clock), still = smoothStep(1, 0.2f, moment.motion.pace);
  // Two slow waves multiplied give an irregular rhythm, and the clamp makes a glance linger: a
  // product of 0.4 or more holds the full 16 degrees.
  const float glance = std::clamp(2.5f * wave(0.07f * moment.clock) * wave(0.11f * moment.clock), -1.0f, 1.0f);
  // The head's pitch undoes the chest's breathing. Whatever `breath` is, the two add up to -3, so
  // the gaze stays level.
  Bearing bearing{.chest = {-1 - breath, 0, 0}, .head = {breath - 2, 16 * glance * still, 0}};
  bearing.eyesShut = swell(std::fmod(moment.clock, 3.7f), 3.45f, 3.52f, 3.57f, 3.66f);
  for (const int side : {leftSide, rightSide}) {
    bearing.hands[side].wrist = onSide(side, {0.315f, 0.855f + 0.004f * breath, 0.05f});
    bearing.feet[side].ankle = onSide(side, joint::ankle);
  }
  return bearing;
}

/// A foot goes back at the speed of the ground for the `planted` share of a stride, then swings through.
Bearing::Foot step(float phase, float planted, Vec3 travel, float run) {
  // Both branches must agree where they meet. At phase == planted each gives half a travel behind,
  // 0.07 up and pitch 28; at the end of the swing the foot is half a travel ahead, on the ground
  // at pitch -14, just as the planted part begins. `planted` must lie strictly between 0 and 1,
  // which onFoot's clamp ensures.
  if (phase < planted) {
    const float done = phase / planted, heel = smoothStep(0.65f, 1, done);
    return {travel * (0.5f - done) + math::up * (0.07f * heel), 28 * heel - 14 * smoothStep(0.25f, 0, done)};
  }
  const float done = (phase - planted) / (1 - planted), arc = std::sin(math::pi * done);
  const float lift = 0.07f * (1 - done) + arc * lerp(0.08f, 0.42f - 0.24f * done, run);
  return {travel * (smoothStep(0, 1, done) - 0.5f - 0.45f * run * wave(done)) + math::up * lift,
          lerp(28, -14, done) + 70 * run * arc * (1 - done)};
}

Bearing onFoot(const Moment& moment) {
  const animation::Motion& motion = moment.motion;
  const float effort = smoothStep(0.05f, 0.8f, motion.pace), run = running(motion.pace);
  const float brisk = math::inverseLerp(0, 2.2f, motion.pace), swing = wave(motion.phase + 0.25f);
  // Inverts cadence(): when motion.cadence comes from there uncapped, this returns its planted
  // share. If the cap applies, the share shrinks instead, so feet don't slide: at speed 10 with
  // travel 0.78 and cadence 2.7 it is 0.21.
  const float planted =
      std::clamp(footTravel(motion.pace) * motion.cadence / std::max(motion.speed, 0.01f), 0.1f, 0.6f);
  const Vec3 way = math::normalized(math::flat(motion.velocity)) * Vec3(0.5f, 0, 1);
  // Peaks as a foot reaches the middle of its planted share, twice a stride. The body is highest
  // then in a walk and lowest in a run, hence the opposite signs below.
  const float overFoot = wave(2 * motion.phase - planted + 0.25f);

  Bearing bearing = atEase(moment);
  bearing.shift = {0.012f * wave(0.13f * moment.clock) * (1 - effort),
                   brisk * lerp(0.028f * overFoot - 0.04f, -0.04f * overFoot - 0.035f, run) - 0.004f, 0};
  bearing.hips = {lerp(2 * brisk, 9, run) * way.z, 7 * swing * brisk,
                  std::clamp(-0.04f * run * motion.turnRate, -9.f, 9.f)};
  // Twists against the hips. The yaws of hips, chest and head are 7, -14 and 7, so they cancel and
  // the face keeps pointing ahead.
  bearing.chest += Vec3(7 * run * way.z, -14 * swing * brisk, 0);
  bearing.head += Vec3(-11 * run * way.z, 7 * swing * brisk, 0);
  bearing.mouth = 0.35f * run;
  for (const int side : {leftSide, rightSide}) {
    const auto foot = step(glm::fract(motion.phase + 0.5f * float(side)), planted, way * footTravel(motion.pace), run);
    bearing.feet[side].ankle += foot.ankle * effort;
    bearing.feet[side].pitch = foot.pitch * effort;
    // Each hand swings with the opposite foot: at phase 0 the left foot is in front and so is the
    // right hand.
    const float ahead = side == rightSide ? swing : -swing;
    bearing.reach(side, brisk, {0.3f, 0.9f + 0.04f * ahead + 0.03f * ahead * ahead, 0.05f + 0.21f * ahead});
    // Blends from the walking place set just above, so the order of these two calls matters.
    bearing.reach(side, run, {0.27f - 0.04f * ahead, 1.08f + 0.1f * ahead, 0.12f + 0.21f * ahead});
  }
  return bearing;
}

Bearing seated(const Moment& moment, Vec3 ankle) {
  Bearing bearing = atEase(moment);
  // Brings the hips to 0.12 above the origin, which makes the origin the seat; ankles given with a
  // negative y hang below it.
  bearing.shift.y = 0.12f - joint::hips.y;
  for (const int side : {leftSide, rightSide}) bearing.feet[side] = {onSide(side, ankle), -8};
  return bearing;
}

Bearing inSaddle(const Moment& moment) {
  const float pace = moment.motion.pace, crouch = smoothStep(5, 11, pace);
  const float bounce = wave(1.9f * moment.clock) * smoothStep(1, 4, pace);
  Bearing bearing = seated(moment, {0.37f, -0.49f, 0.09f});
  bearing.shift += Vec3(0, 0.012f * bounce + 0.09f * crouch, -0.1f * crouch);
  bearing.hips = {5 + 33 * crouch, 0, std::clamp(-0.06f * moment.motion.turnRate, -8.0f, 8.0f)};
  bearing.chest.x += 5 + 22 * crouch + 2.5f * bounce;
  // Takes back most of the forward lean. Crouching adds 33 at the hips and 22 at the chest but
  // removes 44 here, so the face tips down by just 11.
  bearing.head.x -= 8 + 44 * crouch + 2 * bounce;
  bearing.kneesOut = 0.8f;
  for (const int side : {leftSide, rightSide}) {
    bearing.reach(side, 1, lerp(Vec3(0.11f, 1.12f, 0.28f), Vec3(0.11f, 1.27f, 0.25f), crouch));
  }
  return bearing;
}

Bearing onBench(const Moment& moment) {
  const float rolling = smoothStep(0.3f, 3, moment.motion.pace), eager = smoothStep(6, 11, moment.motion.pace);
  Bearing bearing = seated(moment, {0.16f, -0.27f, 0.44f});
  bearing.shift.y += 0.008f * wave(2.6f * moment.clock) * rolling;
  bearing.chest += Vec3(6 + 16 * eager, 0, 2.5f * wave(0.9f * moment.clock) * rolling);
  bearing.head.x -= 4 + 14 * eager;
  bearing.kneesOut = 0.3f;
  for (const int side : {leftSide, rightSide}) bearing.reach(side, 1, {0.13f, 1.12f, 0.34f});
  return bearing;
}

}  // namespace

void Bearing::reach(int hand, float share, Vec3 wrist) {
  // Share 0 leaves the hand where earlier calls put it and 1 replaces that place.
  hands[hand].wrist = lerp(hands[hand].wrist, onSide(hand, wrist), share);
}

void Bearing::reach(int hand, float share, Vec3 wrist, Vec3 angles) {
  reach(hand, share, wrist);
  // The angles are not blended here; `share` is kept as firmness, and applyBearing uses it to mix
  // them with the arm's own rotation.
  hands[hand].angles = hand == leftSide ? angles * Vec3(1, -1, -1) : angles;
  hands[hand].firmness = share;
}

// The order of the add calls fixes the bone numbers, so it must match the constants such as Hips
// and Chest. Limbs are stored as left arm, right arm, left leg, right leg, the order applyBearing
// indexes.
animation::Skeleton skeleton() {
  animation::Skeleton rig;
  rig.add("hips", -1, joint::hips);
  rig.add(personBones::chest, Hips, joint::chest);
  rig.add(personBones::head, Chest, joint::head);
  rig.add("eyes", Head, joint::eyes);
  rig.add("mouth", Head, joint::mouth);
  const auto addLimbs = [&](int parent, std::array<const char*, 3> names, std::array<Vec3, 3> joints, Vec3 bend) {
    for (const int side : {leftSide, rightSide}) {
      const std::string prefix = side == leftSide ? "left " : "right ";
      int last = parent;
      for (int i = 0; i < 3; ++i) last = rig.add(prefix + names[i], last, onSide(side, joints[i]));
      rig.limbs.push_back({last - 2, last - 1, last, bend});
    }
  };
  addLimbs(Chest, {"arm", "forearm", "hand"}, {joint::shoulder, joint::elbow, joint::wrist}, -math::forward);
  addLimbs(Hips, {"thigh", "shin", "foot"}, {joint::hip, joint::knee, joint::ankle}, math::forward);
  return rig;
}

void applyBearing(const Bearing& bearing, animation::Posture& posture) {
  posture[Hips].offset = bearing.shift;
  posture.turn(Hips, bearing.hips);
  posture.turn(Chest, bearing.chest);
  posture.turn(Head, bearing.head);
  posture[Eyes].scale.y = lerp(1, 0.12f, bearing.eyesShut);
  posture[Mouth].scale = {1 - 0.2f * bearing.mouth, 1 + 0.8f * bearing.mouth, 1};

  // Read after the turns above, so that the hands follow the leaning trunk. Ankles are given in
  // model space and stay put while the hips move.
  const Pose chest = posture.inModel(Chest);
  for (const int side : {leftSide, rightSide}) {
    const animation::Chain &arm = posture.skeleton().limbs[side], &leg = posture.skeleton().limbs[2 + side];
    const Bearing::Hand& hand = bearing.hands[side];
    // Below a wrist height of 1.05 the elbow points backwards, above 1.45 out to the side and
    // down.
    const float raised = smoothStep(1.05f, 1.45f, hand.wrist.y);
    const Vec3 elbow = onSide(side, lerp(Vec3(0.45f, -0.3f, -1), Vec3(0.9f, -1, 0.1f), raised));
    posture.reach(arm, chest.position + chest.rotation * (hand.wrist - joint::chest), chest.rotation * elbow);
    const Quat held = chest.rotation * math::euler(hand.angles);
    // Has to follow the reach, which changes the rotation this starts from.
    posture.setModelRotation(arm.end, math::slerp(posture.inModel(arm.end).rotation, held, hand.firmness));

    posture.reach(leg, bearing.feet[side].ankle, onSide(side, {bearing.kneesOut, 0.1f, 1}));
    posture.setModelRotation(leg.end, math::euler(bearing.feet[side].pitch, side == leftSide ? -7 : 7, 0));
  }
}

Bearing bearingOn(Seat seat, const Moment& moment) {
  return seat == Seat::Saddle ? inSaddle(moment) : seat == Seat::Bench ? onBench(moment) : onFoot(moment);
}

float cadence(const animation::Motion& motion) {
  constexpr float quickest = 2.7f;
  const float planted = lerp(0.52f, 0.25f, smoothStep(2.2f, 5.5f, motion.pace));
  // Strides needed for a planted foot to cover its travel at this speed. From pace 5.5 up, with
  // share 0.25 and travel 0.78, the cap takes hold at a speed of about 8.4.
  return motion.speed < 0.05f ? 0 : std::min(motion.speed * planted / footTravel(motion.pace), quickest);
}

}  // namespace brindlemoor::art::human
