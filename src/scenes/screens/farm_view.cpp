/*
 * Sets up the live 3D scenes shown behind the menus: the valley, some dressed animals and a moving
 * camera. Each view first builds the valley, then its cast and camera, and ends by giving
 * `animate` a function of the seconds passed. Positions are worked out afresh from that time and
 * not added up, so the motion does not depend on the frame rate.
 */
#include "scenes/screens/farm_view.h"

#include "art/cast/animals.h"
#include "art/effects.h"
#include "art/sky.h"
#include "art/valley/valley.h"
#include "economy/store/outfit_keys.h"
#include "flow/player_data.h"
#include "platform/animation/animator.h"
#include "platform/render/environment.h"
#include "platform/scene/scene.h"
#include "scenes/water.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using art::Species;

void addValley() {
  render::environment().skybox = art::sunnySky();
  scene::Object& valley = scene::create("Valley");
  art::valley().buildScenery(valley);
  letWaterFlow(valley);
}

/// Calls `move` now and in every frame, with the seconds since the scene began.
void animate(scene::Object& object, std::function<void(float seconds)> move) {
  // The immediate call puts things in place before the first frame update.
  move(0);
  everyFrame(object, [move = std::move(move), start = time::now()] { move(float(time::now() - start)); });
}

scene::Object& standAt(std::string name, Vec3 point, float yaw) {
  scene::Object& object = scene::create(std::move(name));
  object.setPose({art::valley().onGround(point), math::euler(0, yaw, 0)});
  return object;
}

/// In the saved outfit: the shared materials may still hold the stable's last preview.
void dressAsSaved(scene::Object& horse) {
  const art::HorseLook look{savedIndex(selectedCoatKey, coatCount), hairKeys.selected(), tailKeys.selected(),
                            seatKeys.selected()};
  art::dressHorse(horse, Species::Stallion, look, art::Tack::Saddle);
}

/// Goes anticlockwise round a circle, as seen from above.
Pose poseOnCircle(Vec3 middle, float radius, float angle) {
  // The yaw is the heading turned a further 90 degrees, which lays the body along the circle: at
  // angle 70 it stands at heading -70 and faces -160.
  return {art::valley().onGround(middle + math::heading(-angle) * radius), math::euler(0, -angle - 90, 0)};
}

}  // namespace

render::Camera& addScreenCamera(float fieldOfView) {
  auto& camera = scene::create("Camera").add<render::Camera>();
  // The field of view is scaled through its tangent, as angles do not grow in step with the
  // picture. On a 4:3 screen `taller` is 1.33, so 36 degrees become about 47. Screens wider than
  // 16:9 are held at 1 and keep the given angle.
  const auto fit = [&camera, spread = std::tan(math::radians(fieldOfView / 2))] {
    const Vec2 screen = render::screenSize();
    const float taller = std::max(1.0f, screen.y / screen.x * 16 / 9);
    camera.fieldOfView = 2 * math::degrees(std::atan(spread * taller));
  };
  fit();
  // Fitting again in each frame follows a change of screen size.
  everyFrame(camera.object(), fit);
  return camera;
}

void addFamilyView() {
  addValley();
  const Vec3 spot = art::valley().onGround(art::valley().place("paddock").position + Vec3(-12, 0, 3));
  dressAsSaved(standAt("Horse", spot + Vec3(0, 0, -2.1f), 328));
  art::dressAnimal(standAt("Foal", spot + Vec3(-1.3f, 0, -0.1f), 225), Species::Foal);
  art::dressAnimal(standAt("Mare", spot + Vec3(6.5f, 0, -0.6f), 205), Species::Mare).play(art::animalStates::graze);
  art::dressAnimal(standAt("Sheep", spot + Vec3(7, 0, -7.1f), 320), Species::Sheep).play(art::animalStates::graze);

  render::Camera& camera = addScreenCamera(36);
  camera.shadowDistance = 11;
  animate(camera.object(), [&eye = camera.object(), spot](float seconds) {
    // The two sways take about 48 and 37 seconds, so together they do not visibly repeat. The
    // look-at point stays fixed, which keeps the family framed.
    eye.setPosition(spot +
                    Vec3(-7.2f + 0.3f * std::sin(seconds * 0.13f), 1.5f, 0.4f + 0.7f * std::sin(seconds * 0.17f)));
    eye.lookAt(spot + Vec3(0, 1.35f, 0.4f));
  });
}

void addValleyView() {
  addValley();
  scene::Object& eye = addScreenCamera(45).object();
  animate(eye, [&eye, bridge = art::valley().place("bridge").position](float seconds) {
    // Swings 8 degrees to either side of heading 205 at a constant 88 from the bridge, one swing
    // there and back taking about 105 seconds.
    eye.setPosition(bridge + math::heading(205 + 8 * std::sin(seconds * 0.06f)) * 88.0f + Vec3(0, 22, 0));
    eye.lookAt(bridge + Vec3(-8, 7, 0));
  });
}

void addGallopView() {
  constexpr float radius = 17, degreesPerSecond = 30, startAngle = 70;
  addValley();
  scene::Object &horse = scene::create("Horse"), &foal = scene::create("Foal");
  dressAsSaved(horse);
  art::addHoofDust(horse);
  art::dressAnimal(foal, Species::Foal);
  render::Camera& camera = addScreenCamera(38);
  camera.shadowDistance = 12;
  // This function outlives addGallopView. Capturing by reference works because `horse` and `foal`
  // are themselves references to scene objects and the numbers are compile-time constants; an
  // ordinary local would be left dangling.
  animate(horse, [&, &eye = camera.object(), middle = art::valley().place("paddock").position](float seconds) {
    const float angle = startAngle + degreesPerSecond * seconds;
    horse.setPose(poseOnCircle(middle, radius, angle));
    // The foal runs 8 degrees behind, about 2.5 along its circle, and slightly further out.
    foal.setPose(poseOnCircle(middle, radius + 0.6f, angle - 8));
    // The camera is placed from the horse's new pose, so this must follow setPose or the view
    // would lag a frame.
    eye.setPosition(horse.toWorld({6.6f, 1.4f, 3}));
    eye.lookAt(horse.toWorld({0, 0.95f, -0.6f}));
  });
}

}  // namespace brindlemoor::scenes
