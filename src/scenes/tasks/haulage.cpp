// The wagon, and the goods that it or the horse carries.

#include "art/vehicles/wagon.h"
#include "platform/animal/wagon.h"
#include "platform/animation/socket.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "scenes/gameplay/riders.h"
#include "scenes/tasks/farm.h"
#include "scenes/tasks/people.h"
#include "world/camera/small_cameras.h"
#include "world/player/controls.h"
#include "world/player/player_switching.h"
#include "world/tasks/checkpoints.h"

namespace brindlemoor::scenes {
namespace {

// Chores that toss goods add 0.4 or 0.6 seconds to `tossSeconds`, so the hop is over before the
// chore is.
constexpr float tossSeconds = 0.9f, tossHeight = 1.8f;

/// Goods that hop from one holder to the next, taking on its size.
struct Cargo : scene::Component {
  // Reparents the goods at once and then eases their local pose to the holder's origin, so they
  // land correctly even if the holder moves meanwhile. The collider stays off afterwards, so that
  // carried goods do not push against whatever carries them.
  void tossOnto(scene::Object& holder) {
    get<physics::BoxCollider>()->setEnabled(false);
    // Taken before the change of parent, as the scale the goods need to look unchanged under the
    // new holder. A pile of scale 1 going onto a pack of scale 0.5 starts at 2 and shrinks to 1,
    // half its old size.
    const Vec3 size = object().worldScale() / holder.worldScale();
    object().setParent(&holder);
    // Read after the change of parent, because the tween works in the holder's space. Dividing by
    // the holder's scale keeps the hop at 1.8 metres: 3.6 local units on a pack of scale 0.5.
    const Vec3 position = object().localPosition(), arc = math::up * tossHeight / holder.worldScale();
    const Quat rotation = object().localRotation();
    tween::value(*this, 0, 1, tossSeconds, [=, this](float share) {
      // The factor 4 * share * (1 - share) is 0 at both ends and 1 halfway, so the arc adds its
      // full height in the middle and nothing at the landing.
      object().setLocalPose(
          {position * (1 - share) + arc * (4 * share * (1 - share)), math::slerp(rotation, {}, share)});
      object().setLocalScale(math::lerp(size, Vec3(1), share));
    }).onComplete([] { GameManager::Instance->playSound(art::sound(art::Sound::Drop)); });
  }

