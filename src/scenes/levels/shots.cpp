/*
 * Builds a cut-in from a list of shots, each a still camera that is then sent along a curved path
 * around a fixed focus. `addCutIn` finds what the shot is over and places the camera, and
 * `addOrbit` computes the path from where that camera stands. Names are resolved at once, so the
 * things must be built first.
 */
#include "scenes/levels/shots.h"

#include "world/camera/camera_path.h"
#include "world/cutscene/cutscene_manager.h"

namespace brindlemoor::scenes {
namespace {

// Four segments make five points, at shares 0, 0.25, 0.5, 0.75 and 1 of the sweep.
constexpr int pathSegments = 4;

/// Circles by `sweep` degrees from where the view stands, closing in a little.
void addOrbit(const LevelBuilder& level, render::Camera& camera, scene::Object& focus, const data::Node& shot) {
  auto& path = camera.object().add<myPath>();
  path.useMainCamera = false;
  path.selectedCamera = camera;
  path.lookAtTarget = true;
  path.target = focus;
  path.playOnAwake = true;
  path.playOnAwakeTime = shot["seconds"].within(0.5, 30).number(4);

  const float sweep = shot["sweep"].within(-180, 180).number(40);
  const float closing = shot["closing"].within(0.1, 4).number(0.75f);
  const Vec3 middle = focus.position(), arm = camera.object().position() - middle;
  const auto eyeAt = [&](float share) {
    // Angle and distance change together. With a sweep of 40 and a closing of 0.75, halfway along
    // the eye has turned by 20 degrees and stands at 0.875 of its first distance.
    Vec3 eye = middle + math::euler(0, sweep * share, 0) * arm * (1 + (closing - 1) * share);
    // Keeps the eye at least 0.8 above the ground under it, as the circle may run into a slope.
    eye.y = std::max(eye.y, level.groundHeight(eye) + 0.8f);
    return eye;
  };
  for (int i = 0; i <= pathSegments; ++i) {
    const float share = float(i) / pathSegments, third = 1.0f / pathSegments / 3;
    // Half the way between a third of a segment before and after the point, which is the handle
    // length that makes a cubic curve follow the arc evenly. At both ends this reaches slightly
    // beyond the sweep.
    const Vec3 handle = (eyeAt(share + third) - eyeAt(share - third)) / 2.0f;
    path.points.push_back({.position = eyeAt(share), .handleprev = -handle, .handlenext = handle});
  }
}

}  // namespace

// `level.spawn` must be set by now, since a shot of a place takes its default direction from it.
Cutscene_Manager& addCutIn(LevelBuilder& level, const data::Node& shots, int cutsceneType) {
  auto& cutIn = level.add(shots.key()).add<Cutscene_Manager>();
  cutIn.cutsceneType = cutsceneType;
  for (const data::Node& shot : shots.list()) {
    const data::Node over = shot["over"];
    // The name of a thing wins over a place of the same name.
    const bool isThing = over.isScalar() && level.named.contains(over.text());
    const Vec3 spot = isThing ? level.thing(over).position() : level.point(over);
    scene::Object& focus = level.add("Focus", {spot + math::up * shot["look"].within(0, 40).number(1.3f)});
    // A thing is shown from near, and from its front; a place from the side on which the player will come to it.
    render::Camera& camera =
        isThing ? level.addView(shot, focus.position(), level.thing(over).euler().y - 55, 7, 2.2f)
                : level.addView(shot, focus.position(), math::yawOf(level.spawn->position - spot) - 20, 18, 7);
    camera.object().setParent(&cutIn.object());
    // Only the first camera starts active. This relies on `Total_Cams` still being empty, so it
    // must come before the camera is added to it.
    camera.object().setActive(cutIn.Total_Cams.empty());
    addOrbit(level, camera, focus, shot);
    cutIn.Total_Cams.emplace_back(camera);
  }
  if (cutIn.Total_Cams.empty()) shots.expected("at least one shot");
  return cutIn;
}

}  // namespace brindlemoor::scenes
