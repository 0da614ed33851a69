// Sowing and watering.

#include "art/effects.h"
#include "art/props/farm_props.h"
#include "scenes/tasks/farm.h"
#include "scenes/tasks/people.h"
#include "world/movers/guide.h"
#include "world/player/controls.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/farm_scenes.h"
#include "world/tasks/guide_checkpoint.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

constexpr float furrowPitch = 1.1f, maizePitch = 1.9f, wateringPace = 1.8f;

/// A hidden bed of plants, `size` across and along its pose. Each comes up `delay(place in the bed)` after it is shown.
scene::Object& addBed(const LevelBuilder& level, const Pose& pose, Vec2 size, float pitch, art::FarmProp kind,
                      const std::function<float(Vec2)>& delay) {
  scene::Object& bed = theme::hidden(level.add("Bed", pose));
  const Vec2 count = glm::round(size / pitch);
  for (float row = 0.5f; row < count.y; ++row) {
    for (float column = 0.5f; column < count.x; ++column) {
      const Vec2 place = (Vec2(column, row) / count - 0.5f) * size;
      scene::Object& plant = bed.addChild("Plant", {}, math::euler(0, row * 137 + column * 71, 0));
      plant.setPosition(level.onGround(bed.toWorld({place.x, 0, place.y})));
      art::addFarmProp(plant, kind);
      popUp(plant, delay(place));
    }
  }
  return bed;
}

/// The still camera that a watering takes over, as the first child of the animal's.
scene::Object& glidingCamera(const LevelBuilder& level) {
  scene::Object& eye = level.stage.animalCamera->object();
  if (eye.childCount() == 0) addStillCamera(eye, eye.position(), eye.position() + eye.forward());
  return eye.child(0);
}

scene::Object& addWaterer(const LevelBuilder& level, const Pose& pose, scene::Object& goal) {
  scene::Object& farmer = theme::hidden(addPerson(level, pose, art::Person::Farmer, art::Tool::WateringCan));
  farmer.setTag(tags::guide).add<physics::CapsuleCollider>(0.3f, 1.8f, math::up * 0.9f);
  farmer.add<navigation::Agent>().speed = wateringPace;
  farmer.add<pla>().Animation_name = art::personStates::water;
  art::addWateringSpray(*farmer.find("spout"));
  auto& walk = farmer.add<Patrolling_AI_Bot>();
  walk.setEnabled(false);
  walk.MainModel = farmer;
  walk.waypoints = {goal};
  walk.start = true;
  return farmer;
}

}  // namespace

scene::Object& things::crop(LevelBuilder& level, const data::Node& entry) {
  const Vec2 size = entry["size"].within(1, 40).vec2();
  const auto kind = art::FarmProp(entry["is"].oneOf({"sprouts", "cabbages"}));
  scene::Object& bed = addBed(level, level.pose(entry), size, furrowPitch, kind,
                              [=](Vec2 place) { return 1.5f + place.y / size.y * 2; });
  bed.setActive(true);
  return bed;
}

Step tasks::sow(LevelBuilder& level, const data::Node& entry) {
  constexpr int stretches = 4;
  const Vec2 stretch{4 * furrowPitch, entry["length"].within(8, 60).number(27) / stretches};
  Camera_chkpoint& start = addChore(level, entry, "🌱", "Sow", 0.4f);
  const Pose rowStart = start.object().pose();
  scene::Object& seed = theme::hidden(level.stage.animal->addChild("Seed", {0, 1.9f, 0.3f}));
  art::addScatteredSeed(seed);
  start.OnItems.emplace_back(seed);

  Camera_chkpoint* last = &start;
  for (float number = 0.5f; number < stretches; ++number) {
    const Vec3 middle = rowStart.position + rowStart.rotation * math::forward * (2 + number * stretch.y);
    scene::Object& point = theme::hidden(level.add("Furrow", {level.onGround(middle), rowStart.rotation}));
    art::addBeacon(point.addChild("Beacon"));
    LevelBuilder::addZone(point, stretch.y);
    level.addMarker(point, "🌱");
    last->NextParticle = point;
    last = &point.add<Camera_chkpoint>();
    last->Timetaken = last->AfterTasktaken = 0;
    last->OnItems = {addBed(level, point.pose(), stretch, furrowPitch, art::FarmProp::Sprout,
                            [=](Vec2 place) { return (place.y / stretch.y + 0.5f) * 0.4f; })};
  }
  last->OffItems = {seed};
  level.here = last->object().position();
  return stepOf(*last);
}

