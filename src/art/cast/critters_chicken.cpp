/*
 * Makes the chicken: its mesh, its skeleton and one function that computes every movement from the
 * clock, the pace and the stride's phase. `dressChicken` hands these to `dressFigure`, which puts
 * them on the object. `pose` weighs three moods against each other: `effort` for walking, `panic`
 * for running and `feeding` for standing still.
 */
#include <fmt/format.h>

#include "art/cast/critters.h"
#include "art/cast/curves.h"
#include "art/cast/figure.h"
#include "art/palette.h"

namespace brindlemoor::art {
namespace {

using math::smoothStep;

// The numbers index `skeleton.bones` and the posture, so the order must match the list in
// `chickenController`. Each right limb directly follows its left one, as `pose` adds the side to
// the left bone.
enum Bone { Root, Body, Head, LeftWing, RightWing, LeftLeg, RightLeg };

void addHead(SkinBuilder& mesh) {
  mesh.loft(Loft::tube({{{0, 0.525f, 0.2f}, 0.032f, Head}, {{0, 0.51f, 0.285f}, 0.002f, Head}}), 4, 1, {palette::gold});
  mesh.ball({0, 0.47f, 0.212f}, {0.018f, 0.036f, 0.02f}, Head, {palette::red}, 5);
  for (const Vec3& lobe : {Vec3(0, 0.6f, 0.18f), Vec3(0, 0.62f, 0.14f), Vec3(0, 0.605f, 0.098f)}) {
    mesh.ball(lobe, {0.015f, 0.042f, 0.028f}, Head, {palette::red}, 5);
  }
  if (!isNear(mesh)) return;
  mesh.bothSides([&](int) {
    // Has the centre and radius of the head's ball in `drawChicken`, so that the eyes lie on its
    // surface. Change both together.
    const Dome cheek{{0, 0.525f, 0.142f}, Vec3(0.079f), Head, math::euler(-14, 58, 0)};
    cheek.addSpot(mesh, {}, Vec2(0.023f), 0.002f, palette::white);
    // Slightly higher than the white, 0.003 against 0.002, so the pupil is not hidden by it.
    cheek.addSpot(mesh, {-0.003f, 0}, Vec2(0.015f), 0.003f, palette::ink);
  });
}

void drawChicken(SkinBuilder& mesh, Plumage plumage) {
  // Coat and quill colours in the order of `Plumage`, whose value is the index.
  constexpr std::array<std::array<std::uint32_t, 2>, plumageCount> plumages{
      {{0xfaf8f2, 0xe6dcc8}, {0xb9622f, 0x7f3d20}, {0xeebb5e, 0xcf8a38}, {0x4a4852, 0x2f4a4c}}};
  const Color coat = Color::hex(plumages[int(plumage)][0]), quills = Color::hex(plumages[int(plumage)][1]);
  mesh.ball({0, 0.29f, -0.01f}, {0.15f, 0.15f, 0.2f}, Body, {coat}, 9);
  // The middle ring follows both the body and the head, which spreads the bend along the neck when
  // she pecks.
  mesh.loft(Loft::tube({{{0, 0.3f, 0.07f}, 0.125f, Body},
                        {{0, 0.42f, 0.125f}, 0.085f, Skin(Body).blended(Head, 0.6f)},
                        {{0, 0.525f, 0.142f}, 0.068f, Head}}),
            7, 1, {coat});
  mesh.ball({0, 0.525f, 0.142f}, Vec3(0.079f), Head, {coat}, 8);
  // Blends body, neck and head only; the beak, comb and feathers are added later and stay
  // distinct.
  mesh.smoothJoins(0.04f);
  addHead(mesh);
  // Three tail feathers. The outer two sit 0.02 lower and lean 20 degrees to either side.
  for (const float fan : {-1.0f, 0.0f, 1.0f}) {
    mesh.ball({0.04f * fan, 0.42f - 0.02f * fan * fan, -0.2f}, {0.035f, 0.125f, 0.065f}, Body,
              {fan == 0 ? quills : coat}, 5, math::euler(-32, 0, -20 * fan));
  }
  // Positions are written with positive x for both sides; only the choice of bone depends on
  // `side`.
  mesh.bothSides([&](int side) {
    const int leg = side > 0 ? RightLeg : LeftLeg;
    mesh.ball({0.14f, 0.29f, -0.03f}, {0.03f, 0.095f, 0.145f}, side > 0 ? RightWing : LeftWing, {quills}, 6,
              math::euler(8, 6, 0));
    mesh.loft(Loft::tube({{{0.06f, 0.18f, 0}, 0.018f, leg}, {{0.06f, 0.01f, 0}, 0.012f, leg}}), 4, 1,
              {palette::orange});
    for (const float toe : {-38.0f, 0.0f, 38.0f}) {
      const Vec3 heel{0.06f, 0.012f, -0.005f};
      if (isNear(mesh))
        mesh.loft(Loft::tube({{heel, 0.016f, leg}, {heel + math::heading(toe) * 0.09f, 0.004f, leg}}, math::up), 3, 1,
                  {palette::orange});
    }
  });
}

void pose(const animation::Moment& moment, animation::Posture& posture) {
  const animation::Motion& motion = moment.motion;
  // Walking movements start at a pace of 0.03 and are full at 0.3; flapping starts at 1.8 and is
  // full at 3.
  const float effort = smoothStep(0.03f, 0.3f, motion.pace), panic = smoothStep(1.8f, 3, motion.pace);
  // Starts over every 4.3 of the clock and fades out as she begins to walk.
  const float feeding = swell(std::fmod(moment.clock, 4.3f), 0.6f, 1, 2.8f, 3.2f) * (1 - effort);
  const float peck = std::max(0.0f, wave(2.6f * moment.clock)) * feeding;
  // Scaling by 4 before clamping makes the head turn quickly and then hold, instead of swaying.
  // She does not look round while feeding or walking.
  const float glance = std::clamp(4 * wave(0.45f * moment.clock), -1.0f, 1.0f) * (1 - effort) * (1 - feeding);
  // The absolute value keeps the hops above the ground.
  posture[Root].offset.y = 0.09f * panic * std::abs(wave(1.5f * moment.clock));
  posture.turn(Body, {42 * feeding + 10 * peck + 16 * panic, 0, 6 * wave(motion.phase) * effort});
  posture.turn(Head, {38 * feeding + 24 * peck - 12 * panic, 32 * glance, 0});
  // Twice the phase gives two nods per stride, one for each leg.
  posture[Head].offset.z = 0.03f * wave(2 * motion.phase) * effort * (1 - panic);
  for (const int side : {0, 1}) {
    // The legs are half a stride apart, and `out` mirrors the wings.
    const float out = side == 0 ? -1 : 1, phase = motion.phase + 0.5f * float(side);
    // At full panic the wings beat about a raised angle of 85 degrees, by up to 45 either way.
    // Without panic the turn is zero and they stay folded.
    posture.turn(LeftWing + side, Vec3(0, 0, out * (85 + 45 * wave(6 * moment.clock)) * panic));
    posture.turn(LeftWing + side, Vec3(-55 * panic, 0, 0));
    posture[LeftWing + side].scale = Vec3(1 + 0.35f * panic);
    posture.turn(LeftLeg + side, {(32 + 20 * panic) * wave(phase) * effort, 0, 0});
    // The foot lifts in one part of the stride, a quarter cycle off the swing. Clamping at zero
    // keeps it on the ground for the rest.
    posture[LeftLeg + side].offset.y = 0.035f * std::max(0.0f, -wave(phase + 0.25f)) * effort;
  }
}

animation::Controller chickenController() {
  animation::Controller made{.parameters = {"walk", "run", "idle"}};
  made.skeleton.bones = {{"root", -1, {}},
                         {"body", Root, {0, 0.22f, 0}},
                         {"head", Body, {0, 0.37f, 0.11f}},
                         {"left wing", Body, {-0.12f, 0.36f, 0.05f}},
                         {"right wing", Body, {0.12f, 0.36f, 0.05f}},
                         {"left leg", Root, {-0.06f, 0.19f, 0}},
                         {"right leg", Root, {0.06f, 0.19f, 0}}};
  // Every state name plays the same pose function, which reads the gait from the motion itself.
  for (const char* name : {"Move", "idle", "walk", "run"}) made.clips.push_back({.name = name, .pose = pose});
  // Proportional to speed, so the steps match the ground covered: 0.8 gives 2. From a speed of 2
  // it stays at 5.
  made.cadence = [](const animation::Motion& motion) { return std::min(motion.speed / 0.4f, 5.0f); };
  return made;
}

}  // namespace

// The plumage number is in the mesh's name because each plumage is drawn in other colours: golden
// is "chicken 2". The controller has one name for all of them.
animation::Animator& dressChicken(scene::Object& object, Plumage plumage) {
  return dressFigure(object, {.controllerName = "chicken",
                              .controller = chickenController,
                              .meshName = fmt::format("chicken {}", int(plumage)),
                              .draw = [plumage](SkinBuilder& mesh) { drawChicken(mesh, plumage); },
                              .simplerFrom = 8});
}

}  // namespace brindlemoor::art
