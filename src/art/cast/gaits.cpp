#include "art/cast/curves.h"
#include "art/cast/hide.h"
#include "art/cast/stance.h"
#include "platform/physics/queries.h"
#include "platform/scene/object.h"

namespace brindlemoor::art {
namespace {

using animation::Moment;
using animation::Motion;
using math::smoothStep;

/// For the stallion; a smaller animal moves alike at a speed that goes with the root of its size.
struct Gait {
  Vec4 landings;  ///< In the order of `Foot`.
  float sweep;    ///< The furthest that a planted foot travels under the body.
  float lift;     ///< Of a foot in the air.
  float crouch;
  float bounce, nod;  ///< Twice a stride.
  float bound, rock;  ///< Once a stride.
  float neck;
  float tail;
};

constexpr Gait walk{{0.25f, 0.75f, 0, 0.5f}, 1.0f, 0.13f, 0.035f, 0.012f, 3, 0, 0, 9, 5};
constexpr Gait trot{{0.5f, 1, 0, 0.5f}, 1.0f, 0.3f, 0.03f, 0.035f, 1.2f, 0, 0, 4, 22};
constexpr Gait canter{{0.3f, 0.56f, 0, 0.27f}, 1.08f, 0.37f, 0.04f, 0, 0, 0.06f, 5.5f, 13, 33};
constexpr Gait gallop{{0.34f, 0.48f, 0, 0.12f}, 1.15f, 0.44f, 0.07f, 0, 0, 0.055f, 4.5f, 23, 46};

Gait blended(const Gait& from, const Gait& to, float share) {
  Gait gait{glm::mix(from.landings, to.landings, share)};
  for (float Gait::*field : {&Gait::sweep, &Gait::lift, &Gait::crouch, &Gait::bounce, &Gait::nod, &Gait::bound,
                             &Gait::rock, &Gait::neck, &Gait::tail}) {
    gait.*field = math::lerp(from.*field, to.*field, share);
  }
  return gait;
}

Gait gaitFor(float size, const Motion& motion) {
  const float pace = motion.pace / std::sqrt(size);
  if (pace < 4.5f) return blended(walk, trot, smoothStep(2.2f, 3.3f, pace));
  if (pace < 7.5f) return blended(trot, canter, smoothStep(4.7f, 6.3f, pace));
  return blended(canter, gallop, smoothStep(8, 10.5f, pace));
}

/// The speed of the feet over the ground, as a stallion would feel it. Turning on the spot takes steps too.
float footSpeed(float size, const Motion& motion) {
  return std::max(motion.speed, 0.5f * size * std::abs(math::radians(motion.turnRate))) / std::sqrt(size);
}

/// Where a foot that is planted at `rest` in the middle of its stance lies, `seconds` from then.
Vec3 plantedAt(Vec3 rest, const Motion& motion, float seconds) {
  const float turned = motion.turnRate * seconds;
  const Vec3 travelled = math::euler(0, turned / 2, 0) * math::flat(motion.velocity) * seconds;
  return math::euler(0, -turned, 0) * (rest - travelled);
}

Stance::Step stepOf(const Anatomy& anatomy, int foot, const Gait& gait, const Motion& motion, float effort) {
  const float size = anatomy.size();
  // It stands with its feet a little apart. On the move they fall nearer the middle line and further under the body.
  Vec3 rest = anatomy.toe(foot);
  rest.z += (isFore(foot) ? 0.045f : -0.1f) * float(sideOf(foot)) * size * (1 - effort);
  if (motion.cadence <= 0) return {rest};
  rest += Vec3(-0.2f * rest.x, 0, (isFore(foot) ? -0.02f : 0.12f) * size) * effort;

  const float duty = std::min(0.62f, gait.sweep * size * motion.cadence / std::max(motion.speed, 0.01f));
  const float halfStance = 0.5f * duty / motion.cadence, phase = glm::fract(motion.phase - gait.landings[foot]);
  const float heelOff = 42 * effort;
  if (phase < duty) {
    const float done = phase / duty;
    return {plantedAt(rest, motion, (2 * done - 1) * halfStance), heelOff * smoothStep(0.6f, 1.08f, done)};
  }

  // The foot follows through behind, folds, and reaches out ahead before it comes down.
  const float t = (phase - duty) / (1 - duty), arc = std::sin(math::pi * t);
  const Vec3 from = plantedAt(rest, motion, halfStance), to = plantedAt(rest, motion, -halfStance);
  const float overshoot = std::min((1 - duty) / duty, 2.2f) * t * (1 - t) * (2 * t - 1);
  Vec3 toe = from + (to - from) * (smoothStep(0, 1, t) + overshoot);
  toe.y = gait.lift * size * effort * std::pow(std::max(arc, 0.0f), 0.8f) * (isFore(foot) ? 1 : 0.75f);
  const float curl = (30 + 170 * gait.lift) * effort * arc * smoothStep(1, 0.35f, t) * (isFore(foot) ? 1 : 0.7f);
  return {toe, 0.93f * heelOff * smoothStep(0.8f, 0.1f, t) + curl, 1 - smoothStep(0, 0.7f, arc) * effort};
}

void addStride(Stance& stance, const Gait& gait, const Motion& motion, float effort) {
  const float phase = motion.phase, lean = std::clamp(0.014f * motion.turnRate * motion.pace, -13.0f, 13.0f);
  const float rocking = gait.rock * wave(phase - 0.3f), flying = gait.tail / gallop.tail * effort;
  stance.shift.y = effort * (gait.bound * wave(phase - 0.6f) - gait.bounce * wave(2 * phase - 0.1f) - gait.crouch);
  stance.shift.x = std::sin(math::radians(lean));
  stance.shift.y -= 1.5f * (1 - std::cos(math::radians(lean)));
  stance.tilt = {rocking, 0, 0.5f * gait.nod * effort * wave(phase) - lean};
  stance.arch = 1.2f * gait.rock * wave(phase - 0.62f);
  stance.bend = std::clamp(0.06f * motion.turnRate, -7.0f, 7.0f);
  stance.neck = {effort * (gait.neck + gait.nod * wave(2 * phase - 0.5f)) + 0.9f * gait.rock * wave(phase - 0.36f),
                 3 * stance.bend};
  stance.head.x = -0.75f * effort * gait.neck - rocking;
  stance.earsBack = Vec2(0.8f * gait.neck * flying);
  for (int i = 0; i < 2; ++i) stance.mane[i] = flying * (0.55f + 0.45f * wave(phase + 0.3f * float(i)));
  for (int i = 0; i < bone::tailCount; ++i) {
    const float late = phase - 0.16f * float(i);
    const float ripple = 1.7f * gait.rock * wave(late - 0.8f) + 110 * gait.bounce * wave(2 * late);
    stance.tail[i] =
        Vec2(gait.tail * std::array{0.45f, 0.62f, 0.22f, 0.05f}[i] + ripple, 6 * wave(late) + stance.bend) * effort;
  }
}

/// Breathing, blinking and looking about, with now and then a flick of an ear or of the tail.
void addLife(Stance& stance, float clock, float calm) {
  const auto whim = [clock](float rate, float which) { return noise({clock * rate, which, 0}); };
  const float glance = smoothStep(0.55f, 0.8f, whim(0.3f, 1)) - smoothStep(0.45f, 0.2f, whim(0.3f, 1));
  stance.breath = wave(clock / 3.4f);
  stance.eyesShut = smoothStep(0.11f, 0.03f, std::abs(std::fmod(clock, 4.3f) - 3));
  stance.shift += Vec3(0.012f * wave(clock / 7), 0.003f * stance.breath - 0.004f, 0) * calm;
  stance.neck += Vec2(12 * (whim(0.25f, 2) - 0.4f) + 0.6f * stance.breath, 18 * glance) * calm;
  stance.head += Vec3(8 * (whim(0.4f, 3) - 0.6f), 12 * glance, -3 * glance) * calm;
  for (int ear = 0; ear < 2; ++ear) stance.earsBack[ear] += 35 * smoothStep(0.7f, 0.82f, whim(0.9f, 4.0f + float(ear)));
  const float swish = 2.5f + 11 * smoothStep(0.5f, 0.8f, whim(0.35f, 6));
  for (int i = 0; i < bone::tailCount; ++i) stance.tail[i].y += calm * swish * wave(0.6f * clock - 0.13f * float(i));
}

/// Puts the feet on the ground's slope, and pitches the body to match.
void addSlope(Stance& stance, const Anatomy& anatomy, const scene::Object& object) {
  const auto heightAt = [&](Vec3 point) {
    const Vec3 world = object.toWorld(point);
    return object.toLocal({world.x, physics::groundHeight(world), world.z}).y;
  };
  const float reach = anatomy.fore.foot.x, middle = heightAt({}), grounded = smoothStep(0.45f, 0.2f, std::abs(middle));
  if (grounded <= 0) return;
  const auto slopeAlong = [&](Vec3 axis) {
    // At a ledge the two ends disagree, and the gentler one is the ground it stands on.
    const float ahead = (heightAt(axis * reach) - middle) / reach, behind = (middle - heightAt(-axis * reach)) / reach;
    const float gentler = std::abs(ahead) < std::abs(behind) ? ahead : behind;
    return grounded * std::clamp(math::lerp((ahead + behind) / 2, gentler, 3 * std::abs(ahead - behind)), -0.6f, 0.6f);
  };
  const Vec3 slope{slopeAlong(math::right), 0, slopeAlong(math::forward)};
  const float pitch = -math::degrees(std::atan(slope.z));
  for (Stance::Step& step : stance.feet) {
    step.toe.y += glm::dot(step.toe, slope);
    step.pitch += pitch;
  }
  stance.tilt.x += 0.9f * pitch;
  stance.neck.x -= 0.5f * pitch;
  stance.shift.y -= 0.12f * std::abs(slope.x);
}

}  // namespace

float gaitCadence(float size, const Motion& motion) {
  const float speed = footSpeed(size, motion);
  if (speed < 0.02f) return 0;
  return (0.6f + 0.36f * std::pow(speed, 0.62f)) / std::sqrt(size);
}

Vec4 gaitLandings(float size, const Motion& motion) {
  return footSpeed(size, motion) < 0.3f ? Vec4(-1) : gaitFor(size, motion).landings;
}

Stance gaitStance(const Anatomy& anatomy, const Moment& moment) {
  const Gait gait = gaitFor(anatomy.size(), moment.motion);
  const float effort = smoothStep(0.02f, 0.7f, footSpeed(anatomy.size(), moment.motion));
  Stance stance;
  for (int foot = 0; foot < 4; ++foot) stance.feet[foot] = stepOf(anatomy, foot, gait, moment.motion, effort);
  addStride(stance, gait, moment.motion, effort);
  addLife(stance, moment.clock, 1 - effort);
  addSlope(stance, anatomy, *moment.object);
  return stance;
}

}  // namespace brindlemoor::art