Step tasks::water(LevelBuilder& level, const data::Node& entry) {
  const Vec2 size = entry["size"].within(4, 40).vec2();
  const float walked = size.y * 0.6f;
  scene::Object& cutIn = addHiddenChild(level.root, "Watering");
  Camera_chkpoint& task = addStagedChore(level, entry, "💦", "Water", cutIn);
  const scene::Object& point = task.object();
  // The field begins a horse's length ahead of the point.
  const auto inField = [&point, &level](float across, float along) {
    return Pose{level.onGround(point.toWorld({across, 0, 3 + along})), point.rotation()};
  };

  scene::Object& goal = level.add("WateringEnd", inField(0, walked));
  scene::Object& farmer = addWaterer(level, inField(0, 0), goal);
  task.OnItems.emplace_back(farmer);
  if (riderOf(level)) task.OffItems.push_back(riderOf(level));

  auto& watering = cutIn.add<WATERING_FIELDS>();
  watering.Farmer = farmer;
  watering.totaltime = 2.5f;
  watering.on_off_time = 1;
  watering.OnItems = {addBed(level, inField(0, size.y / 2), size, maizePitch, art::FarmProp::Maize, [=](Vec2 place) {
    const float along = place.y + size.y / 2;
    return std::min(along, walked) / wateringPace + 0.2f * (std::abs(place.x) + std::max(along - walked, 0.0f));
  })};
  // The view stands high beside the field, about half way along, so that the glide from behind the animal passes well
  // clear of the farmer's head, and no plant of the field comes up under it while it watches him walk the rows.
  watering.fp =
      level.add("WateringView", {inField(-(size.x / 2 + 1.5f), walked * 0.5f + 3).position + math::up * 5.0f});
  watering.fp->add<lookat>().target = farmer.addChild("Chest", math::up);
  scene::Object& still = glidingCamera(level);
  // The glide starts from behind the animal, from whichever side it came.
  whenShown(farmer, [&view = *level.stage.freeLook, yaw = point.euler().y] { view.xAxis.value = yaw; });
  whenShown(cutIn, [&driver = level.driver] {
    driver.playSound(art::sound(art::Sound::Watering));
    driver.showMiniMap(false);
  });

  LevelBuilder::addZone(goal, 0.5f);
  auto& end = goal.add<AI_bot_checkpoint>();
  end.ActionAnim = art::personStates::wave;
  end.On_time = 2.5f;
  end.enable_objects = end.disable_objects = end.offagent = true;
  end.Off_objects = {farmer.find("spout")};

  // The view comes back a second after `On_time`. The controls come with it, so that a shot that follows can hide them.
  auto& remount = addHiddenChild(level.root, "Remount").add<ON_OFF_AFTER_TIME>();
  end.On_objects = {remount.object()};
  scene::Object& back = addHiddenChild(level.root, "Back");
  whenShown(back, [&still, &driver = level.driver] {
    still.setLocalPose({});
    driver.showMiniMap(true);
    Controls::Instance->Show();
  });
  remount.time_ = 1;
  remount.OffItems_end = {cutIn, farmer};
  remount.OnItems_end = {riderOf(level), back};
  return {task.object(), [&remount](scene::Object& next) { remount.OnItems_end.emplace_back(next); }};
}

}  // namespace brindlemoor::scenes