  std::string emoji;
};

/// The wagon's floor, or else the horse's back behind the saddle.
scene::Object& carrierOf(LevelBuilder& level) {
  // Looking the name up creates an empty entry, which the reference then fills, so later loads
  // share one pack. A hitched wagon has put its floor here already.
  Ref<scene::Object>& carrier = level.named["carrier"];
  if (!carrier) {
    carrier = level.stage.animal->addChild("Pack", {0, 1.47f, -0.55f}, math::euler(0, 90, 0));
    carrier->setLocalScale(Vec3(0.5f));
    carrier->add<animation::Socket>(art::animalBones::body);
  }
  return *carrier;
}

/// Where goods stand: at `pile` from the point, to its right and ahead.
scene::Object& addPilePlace(const LevelBuilder& level, const data::Node& entry, const scene::Object& point) {
  // The second number is the distance ahead, not a height. By default the pile is 3.2 metres to
  // the right and 2 ahead.
  const Vec2 away = entry["pile"].within(-20, 20).vec2(Vec2(3.2f, 2));
  return level.add("Pile", {level.onGround(point.toWorld({away.x, 0, away.y})), point.rotation()});
}

// The hop hangs on a hidden object among the task's seeds and runs when that object is shown.
// Cargo and holder are held by reference, so both must outlast the task.
void tossAtPress(LevelBuilder& level, Camera_chkpoint& task, Cargo& cargo, scene::Object& holder) {
  scene::Object& toss = addHiddenChild(level.root, "Toss");
  whenShown(toss, [&cargo, &holder] { cargo.tossOnto(holder); });
  task.seeds.emplace_back(toss);
}

/// A hidden root with the harness as its first child and the wagon, which the player's horse pulls, as its second.
scene::Object& addTeam(LevelBuilder& level) {
  // Keep the order of the children: `hitch` fetches the wagon as child 1.
  scene::Object& team = addHiddenChild(level.root, "Team");
  scene::Object& horses = team.addChild("Horses");
  horses.add<animal::PullingHorses>().horse = level.stage.animal;
  // Kinematic, so that forces and collisions do not move the team.
  horses.add<physics::RigidBody>().isKinematic = true;
  scene::Object& wagon = team.addChild("Wagon");
  art::dressPulledWagon(wagon);
  // Its body and wheels, clear of a deck or a slope beneath.
  wagon.add<physics::BoxCollider>(Vec3(1.8f, 1.1f, 2.6f), Vec3(0, 0.9f, 0.1f));
  // From here on `carrierOf` gives the wagon's floor. Loads added to the level before the hitching
  // go to the horse's pack instead.
  level.named["carrier"] = wagon.addChild("Floor", art::wagonBed);

  scene::Object& portrait = *level.driver.playerwithwagon;
  portrait.setParent(&wagon);
  // Halfway along the shafts, in the wagon's own space.
  portrait.setLocalPose({math::forward * art::shaftLength / 2.0f});
  // Higher and further back, to take in the load; the player may still look about.
  auto& pitch = team.add<CameraYControl>();
  pitch.freeLookCam = level.stage.freeLook;
  pitch.yAxisValue = 0.6f;
  pitch.overrideInput = false;
  whenShown(team, [&view = *level.stage.freeLook] {
    view.distance = 7.5f;
    view.lookHeight = 3;
    view.snap();
  });
  return team;
}

}  // namespace

// Two wagons are involved: a parked one to look at, and a hidden team with the wagon that is
// really pulled. Showing the team hides the parked wagon and the rider and gives the controls
// back.
Step tasks::hitch(LevelBuilder& level, const data::Node& entry) {
  scene::Object& hitching = addHiddenChild(level.root, "Hitching");
  Camera_chkpoint& task = addStagedChore(level, entry, "🐴", "Hitch", hitching);
  const scene::Object& point = task.object();

  // One shaft length behind the point, so that a horse standing on the point is between the
  // shafts.
  scene::Object& parked = level.add(
      "ParkedWagon", {level.onGround(point.position() - point.forward() * art::shaftLength), point.rotation()});
  art::dressWagon(parked, art::Wagon::Parked);
  parked.add<physics::BoxCollider>(Vec3(1.7f, 1.4f, 2.4f), math::up * 0.7f);
  level.named["wagon"] = parked;

  auto& hitch = hitching.add<add_wegan>();
  hitch.wg = addTeam(level);
  hitch.wagon = hitch.wg->child(1);
  hitch.camerapoint = level.stage.cameraPoint;
  hitch.setpos = true;
  hitch.pos = parked;
  if (entry["driver"]) hitch.Rider = theme::hidden(addDriver(*hitch.wagon, personOf(entry["driver"])));
  level.stage.animal->get<animal::Rider>()->figure = theme::hidden(art::addHarness(*level.stage.animal));
  whenShown(*hitch.wg, [&parked, rider = riderOf(level)] {
    scene::setActive({parked, rider}, false);
    Controls::Instance->Show();
  });
  return {task.object(), [&hitch](scene::Object& next) { hitch.Next = next; }};
}

Step tasks::load(LevelBuilder& level, const data::Node& entry) {
  // In the same order as the words below and as `art::Load`, since one index serves all three:
  // "planks" is 3, which picks the fourth emoji and the fourth load.
  constexpr std::array emojis{"🌾", "🥛", "🥕", "🪵", "🌱", "🎃", "🎨"};
  const int goods = entry["goods"].oneOf({"hay", "churns", "vegetables", "planks", "sacks", "pumpkins", "paint"});
  const std::string emoji = entry["icon"].text(emojis[goods]);
  Camera_chkpoint& task = addChore(level, entry, emoji, "Load", tossSeconds + 0.4f);

  scene::Object& pile = art::addLoad(addPilePlace(level, entry, task.object()), art::Load(goods), {});
  pile.add<physics::BoxCollider>(Vec3(1.3f, 0.9f, 1.8f), math::up * 0.45f);
  auto& cargo = pile.add<Cargo>();
  cargo.emoji = emoji;
  // "cargo" is overwritten by each load, so it means the latest one. The goods' own name is added
  // with `emplace`, which keeps the first entry: after two loads of hay, "hay" is still the first
  // pile.
  level.named["cargo"] = pile;
  level.named.emplace(entry["goods"].text(), pile);
  tossAtPress(level, task, cargo, carrierOf(level));
  return stepOf(task);
}

// Takes the goods loaded earlier, so a load must come before it in the level. The emoji comes from
// the cargo, which makes both chores show the same sign.
Step tasks::unload(LevelBuilder& level, const data::Node& entry) {
  Cargo& cargo = *madeEarlier(level, entry, "cargo", "nothing has been loaded").get<Cargo>();
  Camera_chkpoint& task = addChore(level, entry, cargo.emoji, "Unload", tossSeconds + 0.6f);
  // The new place has its own scale, so goods that shrank for the pack grow again as they hop
  // down.
  tossAtPress(level, task, cargo, addPilePlace(level, entry, task.object()));
  if (entry["to"]) {
    task.other = true;
    task.model = level.thing(entry["to"]);
    task.animation_name = art::personStates::wave;
  }
  return stepOf(task);
}

}  // namespace brindlemoor::scenes
