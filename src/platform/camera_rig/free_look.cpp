#include "platform/camera_rig/free_look.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/touch/touch.h"

namespace brindlemoor::camera_rig {
namespace {

constexpr float lowestPitch = -2, middlePitch = 10, highestPitch = 60;
constexpr float teleportDistance = 4;
constexpr float gallopSpeed = 11;
/// How closely it keeps up, per second. The slower height irons out jumps and bumps.
constexpr float levelFollow = 12, heightFollow = 5;
constexpr float restAfterDrag = 1.2f;
constexpr float lensRadius = 0.35f, groundClearance = 0.6f;
/// Nearer than this to the target, it rises by up to that much.
constexpr float closeUp = 2.5f, riseWhenClose = 0.8f;
/// Fences and bushes pass under the line of sight; only what is this close to it pulls the camera in.
constexpr float sightRadius = 0.2f;
/// The ways round what blocks the view, and what each costs in metres of view: a side view is a little worse than
/// one from beneath the branches, a steep one worse again. It changes its way only for a clearly better view.
constexpr float risenPitch = 38, smallSwing = 15, wideSwing = 30;
/// Hemmed in under a roof, as beside the wall of a cave, it looks along the way rather than down over the target's
/// back. Once there, that is the view it keeps, and from it it swings in behind the target again.
constexpr float quarterSwing = 60, fullSwing = 90, roofedBelow = 10;
constexpr float duckCost = 0.6f, riseCost = 1.2f, swingCostPerDegree = 0.035f, betterBy = 0.3f;
/// Looking for a way round takes a dozen casts, so it looks only this often, and only while something is in the way.
constexpr float lookEvery = 0.15f;
/// Nearer than its full distance by this much, it looks for a way round.
constexpr float crampedBy = 0.3f;

/// What a lens at a place would reach into.
enum class Room { Clear, Body, Solid };

float pitchAt(float height) {
  return height < 0.5f ? math::lerp(lowestPitch, middlePitch, 2 * height)
                       : math::lerp(middlePitch, highestPitch, 2 * height - 1);
}

}  // namespace

void FreeLook::onEnable() {
  snap();
  // Switched on during a frame, it is drawn before its first late frame.
  if (target) onLateFrame();
}

void FreeLook::onLateFrame() {
  if (!target) return;
  const float seconds = time::delta();
  if (!lastTarget || glm::distance(*lastTarget, target->position()) > teleportDistance) {
    cutTo(*target);
  } else if (seconds > 0) {
    readInput(seconds);
    follow(*target, seconds);
  }
  lastTarget = target->position();

  scene::Object& eye = camera ? *camera : object();
  place(eye, seconds);
  if (const Ref<render::Camera> view = eye.get<render::Camera>()) {
    view->fieldOfView = lens.fieldOfView;
    view->farClip = lens.farClipPlane;
  }
}

void FreeLook::cutTo(const scene::Object& followed) {
  xAxis.value = math::yawOf(followed.forward());
  pivot = followed.position();
  targetSpeed = 0;
  reach = 1;
  detour = aim = {};
  snapsDetour = true;
  sinceDrag = restAfterDrag;
}

void FreeLook::readInput(float seconds) {
  const Vec2 drag =
      Vec2(touch::axis(xAxis.inputAxisName), touch::axis(yAxis.inputAxisName)) * touch::degreesPerLookUnit;
  xAxis.value += drag.x;
  yAxis.value = math::clamp01(yAxis.value - drag.y / (highestPitch - lowestPitch));
  sinceDrag = drag == Vec2{} ? sinceDrag + seconds : 0;
}

void FreeLook::follow(const scene::Object& followed, float seconds) {
  const Vec3 position = followed.position(), velocity = (position - *lastTarget) / seconds;
  // Solved for a target that moves evenly through the frame, so that the lag is the same at any frame rate.
  const Vec3 rate(levelFollow, heightFollow, levelFollow), lag = velocity / rate;
  pivot = position - lag + (pivot - *lastTarget + lag) * glm::exp(-rate * seconds);
  targetSpeed = math::lerp(targetSpeed, glm::length(math::flat(velocity)), math::approach(3, seconds));

  // It lets a target run at it without swinging round, or the stick would turn the target in circles.
  constexpr float fullSwingAngle = 55;
  const float angle = math::deltaAngle(xAxis.value, math::yawOf(followed.forward()));
  // Nor while it looks from one side past a tree: the stick goes by the view, and the target would follow it round.
  const float eagerness = math::inverseLerp(0, 0.7f * gallopSpeed, targetSpeed) *
                          math::smoothStep(165, 110, std::abs(angle)) *
                          math::smoothStep(restAfterDrag / 2, restAfterDrag, sinceDrag) *
                          (1 - math::clamp01(std::abs(detour.swing) / smallSwing));
  xAxis.value += std::clamp(angle, -fullSwingAngle, fullSwingAngle) * math::approach(swingRate * eagerness, seconds);
}

FreeLook::Sight FreeLook::sightAt(float pitch, float yaw, bool looksPastThin) const {
  const Vec3 focus = pivot + math::up * lookHeight;
  Vec3 wanted = focus - math::euler(pitch, yaw, 0) * math::forward * distance;
  // It rides up over a hill rather than closing in.
  if (const auto ground = physics::terrainHeight(wanted)) wanted.y = std::max(wanted.y, *ground + groundClearance);

  // The focus lags, and may have a corner between it and the target.
  const Vec3 anchor = *lastTarget + math::up * lookHeight;
  const float length = glm::distance(anchor, wanted), span = length + lensRadius;
  const Vec3 along = math::normalized(wanted - anchor);
  const auto wall = physics::sphereCast(anchor, sightRadius, along, span, physics::Against::Sight);
  if (!wall) return {focus, anchor, wanted, 1, 1};
  const float seen = math::clamp01((wall->distance - lensRadius) / length);
  if (!looksPastThin) return {focus, anchor, wanted, seen, seen};
  // A trunk or a post that the line passes is looked past, as long as the camera can stand clear beyond it: what is
  // narrow across the view and not deep along it, unlike a wall, a rock or a crown.
  constexpr float thinAcross = 1, thinAlong = 1.5f;
  const float beyond = span - wall->distance;
  const auto isNarrow = [&] {
    const Vec3 middle = anchor + along * (wall->distance + 0.5f), side = math::normalized(glm::cross(along, math::up));
    return !physics::isBlocked(middle + side * thinAcross, sightRadius, physics::Against::Sight) &&
           !physics::isBlocked(middle - side * thinAcross, sightRadius, physics::Against::Sight);
  };
  const auto back = physics::sphereCast(anchor + along * span, sightRadius, -along, beyond, physics::Against::Sight);
  const bool isThin = back && beyond - back->distance < thinAlong && isNarrow();
  return {focus, anchor, wanted, isThin ? 1 : seen, seen};
}

float FreeLook::pitchOf(const Detour& way) const {
  const float pitch = pitchAt(yAxis.value);
  return math::lerp(math::lerp(pitch, lowestPitch, way.duck), std::max(pitch, risenPitch), way.rise);
}

float FreeLook::hurry() const {
  // A target that stands or walks is kept clear of trunks that it would stand behind; one that gallops past them
  // would have the view swing at every tree.
  return math::smoothStep(2, 6, targetSpeed);
}

float FreeLook::room(const Sight& sight) const { return math::lerp(sight.seen, sight.free, hurry()) * distance; }

float FreeLook::merit(const Detour& way, const Sight& sight) const {
  return room(sight) - way.duck * duckCost - way.rise * riseCost - std::abs(way.swing) * swingCostPerDegree;
}

void FreeLook::chooseDetour(const Sight& current) {
  const float pitch = pitchAt(yAxis.value);
  // For a target that takes its time, only what stops the view counts.
  const bool looksPastThin = hurry() > 0;
  const auto sightOf = [&](const Detour& way) {
    return way == detour ? current : sightAt(pitchOf(way), xAxis.value + way.swing, looksPastThin);
  };
  std::vector<Detour> ways{{}};
  if (pitch > lowestPitch + 1) ways.push_back({.duck = 1});
  if (pitch < risenPitch - 1) ways.push_back({.rise = 1});
  for (float swing : {-wideSwing, -smallSwing, smallSwing, wideSwing}) {
    ways.push_back({.swing = swing});
    if (pitch > lowestPitch + 1) ways.push_back({.duck = 1, .swing = swing});
  }
  // The way it is heading for is judged afresh too, so that it leaves one that has closed.
  std::optional<float> aimed;
  Detour best;
  float bestMerit = -distance;
  const auto weigh = [&](const std::vector<Detour>& among) {
    for (const Detour& way : among) {
      const float worth = merit(way, sightOf(way));
      if (way == aim) aimed = worth;
      if (worth > bestMerit) best = way, bestMerit = worth;
    }
  };
  weigh(ways);
  // Only under a roof, and when no near way gives it half its distance, does it look further round.
  const auto isRoofed = [&] {
    return physics::sphereCast(current.anchor, sightRadius, math::up, roofedBelow, physics::Against::Sight).has_value();
  };
  if (bestMerit < distance / 2 && isRoofed()) {
    weigh({{.swing = -fullSwing}, {.swing = -quarterSwing}, {.swing = quarterSwing}, {.swing = fullSwing}});
  }
  if (!aimed) aimed = merit(aim, sightOf(aim));
  if (snapsDetour) {
    aim = best;
  } else if (bestMerit > *aimed + betterBy) {
    // It glides there, and would rather keep a clear view than close in on the way past something between.
    const Detour midway{(detour.duck + best.duck) / 2, (detour.rise + best.rise) / 2, (detour.swing + best.swing) / 2};
    const float passing = room(sightOf(midway));
    if (passing >= std::min(room(current), bestMerit) - crampedBy) aim = best;
  }
}

void FreeLook::followDetour(float seconds) {
  constexpr float pitchRate = 3, swingFollow = 5;
  detour.duck = math::moveTowards(detour.duck, aim.duck, pitchRate * seconds);
  detour.rise = math::moveTowards(detour.rise, aim.rise, pitchRate * seconds);
  detour.swing = math::lerp(detour.swing, aim.swing, math::approach(swingFollow, seconds));
  if (std::abs(detour.swing - aim.swing) < 0.05f) detour.swing = aim.swing;
  if (detour.swing == aim.swing && std::abs(aim.swing) > wideSwing) {
    xAxis.value += aim.swing;
    detour.swing = aim.swing = 0;
  }
}

namespace {

/// The line of sight is thin; the lens is not, and must not graze a corner beside it. Someone who walks through the
/// lens is no obstacle, so one test against everything tells a clear lens, and only a lens that meets something needs
/// a second to tell a body from a wall.
Room roomAt(Vec3 at, Vec3 focus) {
  const Vec3 lens = at + glm::normalize(focus - at) * lensRadius;
  if (!physics::isBlocked(lens, lensRadius, physics::Against::Everything)) return Room::Clear;
  return physics::isBlocked(lens, lensRadius, physics::Against::Sight) ? Room::Solid : Room::Body;
}

}  // namespace

Vec3 FreeLook::settle(const Sight& sight) {
  const auto roomAt = [&](Vec3 at) { return camera_rig::roomAt(at, sight.focus); };
  const auto lensAt = [&] { return math::lerp(sight.anchor, sight.eye, reach); };
  Room room = roomAt(lensAt());
  while (reach > 0 && room == Room::Solid) {
    reach = std::max(0.0f, reach - 0.1f);
    room = roomAt(lensAt());
  }
  // Pressed close, it looks down over the target's back rather than into it.
  Vec3 at = lensAt();
  const float closeness = 1 - math::clamp01(glm::distance(at, sight.anchor) / closeUp);
  if (closeness > 0) {
    const Vec3 risen = at + math::up * closeness * riseWhenClose;
    if (const Room there = roomAt(risen); there != Room::Solid) at = risen, room = there;
  }
  // Someone who walks through the lens is looked over; an enemy's body stands well above its back.
  for (int step = 0; step < 16 && room == Room::Body; ++step) {
    const Vec3 higher = at + math::up * 0.25f;
    const Room there = roomAt(higher);
    if (there == Room::Solid) break;
    at = higher, room = there;
  }
  // Under a roof or branches it cannot rise, and closes in past them instead.
  if (room == Room::Body) {
    for (float nearer = reach - 0.1f; nearer > 0; nearer -= 0.1f) {
      const Vec3 closer = math::lerp(sight.anchor, sight.eye, nearer);
      if (roomAt(closer) == Room::Clear) return closer;
    }
  }
  return at;
}

void FreeLook::place(scene::Object& eye, float seconds) {
  if (seconds > 0 && !snapsDetour) followDetour(seconds);
  Sight sight = sightAt(pitchOf(detour), xAxis.value + detour.swing);

  // A view that obstacles shorten sends it looking for a way round, and one on a way round for the way back.
  const bool isCramped = room(sight) < distance - crampedBy;
  if (isCramped || aim != Detour{}) {
    sinceLook += seconds;
    if (sinceLook >= lookEvery || snapsDetour) {
      chooseDetour(sight);
      sinceLook = 0;
    }
  } else {
    sinceLook = lookEvery;
  }
  if (std::exchange(snapsDetour, false) && detour != aim) {
    detour = aim;
    sight = sightAt(pitchOf(detour), xAxis.value + detour.swing);
  }

  reach = sight.free < reach ? sight.free : math::lerp(reach, sight.free, math::approach(3.5f, seconds));
  Vec3 at = settle(sight);
  // Pressed against the target on its way round something, it goes the rest of the way at once rather than pass
  // through the target's body.
  constexpr float wedged = 1;
  if (detour != aim && (glm::distance(at, sight.anchor) < wedged || roomAt(at, sight.focus) != Room::Clear)) {
    detour = aim;
    sight = sightAt(pitchOf(detour), xAxis.value + detour.swing);
    reach = sight.free;
    at = settle(sight);
  }
  eye.setPose({at, math::lookRotation(sight.focus - at)});
}

}  // namespace brindlemoor::camera_rig
