// A house or a barn that goes up piece by piece.

#include "art/effects.h"
#include "art/props/building_site.h"
#include "scenes/tasks/farm.h"
#include "scenes/tasks/people.h"
#include "world/cutscene/shots.h"
#include "world/tasks/farm_scenes.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

// Used only for the length of the shot and the moment a barn's builder stops hammering. The
// components that reveal the pieces are not told of it, so their own pace has to fit.
constexpr float secondsPerPiece = 1.3f;

/// What the tasks of a level need to know of a building, while they are being built.
struct Site : scene::Component {
  art::Building building = art::Building::House;
  // Pieces that no task has claimed yet. Each `tasks::build` takes its share off the front while
  // the level is built, so with 8 pieces, tasks of 3 and 5 use them up and a third would have no
  // valid count.
  scene::Objects piecesLeft;
  Ref<scene::Object> builder;
};

Site& siteOf(const LevelBuilder& level, const data::Node& name) {
  const Ref<Site> site = level.thing(name).get<Site>();
  // `expected` has to end the call, as the next line dereferences `site`.
  if (!site) name.expected("the name of a building");
  return *site;
}

render::Camera& addViewOf(const LevelBuilder& level, const data::Node& view, const Site& site) {
  const scene::Object& object = site.object();
  // Position and direction follow the building: one turned to 90 degrees is viewed at 90 + 28 =
  // 118.
  return level.addView(view, object.toWorld({0, 3.2f, 2}), object.euler().y + 28, 17, 3.2f);
}

// Adds a component per change, so one step can hold both the start and the stop.
void setHammering(scene::Object& step, const Site& site, bool hammering, float delay) {
  auto& change = step.add<HorseAnimation>();
  change.Animator_ = site.builder->get<animation::Animator>();
  change.AnimBool = "hammer";
  change.booltype = hammering;
  change.Time = delay;
}

}  // namespace

scene::Object& things::building(LevelBuilder& level, const data::Node& entry) {
  scene::Object& object = level.add("building", level.pose(entry));
  auto& site = object.add<Site>();
  // The index of the matching word is cast to the enum, so the words must stand in the order of
  // `art::Building`.
  site.building = art::Building(entry["is"].oneOf({"house", "barn"}));
  site.piecesLeft = art::dressBuildingSite(object, site.building);
  // Hidden now; each piece grows over 0.7 seconds when it is shown.
  for (const Ref<scene::Object>& piece : site.piecesLeft) growIn(theme::hidden(*piece), 0.7f);

  const Vec3 size = art::sizeOf(site.building);
  // The full-size collider is there before the first piece, which keeps the site clear. It is
  // raised by half its height because the building's origin lies on the ground.
  object.add<physics::BoxCollider>(size + 0.3f, math::up * size.y / 2.0f).blocksCameras = true;
  // Near a front corner, 0.85 outside the wall. The collider reaches 0.15 past the wall, which
  // leaves 0.7 between them, and the turn of 165 degrees makes the builder face the wall.
  const Pose atWall{level.onGround(object.toWorld({size.x / 2 - 0.9f, 0, size.z / 2 + 0.85f})),
                    object.rotation() * math::euler(0, 165, 0)};
  site.builder = addPerson(level, atWall, personOf(entry["builder"]), art::Tool::Hammer);
  return object;
}

Step tasks::build(LevelBuilder& level, const data::Node& entry) {
  Site& site = siteOf(level, entry["of"]);
  const int count = entry["pieces"].within(1, int(site.piecesLeft.size())).integer();
  // Copied before the erase below, which would otherwise lose them.
  const scene::Objects pieces(site.piecesLeft.begin(), site.piecesLeft.begin() + count);
  site.piecesLeft.erase(site.piecesLeft.begin(), site.piecesLeft.begin() + count);
  const scene::Objects materials{madeEarlier(level, entry, "cargo", "nothing has been brought to build with")};
  // Four pieces give 1 + 1.3 * 4 = 6.2 seconds.
  const float seconds = 1 + secondsPerPiece * float(count);

  scene::Object& step = addHiddenChild(level.root, "build");
  // `build_house` is handed the builder and the sound itself. A barn uses a plain switcher, so the
  // hammering and a sound for each piece are added separately.
  if (site.building == art::Building::House) {
    auto& work = step.add<build_house>();
    work.Farmer = site.builder;
    work.covers = pieces;
    work.Discovers = materials;
    work.hitsound = art::sound(art::Sound::Hammer);
  } else {
    auto& work = step.add<OnWaitOnOff>();
    work.covers = pieces;
    work.Disablecovers = materials;
    setHammering(step, site, true, 0);
    setHammering(step, site, false, seconds);
    for (const Ref<scene::Object>& piece : pieces) {
      whenShown(*piece, [&driver = level.driver] { driver.playSound(art::sound(art::Sound::Hammer)); });
    }
  }

  auto& shot = step.add<ingamecutscene>();
  shot.onstart = true;
  // Stays 0.3 seconds longer, so the camera does not leave at the very moment the work ends.
  shot.time_ = seconds + 0.3f;
  shot.Maincam = level.stage.animalCamera;
  shot.Player = level.stage.animal;
  shot.Cutscenecam = addViewOf(level, entry["view"], site);
  // The following step does not exist yet, so the link is returned as a function to be called with
  // it later.
  const auto leadTo = [&shot, &view = *level.stage.freeLook](scene::Object& next) {
    shot.next = next;
    // The shot leaves the animal facing its next goal.
    whenShown(next, [&view] { view.snap(); });
  };
  return {step, leadTo};
}

Step tasks::housewarming(LevelBuilder& level, const data::Node& entry) {
  const Site& site = siteOf(level, entry["of"]);
  scene::Object& horse = theme::hidden(level.add("Horsesecond", level.pose(entry)));
  addSuccessCamera(horse, 1.5f);
  art::dressPlayerHorse(horse, art::Species::Stallion);
  auto& rearing = horse.add<HorseAnimation>();
  // Must come after the dressing, which gives the horse its animator.
  rearing.Animator_ = horse.get<animation::Animator>();
  rearing.AnimBool = art::animalStates::rear;
  rearing.AnimaitonClip = true;
  rearing.Time = 4.8f;

  // Showing this group brings on the things listed under `show` and puts the minimap away.
  scene::Object& guests = addHiddenChild(level.root, "Guests");
  guests.add<ObjectEnable>().EnableObjects = level.things(entry["show"]);
  whenShown(guests, [&driver = level.driver] { driver.showMiniMap(false); });

  auto& closing = theme::hidden(level.add("housewarming", site.object().pose())).add<lastcamerasuccess>();
  closing.stillcam = addViewOf(level, entry["view"], site);
  closing.maincam = level.stage.animalCamera;
  closing.Ai = guests;
  closing.Player = level.stage.animal;
  closing.Horsesecond = horse;
  closing.Builder = site.builder->get<animation::Animator>();
  // Unlike `build`, it returns no function for leading on to a next step.
  return {closing.object(), {}, true};
}

}  // namespace brindlemoor::scenes
