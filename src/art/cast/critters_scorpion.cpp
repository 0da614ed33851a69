/*
 * Builds a scorpion figure: a skinned mesh, a skeleton and a controller whose poses are computed
 * from curves. The bone numbers tie the three together, since the mesh binds its pieces to them,
 * the poses turn them, and the skeleton has to add its bones in that same order. Standing, walking
 * and running share one pose that reads the pace; attacking and flinching run it first and add to
 * it, while dying does without it. All of this goes to dressFigure, which keeps the results for
 * further scorpions.
 */
#include <fmt/format.h>

#include "art/cast/critters.h"
#include "art/cast/curves.h"
#include "art/cast/figure.h"
#include "art/palette.h"

namespace brindlemoor::art {
namespace {

using animation::End;
using animation::Moment;
using animation::Posture;
using math::smoothStep;

// The bone numbers follow from these: Body is 0, the tail 1 to 5, the arms 6 and 7, the pincers 8
// and 9, the legs 10 to 15.
constexpr int tailJoints = 5, legPairs = 3;
/// Arms, pincers and legs come in pairs, the left first.
enum Bone { Body, Tail, Arm = Tail + tailJoints, Pincer = Arm + 2, Leg = Pincer + 2 };

// One point more than there are joints: joint i pivots at tail[i] and its segment ends at tail[i +
// 1].
constexpr std::array<Vec3, tailJoints + 1> tail{{{0, 0.27f, -0.3f},
                                                 {0, 0.36f, -0.47f},
                                                 {0, 0.54f, -0.56f},
                                                 {0, 0.73f, -0.53f},
                                                 {0, 0.87f, -0.41f},
                                                 {0, 0.91f, -0.2f}}};
constexpr Vec3 shoulder{0.14f, 0.22f, 0.24f}, knuckle{0.3f, 0.27f, 0.52f};
constexpr Color shell = Color::hex(0xc8502e), paleShell = Color::hex(0xee9248), darkShell = Color::hex(0x7c2f28);

Vec3 hipOf(int pair) { return {0.17f, 0.22f, 0.1f - 0.15f * float(pair)}; }

// The points are the same for both values of `side`, which just picks the bones that carry them.
void addLimbs(SkinBuilder& mesh, int side) {
  const int arm = Arm + side, pincer = Pincer + side;
  const Paint tipped{.colorAt = [](Vec2 place, Vec3) { return math::lerp(shell, paleShell, place.y); }};
  mesh.loft(
      Loft::tube({{shoulder, 0.04f, arm}, {{0.33f, 0.22f, 0.27f}, 0.042f, arm}, {{0.35f, 0.26f, 0.42f}, 0.04f, arm}},
                 math::up),
      5, 1, {darkShell});
  mesh.ball({0.34f, 0.27f, 0.47f}, {0.105f, 0.08f, 0.115f}, arm, {shell}, 7);
  mesh.loft(Loft::tube({{{0.38f, 0.27f, 0.5f}, 0.065f, arm},
                        {{0.39f, 0.27f, 0.63f}, 0.052f, arm},
                        {{0.31f, 0.27f, 0.75f}, 0.003f, arm}},
                       math::up),
            5, 1, tipped);
  // This finger starts at the pincer's pivot and swings against the finger drawn before it, which
  // is fixed to the arm.
  mesh.loft(Loft::tube({{knuckle, 0.045f, pincer},
                        {{0.255f, 0.27f, 0.61f}, 0.036f, pincer},
                        {{0.28f, 0.27f, 0.71f}, 0.003f, pincer}},
                       math::up),
            5, 1, tipped);
  for (int pair = 0; pair < legPairs; ++pair) {
    const int leg = Leg + 2 * pair + side;
    const Vec3 hip = hipOf(pair), out = math::heading(82 + 22 * float(pair));
    mesh.loft(Loft::tube({{hip, 0.034f, leg},
                          {hip + out * 0.2f + math::up * 0.09f, 0.034f, leg},
                          {hip + out * 0.31f - math::up * 0.05f, 0.026f, leg},
                          {math::flat(hip + out * 0.34f), 0.004f, leg}},
                         math::forward),
              4, 1, {darkShell});
  }
}

void addEye(SkinBuilder& mesh) {
  const Dome eye{{0.075f, 0.38f, 0.31f}, {0.062f, 0.068f, 0.06f}, Body};
  mesh.ball(eye.centre, eye.radii, Body, {palette::white}, 7);
  eye.addSpot(mesh, {-0.008f, -0.004f}, {0.027f, 0.032f}, 0.006f, palette::ink);
  // The inner end of the brow lies 0.06 lower than the outer one, which makes a scowl.
  mesh.loft(Loft::tube({{{0.01f, 0.415f, 0.365f}, 0.018f, Body}, {{0.145f, 0.475f, 0.32f}, 0.014f, Body}}, math::up), 4,
            1, {darkShell});
}

void drawScorpion(SkinBuilder& mesh) {
  const Paint plated{
      .colorAt = [](Vec2 place, Vec3) { return math::lerp(shell, paleShell, smoothStep(0.35f, 0.8f, place.y)); }};
  const Dome head{{0, 0.26f, 0.21f}, {0.19f, 0.14f, 0.19f}, Body};
  mesh.ball(head.centre, head.radii, Body, plated, 9);
  // The negative curl lets the corners of the mouth hang.
  head.addSpot(mesh, {0, -0.025f}, {0.06f, 0.012f}, 0.004f, palette::ink, -0.018f);
  mesh.ball({0, 0.27f, 0.01f}, {0.235f, 0.165f, 0.17f}, Body, plated, 9);
  mesh.ball({0, 0.27f, -0.18f}, {0.195f, 0.145f, 0.17f}, Body, plated, 8);
  for (int i = 0; i < tailJoints; ++i) {
    const bool sting = i + 1 == tailJoints;
    // The segments taper from 0.1 to 0.067, then the last swells to 0.098 as the bulb of the
    // sting.
    const float radius = sting ? 0.098f : 0.1f - 0.011f * float(i);
    // At 0.13 the half length exceeds half the distance between the joints, about 0.1, so
    // neighbouring segments overlap and cover the joints as the tail bends.
    mesh.ball((tail[i] + tail[i + 1]) / 2.0f, {radius, 0.13f, radius}, Tail + i,
              {sting ? palette::gold : shell.shaded(i % 2 ? 1.1f : 0.92f)}, 7,
              math::fromTo(math::up, tail[i + 1] - tail[i]));
  }
  const int last = Tail + tailJoints - 1;
  mesh.loft(
      Loft::tube(
          {{{0, 0.91f, -0.23f}, 0.045f, last}, {{0, 0.89f, -0.11f}, 0.028f, last}, {{0, 0.8f, -0.03f}, 0.002f, last}}),
      4, 1, {darkShell});
  mesh.bothSides([&](int side) {
    addLimbs(mesh, side > 0);
    addEye(mesh);
  });
}

// Each joint hangs from the one before, so the turns add up: 2 degrees a joint make 10 at the tip.
// Negative angles uncurl the tail.
void curlTail(Posture& posture, float angle, float sway = 0) {
  for (int i = 0; i < tailJoints; ++i) posture.turn(Tail + i, {angle, 0, sway});
}

// Both arms pitch alike, but the sideways turns change sign with the side to keep the claws
// mirrored.
void raiseClaws(Posture& posture, float lift, float open) {
  for (const int side : {0, 1}) {
    const float out = side == 0 ? -1 : 1;
    posture.turn(Arm + side, {-lift, 0.3f * lift * out, 0});
    posture.turn(Pincer + side, {0, -open * out, 0});
  }
}

/// Its legs go in two sets of three, like an insect's.
void scuttle(const Moment& moment, Posture& posture) {
  const animation::Motion& motion = moment.motion;
  const float effort = smoothStep(0.03f, 0.5f, motion.pace), charge = smoothStep(2, 4, motion.pace);
  // This assigns the offset, so whatever adds to it must run afterwards.
  posture[Body].offset.y = 0.008f * wave(0.6f * moment.clock) + 0.01f * wave(2 * motion.phase) * effort;
  posture.turn(Body, {0, 3 * wave(motion.phase) * effort, 0});
  curlTail(posture, 2 * wave(0.5f * moment.clock) + 3 * charge, 3 * wave(0.37f * moment.clock));
  raiseClaws(posture, 3 + 4 * wave(0.6f * moment.clock) + 18 * charge, 26 * std::max(0.0f, wave(1.1f * moment.clock)));
  for (int leg = 0; leg < 2 * legPairs; ++leg) {
    // Legs 0, 3 and 4 get whole phases and legs 1, 2 and 5 get halves, so left, right, left step
    // against right, left, right.
    const float out = leg % 2 == 0 ? -1 : 1, phase = motion.phase + 0.5f * float(leg / 2 + leg % 2);
    // A leg is raised between phases 0.25 and 0.75, while it swings from one extreme to the other,
    // and stays down on the way back.
    posture.turn(Leg + leg, Vec3(0, 24 * wave(phase), 18 * std::max(0.0f, -wave(phase + 0.25f))) * out * effort);
  }
}

void sting(const Moment& moment, Posture& posture) {
  // The recoil fades from 0.25 to 0.4 of the clip while the thrust is already growing, so one
  // flows into the other. Both are 0 at either end, which leaves the plain scuttle there.
  const float back = swell(moment.progress, 0, 0.2f, 0.25f, 0.4f),
              thrust = swell(moment.progress, 0.25f, 0.42f, 0.55f, 1);
  posture[Body].offset += Vec3(0, 0.08f * thrust, 0.3f * thrust - 0.1f * back);
  posture.turn(Body, {14 * thrust - 12 * back, 0, 0});
  curlTail(posture, -10 * back - 12 * thrust);
  // At full thrust the root turns by 84 - 12 = 72 degrees while the other joints uncurl by 12
  // each, which throws the tail forward and stretches it.
  posture.turn(Tail, {84 * thrust, 0, 0});
  raiseClaws(posture, 35 * back + 22 * thrust, 35 * back);
}

void flinch(const Moment& moment, Posture& posture) {
  // Starting before 0 makes the blow show at once: the first frame already has about a quarter of
  // the recoil.
  const float hit = swell(moment.progress, -0.1f, 0.2f, 0.35f, 1);
  posture[Body].offset += Vec3(0, 0.1f, -0.2f) * hit;
  posture.turn(Body, Vec3(-22, 0, 9 * wave(3 * moment.progress)) * hit);
  curlTail(posture, -8 * hit);
  raiseClaws(posture, 40 * hit, 35 * hit);
}

void keelOver(const Moment& moment, Posture& posture) {
  // The twitching dies out by the end, since the last frame is held and has to be still.
  const float over = smoothStep(0, 0.6f, moment.progress), twitch = wave(3 * moment.progress) * (1 - moment.progress);
  // Half a sine wave tosses the body up by about 0.5 in mid-roll and brings it back down, to rest
  // 0.08 lower.
  posture[Body].offset.y = 0.5f * wave(over / 2) - 0.08f * over;
  posture.turn(Body, {0, 0, 180 * over});
  curlTail(posture, -24 * over);
  raiseClaws(posture, -20 * over, 30 * over);
  for (int leg = 0; leg < 2 * legPairs; ++leg)
    posture.turn(Leg + leg, {0, 20 * twitch, (leg % 2 == 0 ? 42 : -42) * over});
}

animation::Skeleton scorpionSkeleton() {
  animation::Skeleton rig;
  // Two parents are needed because each pincer hangs from its own arm. Positions are in the
  // model's space, not relative to the parent.
  const auto addPair = [&](const std::string& name, int leftParent, int rightParent, Vec3 right) {
    rig.add("left " + name, leftParent, right * Vec3(-1, 1, 1));
    rig.add("right " + name, rightParent, right);
  };
  rig.add("body", -1, {0, 0.26f, 0});
  // For the first joint the parent works out as Body, for the others as the joint before.
  for (int i = 0; i < tailJoints; ++i) rig.add(fmt::format("tail {}", i), Tail + i - 1, tail[i]);
  addPair("arm", Body, Body, shoulder);
  addPair("pincer", Arm, Arm + 1, knuckle);
  for (int pair = 0; pair < legPairs; ++pair) addPair(fmt::format("leg {}", pair), Body, Body, hipOf(pair));
  return rig;
}

animation::Controller scorpionController() {
  namespace states = scorpionStates;
  const auto action = [](const char* name, float seconds, void (*act)(const Moment&, Posture&)) {
    const auto pose = [act](const Moment& moment, Posture& posture) {
      scuttle(moment, posture);
      act(moment, posture);
    };
    return animation::Clip{name, seconds, End::Return, pose, {}, 0.08f};
  };
  animation::Controller made{.skeleton = scorpionSkeleton(), .parameters = {"walk", "run", "idle"}};
  for (const char* name : {states::idle, states::walk, states::run})
    made.clips.push_back({.name = name, .pose = scuttle});
  made.clips.push_back(action(states::attack, 0.8f, sting));
  made.clips.push_back(action(states::hurt, 0.5f, flinch));
  made.clips.push_back({states::die, 0.4f, End::Hold, keelOver});
  // One cycle of the legs covers 0.55 of travel, up to 6 cycles a second at a speed of 3.3.
  made.cadence = [](const animation::Motion& motion) { return std::min(motion.speed / 0.55f, 6.0f); };
  return made;
}

}  // namespace

animation::Animator& dressScorpion(scene::Object& object) {
  return dressFigure(object, {"scorpion", scorpionController, "scorpion", drawScorpion});
}

}  // namespace brindlemoor::art
