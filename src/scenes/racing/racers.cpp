/*
 * Places the horses of a race with their riders or wagons, and turns one of them into the player's
 * mount. addRacer builds the looks, where the number picks the horse's name and coat, the rider
 * and the wagon. giveToPlayer comes afterwards and adds legs, gaits, hoofbeats and the jump to the
 * horse that addRacer returned.
 */
#include "scenes/racing/racers.h"

#include "art/mesh_cache.h"
#include "art/vehicles/wagon.h"
#include "platform/animal/wagon.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderer.h"
#include "scenes/gameplay/riders.h"
#include "scenes/wiring.h"
#include "world/player/animal_tuning.h"

namespace brindlemoor::scenes {
namespace {

// Racer numbers run from 0 to 7; `at` throws for a higher one, so a larger field needs more names.
constexpr std::array names{"Brindle", "Thunder", "Biscuit", "Comet", "Maple", "Pepper", "Dancer", "Clover"};

/// A whole field is in view at once, so an opponent never shows its finest model.
void simplify(scene::Object& horse) {
  // Call this after dressHorse, which brings the deferred renderer. The old `prepare` is copied
  // into the new one and runs first, because the meshes picked below exist only once it has filled
  // `details`.
  auto& prepare = horse.get<art::Deferred<render::SkinnedMeshRenderer>>()->prepare;
  prepare = [makeMeshes = prepare](render::SkinnedMeshRenderer& renderer) {
    makeMeshes(renderer);
    renderer.mesh = renderer.details.front().mesh;
    renderer.details = {{14, renderer.details.back().mesh}};
  };
}

scene::Object& addHorse(scene::Object& parent, const Pose& pose, int number, art::Tack tack) {
  scene::Object& horse = parent.addChild(names.at(number), pose.position, pose.rotation);
  // Added before the horse is dressed, so that it stays the first child.
  addHiddenChild(horse, "FinishCamera");
  constexpr art::Species stallion = art::Species::Stallion;
  if (number == 0) {
    art::dressPlayerHorse(horse, stallion, tack);
  } else {
    art::HorseLook look = art::racerLook(number);
    look.coarse = true;
    art::dressHorse(horse, stallion, look, tack);
    simplify(horse);
  }
  return horse;
}

}  // namespace

Racer addRacer(scene::Object& parent, const Pose& pose, Turnout turnout, int number) {
  const art::Who who(art::Person::Rider, number);
  if (turnout == Turnout::Saddle) {
    scene::Object& horse = addHorse(parent, pose, number, art::Tack::Reins);
    return {horse, horse, addRider(horse, who)};
  }
  scene::Object& team = parent.addChild("Team");
  scene::Object& shafts = team.addChild("PullingHorses");
  shafts.add<animal::PullingHorses>();
  scene::Object& horse = addHorse(shafts, pose, number, art::Tack::Bridle);
  art::addHarness(horse);
  // The wagon is placed one shaft length behind the horse, in world space, because it is a child
  // of the team and not of the horse.
  scene::Object& wagon = team.addChild("Wagon", horse.toWorld(-math::forward * art::shaftLength), pose.rotation);
  art::dressPulledWagon(wagon, art::Wagon::Racing, number);
  return {team, horse, addDriver(wagon, who)};
}

animal::Animal& giveToPlayer(const Racer& racer, float canter, float sprint, Vec2 leap) {
  scene::Object& horse = racer.horse.setTag(tags::animal);
  animal::Animal& legs = addLegs(horse, art::Species::Stallion);
  // Speeds are stored in strides per second: with a stride of 2 metres, a canter of 8 metres per
  // second becomes 4. The first entry, index 0, keeps its usual value.
  legs.speedSets.front().speeds[1].vertical = canter / legs.stride;
  legs.speedSets.front().speeds[2].vertical = sprint / legs.stride;
  // The ground is level, and a step up at the top of a jump would get it over the rails.
  horse.get<physics::CharacterController>()->stepOffset = 0.05f;
  addHoofbeats(horse);

  auto& jump = horse.add<longjumpcontrols>();
  jump.jumpState = horse.add<animal::JumpState>();
  jump.newForward = leap.x;
  jump.newHeight = leap.y;
  return legs;
}

}  // namespace brindlemoor::scenes
