/*
 * Photographs people, animals and vehicles on a bare lawn. A picture starts with beginOnLawn,
 * which also tells whether it is wanted; models are then placed with stand, brought to a pose by
 * letting time run, and taken by shoot. Time runs for the whole scene at once, so a model that
 * must hold its pose has its animator switched off before the next one is posed. Strips use this
 * to show six moments of one movement side by side.
 */
#include "art/cast/people.h"

#include "art/cast/animals.h"
#include "art/cast/critters.h"
#include "art/mesh_cache.h"
#include "art/vehicles/train.h"
#include "art/vehicles/wagon.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "playtest/pictures/lawn.h"
#include "scenes/gameplay/riders.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor::playtest {
namespace {

using animation::Animator;
using art::Person;
using art::Tool;
namespace states = art::personStates;

scene::Object& stand(Vec3 position, float yaw) {
  scene::Object& object = scene::create("model");
  object.setPose({position, math::euler(0, yaw, 0)});
  return object;
}

void shoot(Studio& studio, const std::string& name, Vec3 eye, Vec3 target, float fieldOfView) {
  // Shadows reach 8 units past the target, enough for the models around it. An eye 16 units away
  // gives a shadow distance of about 24.
  studio.aim(eye, target, fieldOfView).shadowDistance = glm::distance(eye, target) + 8;
  // What hangs on a socket follows only a model that has been drawn.
  for (const auto& renderer : render::liveRenderers()) {
    if (const auto animator = renderer->get<Animator>()) animator->skinMatrices();
  }
  // One step lets whatever hangs on the sockets catch up with the matrices just computed.
  studio.step();
  studio.save(name);
}

/// Runs on the spot, as far as the picture can tell.
void travel(Studio& studio, scene::Object& object, float speed, int frames) {
  // Steps back by the whole distance first, so the model ends where it began and stays in frame.
  // At speed 2.3 over 60 frames it goes back 2.3 units and then covers them again. Speed 0 just
  // lets the frames pass.
  object.setPosition(object.position() - object.forward() * (speed * float(frames) / 60));
  for (int frame = 0; frame < frames; ++frame) {
    object.setPosition(object.position() + object.forward() * (speed / 60));
    studio.step();
  }
}

void portraits(Studio& studio) {
  for (const auto& [name, yaw] :
       {std::pair{"front", 180.0f}, {"three-quarters", 140}, {"behind", 10}, {"faces", 170}}) {
    if (!beginOnLawn(studio, name)) continue;
    // The name is a plain character pointer, so one side is made a string to compare the text and
    // not the addresses.
    const bool close = name == std::string("faces");
    float x = -1.5f;
    for (const art::Who who : {art::Who(Person::Farmer), {Person::Neighbour}, {Person::Rider, 1}, {Person::Rider, 2}}) {
      // Four people stand one unit apart from -1.5 to 1.5. For the close picture the row shrinks
      // to -0.93 to 0.93, to fit the narrower field of view.
      art::dressPerson(stand({x++ * (close ? 0.62f : 1), 0, 0}, yaw), who);
    }
    shoot(studio, name, {0, yaw < 90 ? 3.5f : 1.7f, -6}, {0, close ? 1.45f : 0.93f, 0}, close ? 13.5f : 22);
  }
}

/// A row of models, each brought by `act` to its own moment in 0..1 and frozen there.
void strip(Studio& studio, const std::string& name, float spacing, float height,
           const std::function<Animator&(scene::Object&, float moment)>& act) {
  if (!beginOnLawn(studio, name)) return;
  // Moments run from 0 to 5/6 and never reach 1. Each model is frozen as soon as `act` returns,
  // because the calls for the models after it run the same scene onwards. With spacing 1.3 the row
  // spans -3.38 to 3.12.
  for (int i = 0; i < 6; ++i) act(stand({spacing * (float(i) - 2.6f), 0, 0}, 120), float(i) / 6).setEnabled(false);
  // The eye moves back in step with the spacing, so rows of small and large models fill about the
  // same width.
  shoot(studio, name, Vec3(0, 2, -8) * spacing, {0, height, 0}, 25);
}

/// As they are from afar, but seen from close by.
void simplerBodies(Studio& studio) {
  if (!beginOnLawn(studio, "simpler")) return;
  for (int i = 0; i < 6; ++i) {
    auto& renderer = *art::dressPerson(stand({0.8f * float(i) - 2, 0, 0}, i < 3 ? 160 : 0), Person(i % 3))
                          .get<art::Deferred<render::SkinnedMeshRenderer>>();
    // Takes the deferred preparation out of the renderer and runs it at once. The detail meshes
    // have to exist before the next line reads the first of them, and with `prepare` cleared it
    // can't run again later and undo the swap.
    std::exchange(renderer.prepare, nullptr)(renderer);
    renderer.mesh = renderer.details[0].mesh;
  }
  shoot(studio, "simpler", {0, 3, -16}, {0, 0.9f, 0}, 10);
}

// `seconds` replaces the clip's own length when above 0; otherwise the length is read from the
// clip once it plays.
void actions(Studio& studio) {
  struct Act {
    const char* state;
    std::optional<Tool> tool{};
    float seconds = 0;
  };
  for (const Act& act : {Act{states::jump},
                         {states::pick},
                         {states::pickUp},
                         {states::wave},
                         {states::talk, {}, 4},
                         {states::listen},
                         {states::eat},
                         {states::drink},
                         {states::pet},
                         {states::finishHammering, Tool::Hammer},
                         {states::water, Tool::WateringCan},
                         {"hammer", Tool::Hammer, 0.6f},
                         {"axe", Tool::Axe},
                         {"Clean", Tool::LeafBlower, 2},
                         {"holdwalk", Tool::Basket}}) {
    strip(studio, fmt::format("action-{}", act.state), 1.3f, 0.9f,
          [&](scene::Object& object, float moment) -> Animator& {
            Animator& animator = art::dressPerson(object, Person::Farmer);
            if (act.tool) art::addTool(object, *act.tool);
            // Not all of these states have a parameter of the same name, so it is looked up before
            // it is set.
            if (animator.hasParameter(act.state)) animator.setBool(act.state, true);
            animator.play(act.state);
            // The added 0.1 moves the first model off the clip's opening pose. For talking, with
            // its 4 seconds, the six models stop between 0.4 and about 3.7 seconds.
            studio.run((moment + 0.1f) * (act.seconds > 0 ? act.seconds : animator.currentClip().seconds));
            return animator;
          });
  }
  for (const auto& [name, speed] : {std::pair{"gait-walk", 2.3f}, {"gait-run", 7}}) {
    strip(studio, name, 1.3f, 0.9f, [&](scene::Object& object, float moment) -> Animator& {
      Animator& animator = art::dressPerson(object, Person::Farmer);
      // The first 60 frames let the gait settle; the rest spread the models over the stride. The
      // last walker gets 60 + 32 frames, the last runner 60 + 22.
      travel(studio, object, speed, 60 + int(moment * (speed < 3 ? 39 : 27)));
      return animator;
    });
  }
}

void critters(Studio& studio) {
  if (beginOnLawn(studio, "critters")) {
    art::dressScorpion(stand({-0.7f, 0, 0}, 160));
    travel(studio, art::dressChicken(stand({0.5f, 0, 0}, 170)).object(), 4, 62);
    art::dressChicken(stand({1.3f, 0, 0}, 220), art::Plumage::Brown);
    shoot(studio, "critters", {0, 2, -4}, {0.1f, 0.4f, 0}, 26);
  }
  strip(studio, "chickens", 0.7f, 0.3f, [&](scene::Object& object, float moment) -> Animator& {
    // Multiplying by 6.1 instead of 6 keeps rounding from dropping a model to the number below:
    // 5/6 gives 5.08, which is safely 5. The remainder keeps the number within the plumages there
    // are.
    Animator& animator = art::dressChicken(object, art::Plumage(int(moment * 6.1f) % art::plumageCount));
    // The first three chickens stand, the fourth walks at speed 1 and the last two run at 4.
    travel(studio, object, moment < 0.4f ? 0 : moment < 0.6f ? 1 : 4, 40 + int(moment * 100));
    return animator;
  });
  for (const char* state : {art::scorpionStates::attack, art::scorpionStates::die}) {
    strip(studio, fmt::format("scorpion-{}", state), 1.5f, 0.4f, [&](scene::Object& object, float moment) -> Animator& {
      Animator& animator = art::dressScorpion(object);
      animator.play(state);
      studio.run(moment * animator.currentClip().seconds);
      return animator;
    });
  }
}

void riders(Studio& studio) {
  if (!beginOnLawn(studio, "riders")) return;
  for (int i = 0; i < 3; ++i) {
    scene::Object& horse = stand({2.9f * float(i - 1), 0, 0}, i == 0 ? 135 : 105);
    Animator& gait = art::dressHorse(horse, art::Species::Stallion, art::racerLook(i), art::Tack::Reins);
    scene::Object& rider = scenes::addRider(horse, {i == 0 ? Person::Farmer : Person::Rider, i});
    // The third rider waves, so his hands are released from the IK before the clip is played.
    if (i == 2) {
      rider.get<RiderIKAdjust>()->DisableHandIK();
      rider.get<Animator>()->play(states::wave);
    }
    travel(studio, horse, i == 1 ? 12 : 0, 80);
    // Horses placed earlier must not change pose while later ones travel. The galloping rider is
    // frozen too, to stay matched to his horse's stride.
    gait.setEnabled(false);
    if (i == 1) rider.get<Animator>()->setEnabled(false);
  }
  shoot(studio, "riders", {0, 2.6f, -10}, {0.2f, 1.3f, 0}, 29);
}

void vehicles(Studio& studio) {
  for (const auto& [name, kind] : {std::pair{"wagon", art::Wagon::Farm}, {"cart", art::Wagon::Racing}}) {
    if (!beginOnLawn(studio, name)) continue;
    scene::Object& wagon = stand({-1.6f, 0, 0.6f}, 112);
    art::dressWagon(wagon, kind, 1);
    if (kind == art::Wagon::Farm) art::addLoad(wagon, art::Load::Hay);
    scenes::addDriver(wagon, {kind == art::Wagon::Farm ? Person::Farmer : Person::Rider, 1});
    // The horse is a child of the wagon, set forward by the length of the shafts, so it takes the
    // wagon's place and turn.
    scene::Object& horse = wagon.addChild("horse", math::forward * art::shaftLength);
    art::dressHorse(horse, art::Species::Stallion, art::racerLook(0), art::Tack::Bridle);
    art::addHarness(horse);
    shoot(studio, name, {0, 3, -8}, {0, 1.1f, 0}, 28);
  }
  if (beginOnLawn(studio, "loads")) {
    for (int i = 0; i < 6; ++i) {
      // Two rows of three: the remainder picks the column and the whole division picks the row.
      // Load 5 stands at x 3.4, z 4.5.
      scene::Object& wagon = stand({3.4f * float(i % 3 - 1), 0, 4.5f * float(i / 3)}, 25);
      art::dressWagon(wagon);
      art::addLoad(wagon, art::Load(i));
    }
    shoot(studio, "loads", {0, 7, -11}, {0, 0.8f, 2}, 27);
  }
  if (beginOnLawn(studio, "train")) {
    scene::Object& train = stand({4, 0, 0}, 125);
    art::dressTrain(train);
    shoot(studio, "train", {0, 4, -17}, {-1, 2.6f, 0}, 36);
  }
}

const PictureTopic topic("people", [](Studio& studio) {
  // The six functions start their own lawns, so none relies on what another left in the scene.
  for (const auto take : {portraits, simplerBodies, actions, critters, riders, vehicles}) take(studio);
});

}  // namespace
}  // namespace brindlemoor::playtest
