// An animal that wanders until it is stopped, and follows whoever feeds it.

#include "art/effects.h"
#include "art/props/props.h"
#include "scenes/tasks/farm.h"
#include "world/movers/guide.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/farm_scenes.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

constexpr float mealSeconds = 4, followingSpeed = 8.5f;

/// Has the stray keep behind the player's animal while the new, hidden child is shown.
scene::Object& addFollowing(scene::Object& stray, scene::Object& leader, float gap) {
  scene::Object& following = addHiddenChild(stray, "Following");
  navigation::Agent& agent = *stray.get<navigation::Agent>();
  whenShown(following, [&stray, &agent, gap] {
    // The patrol steers the same agent, so it has to let go before the destination is set from the
    // leader's place.
    stray.get<Patrol>()->setEnabled(false);
    // The animal may have been halted before it was fed, and an agent left stopped would ignore
    // the new destinations.
    agent.isStopped = false;
    agent.autoBraking = true;
    agent.speed = followingSpeed;
    agent.stoppingDistance = gap;
  });
  // The leader moves, so the destination is renewed each frame; `gap` keeps the stray from walking
  // right up to it.
  everyFrame(following, [&agent, &leader] { agent.setDestination(leader.position()); });
  return following;
}

}  // namespace

// Builds the animal with its patrol, then the hidden parts that take over in turn: the chase with
// its marker, the feeding point, and the following. The step returned begins at `chase`, but its
// link to the next step is that of the meal, since the feeding is what ends it.
Step tasks::stray(LevelBuilder& level, const data::Node& entry) {
  const art::Species species = speciesOf(entry["is"]);
  scene::Object& stray = level.add(entry["is"].text(), level.pose(entry));
  // Registered under its species, so that entries further on can refer to it. A second animal
  // entered under the same word takes the name over.
  level.named[entry["is"].text()] = stray;
  art::dressAnimal(stray, species);
  auto& agent = stray.add<navigation::Agent>();
  agent.speed = entry["speed"].within(0.5, 6).number(2.5f);
  agent.angularSpeed = 300;
  auto& patrol = stray.add<Patrol>();
  for (const data::Node& spot : entry["round"].required().list()) {
    patrol.points.emplace_back(level.add("Waypoint", {level.point(spot)}));
  }
  // Both the zone and `stop` begin switched off, so the animal can't be halted from the moment the
  // level loads.
  LevelBuilder::addZone(stray, 6).setEnabled(false);
  auto& halt = stray.add<stop>();
  halt.setEnabled(false);

  scene::Object& chase = addHiddenChild(stray, "Chase");
  chase.add<onscript>().obj = stray;
  level.addMarker(chase, species == art::Species::Sheep ? "🐑" : "🐐");

  // It may be stopped anywhere, so the point at which it is fed goes along with it.
  Camera_chkpoint& meal = addChore(level, entry, "🌿", "Feed", mealSeconds);
  scene::Object& point = meal.object();
  point.setParent(&stray);
  // Ties the halt to the feeding point, which is hidden until then; showing it ends the chase
  // through the handler below.
  halt.PutGrass = point;
  whenShown(point, [&chase, &driver = level.driver, species] {
    chase.setActive(false);
    driver.playSound(art::sound(species == art::Species::Sheep ? art::Sound::Sheep : art::Sound::Goat));
  });

  // Laid ahead of the animal's middle in proportion to its length: for a length of 1.5 it lies 0.9
  // in front.
  scene::Object& grass = theme::hidden(stray.addChild("Grass", math::forward * art::sizeOf(species).length * 0.6f));
  grass.setLocalScale(Vec3(0.6f));
  art::addProp(grass, "grass");
  growIn(grass);
  scene::Object& hearts = theme::hidden(stray.addChild("Hearts", math::up));
  art::addHearts(hearts);
  // The hearts outlast the meal by two seconds, six in all.
  hearts.add<OnForSec>().timegiven = mealSeconds + 2;
  meal.OnItems.insert(meal.OnItems.end(), {grass, hearts});
  meal.Timetaken = 0.2f;
  meal.other = meal.lookrotation = meal.disable_end = true;
  meal.model = meal.obj = stray;
  meal.animation_name = art::animalStates::eat;
  // The grass is listed both among the things switched on and among those switched off, so it is
  // there only for the meal.
  meal.disables = {grass};
  watchFromTheSide(meal, level);
  // The following is among the things the meal enables, so the stray starts to keep behind the
  // player's animal only once it has been fed.
  meal.enables.emplace_back(addFollowing(stray, *level.stage.animal, entry["gap"].within(1, 30).number(3)));
  return {chase, stepOf(meal).leadTo, true};
}

}  // namespace brindlemoor::scenes
