// Patrols, and the hens.

#include "art/cast/critters.h"
#include "art/effects.h"
#include "scenes/tasks/guides.h"
#include "world/markers/icon_show.h"
#include "world/movers/guide.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

constexpr float fastestWalk = 2;
/// The longest that a twinkle of a burst lives.
constexpr float sparkleSeconds = 0.8f;

/// A few spots round a middle, which differ from one middle to the next.
scene::Objects addRound(LevelBuilder& level, Vec3 middle, float radius) {
  scene::Objects points;
  // Seeded from the middle itself, so a level lays the same round each time it is built. A middle
  // at x 1, z 2 gives 733 + 394 = 1127.
  math::Random chance(std::uint32_t(std::abs(middle.x * 733 + middle.z * 197)));
  const float firstYaw = chance.range(0.0f, 360.0f);
  for (int corner = 0; corner < 5; ++corner) {
    // Steps of 144 degrees visit the five corners in the order of a star (0, 144, 288, 72, 216),
    // so each leg cuts across the round instead of following its rim. The distance varies between
    // half the radius and the whole.
    const Vec3 away = math::heading(firstYaw + float(corner) * 144) * radius * chance.range(0.5f, 1.0f);
    points.emplace_back(level.add("PatrolPoint", {level.onGround(middle + away)}));
  }
  return points;
}

/// Where one of a flock stands, about the flock's middle.
Vec3 placeInFlock(int index, float spacing) {
  // Number 0 stands in the middle. The square root spreads the rest evenly instead of crowding
  // them at the centre: with a spacing of 1.2, number 4 stands 2.4 away.
  return math::heading(float(index) * 137) * spacing * std::sqrt(float(index));
}

scene::Object& addHen(LevelBuilder& level, scene::Object& flock, const data::Node& entry, float spacing) {
  // The count before this hen is added serves as her number, which sets her place, yaw and
  // plumage. Nothing but hens may be a direct child of the flock, or the numbers and the callers'
  // loops would go wrong.
  const int index = flock.childCount();
  scene::Object& hen = flock.addChild("Hen");
  hen.setPose({level.onGround(flock.position() + placeInFlock(index, spacing)), math::euler(0, float(index) * 100, 0)});
  art::dressChicken(hen, art::Plumage(index % art::plumageCount));
  addPatrol(level, hen, entry, 0.7f);
  // The agent exists only because `addPatrol` has just added it, so these settings must come after
  // it.
  const auto agent = hen.get<navigation::Agent>();
  agent->radius = 0.25f;
  agent->angularSpeed = 500;
  hen.add<physics::SphereCollider>(2.0f, math::up * 0.5f, physics::Role::Trigger);
  hen.add<Run_Chicken>();
  return hen;
}

/// A stray hen, who makes for home once she has been startled.
class Stray : public scene::Component {
 public:
  scene::Objects home;
  Ref<scene::Object> marker;
  // Set once and never cleared; `chase` reads it to tell when all the hens are on their way.
  bool isStartled = false;

 private:
  // Listens for staying rather than entering, so that an animal already beside the hen when the
  // step begins startles her too.
  void onTriggerStay(scene::Object& other) override {
    // The tag is tested first, so only an animal sets the flag. `exchange` gives the old value, so
    // every later contact stops here.
    if (!other.hasTag(tags::animal) || std::exchange(isStartled, true)) return;
    marker->setActive(false);
    scene::Object& sparkle = object().addChild("Sparkle", math::up * 0.5f);
    art::addSparkleBurst(sparkle);
    sparkle.add<DestroyObject>().waitTime = sparkleSeconds;
    get<Patrol>()->points = home;
    // The old index belonged to the old round. Starting again at 0 agrees with the destination
    // below, which sends her home at once rather than after her present leg.
    get<Patrol>()->destPoint = 0;
    get<navigation::Agent>()->setDestination(home.front()->position());
  }
};

}  // namespace

Patrol& addPatrol(LevelBuilder& level, scene::Object& walker, const data::Node& entry, float defaultSpeed) {
  const float speed = entry["speed"].within(0.1, 12).number(defaultSpeed);
  walker.getOrAdd<navigation::Agent>().speed = speed;
  // Exactly 2 still counts as walking; only above it is the running component added.
  if (speed > fastestWalk) walker.add<Patrol_Run>();
  auto& patrol = walker.add<Patrol>();
  for (const data::Node& spot : entry["patrol"].list()) {
    patrol.points.emplace_back(level.add("PatrolPoint", {level.point(spot)}));
  }
  // Spots that are listed win over `roam`; without any, a round is made about the walker's present
  // position, so the walker must be placed before this is called.
  if (patrol.points.empty()) patrol.points = addRound(level, walker.position(), entry["roam"].within(1, 40).number(3));
  return patrol;
}

scene::Object& things::hens(LevelBuilder& level, const data::Node& entry) {
  scene::Object& flock = level.add("hens", level.pose(entry));
  const int count = entry["count"].within(1, 12).integer(4);
  while (flock.childCount() < count) addHen(level, flock, entry, 1.2f);
  return flock;
}

Step tasks::chase(LevelBuilder& level, const data::Node& entry) {
  scene::Object& flock = level.add("hens", level.pose(entry));
  const Vec3 home = level.point(entry["home"]);
  const int count = entry["count"].within(1, 12).integer(3);
  std::vector<Ref<Stray>> strays;
  while (flock.childCount() < count) {
    scene::Object& hen = addHen(level, flock, entry, entry["spacing"].within(1, 20).number(6));
    auto& stray = hen.add<Stray>();
    // Kept off, with her marker hidden, until the step is shown.
    stray.setEnabled(false);
    // Each hen gets a round of her own, set out like a flock about the home point, so they don't
    // all make for one spot.
    stray.home = addRound(level, home + placeInFlock(int(strays.size()), 0.7f), 3);
    stray.marker = addHiddenChild(hen, "Marker");
    level.addMarker(*stray.marker, "🐔").offset = 1.7f;
    strays.emplace_back(stray);
  }
  // Leaves the level's current place at the flock, where this step happens.
  level.here = flock.position();

  scene::Object& step = addHiddenChild(level.root, "chase");
  whenShown(step, [strays] {
    for (const Ref<Stray>& stray : strays) {
      stray->setEnabled(true);
      stray->marker->setActive(true);
    }
  });
  return {step, [&step, strays](scene::Object& next) {
            // Looks each frame whether every hen has been startled; they needn't have reached
            // home. Hiding the step then ends the watch, so the next one is switched on once. The
            // list can't be empty, as `count` is at least 1.
            everyFrame(step, [&step, &next, strays] {
              if (!std::ranges::all_of(strays, [](const Ref<Stray>& stray) { return stray->isStartled; })) return;
              step.setActive(false);
              next.setActive(true);
            });
          }};
}

}  // namespace brindlemoor::scenes
