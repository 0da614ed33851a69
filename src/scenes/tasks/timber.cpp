// Felling trees, and knocking their logs down.

#include "art/effects.h"
#include "art/props/farm_props.h"
#include "art/valley/plants.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "scenes/tasks/farm.h"
#include "scenes/tasks/people.h"
#include "world/cutscene/shots.h"
#include "world/movers/guide.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/farm_scenes.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

// A stroke lasts 1 / 0.6, about 1.67 seconds. The length of the cutscene is worked out from these
// numbers too, so a change here carries over to it.
constexpr float trunkAhead = 5, cutHeight = 0.5f, secondsPerStroke = 1 / 0.6f, fallSeconds = 1.6f;
constexpr float logMass = 10;
/// What is left standing of a felled tree, as drawn.
constexpr float stumpHeight = 0.56f, stumpHalfWidth = 0.47f;
constexpr int strokes = 3;

/// Shakes a tree at each stroke of the axe, then brings it down, away from the axe.
struct Felling : scene::Component {
  // The fields are filled in after the component is added, so the routine waits for the first
  // frame, when the cut is shown and they are all set.
  void onFirstFrame() override { startRoutine(fell()); }

  // With three strokes the blows fall at about 1.4, 3.07 and 4.73 seconds; the fall starts at 5.03
  // and ends at 6.63.
  scene::Routine fell() {
    for (int stroke = 0; stroke < strokes; ++stroke) {
      co_await seconds(stroke == 0 ? 1.4f : secondsPerStroke);
      GameManager::Instance->playSound(art::sound(art::Sound::Axe));
      chips->object().setActive(true);
      chips->restart();
      // Two yoyo loops are one tilt of 2 degrees and one back, so the tree is upright again after
      // 0.24 seconds, well before the next stroke.
      tween::rotateLocal(*this, *tree, {2, 0, 0}, 0.12f).loops(2, tween::Loop::Yoyo);
    }
    co_await seconds(0.3f);
    axeman->setBool("axe", false);
    // The ease starts slowly and gathers speed, as a falling tree does.
    tween::rotateLocal(*this, *tree, {78, 0, 0}, fallSeconds).ease(tween::Ease::InQuad);
    co_await seconds(fallSeconds);
    // Only now does the upright capsule go, for until the tree is down it is what blocks the way.
    // The stump keeps its box.
    trunk->setEnabled(false);
    GameManager::Instance->playSound(art::sound(art::Sound::TreeShake));
    dust->setActive(true);
    // A small bounce: up from 78 degrees to 73 and down again.
    tween::rotateLocal(*this, *tree, {73, 0, 0}, 0.2f).loops(2, tween::Loop::Yoyo);
  }

  Ref<scene::Object> tree, dust;
  Ref<physics::Collider> trunk;  ///< Stands for the tree until it is down, leaving the stump's own.
  Ref<render::ParticleSystem> chips;
  Ref<animation::Animator> axeman;
};

scene::Object& addAxeman(const LevelBuilder& level, const scene::Object& stump) {
  // A place behind the stump with the stump's own rotation, so that whoever stands there faces the
  // trunk. The farmer appears 2 back and walks to 1.3; at a speed of 1.5 that takes about half a
  // second, well inside the 1.4 before the first blow.
  const auto beforeTrunk = [&](float metres) {
    return Pose{level.onGround(stump.position() - stump.forward() * metres), stump.rotation()};
  };
  scene::Object& farmer = theme::hidden(addPerson(level, beforeTrunk(2), art::Person::Farmer, art::Tool::Axe));
  farmer.add<navigation::Agent>().speed = 1.5f;
  auto& walk = farmer.add<Patrolling_AI_Bot>();
  // Switched off while its waypoints are being set.
  walk.setEnabled(false);
  walk.MainModel = farmer;
  walk.waypoints = {level.add("AxeStand", beforeTrunk(1.3f))};
  walk.start = true;
  return farmer;
}

/// It hangs where it is until its reach is switched on round the animal.
scene::Object& addLooseLog(scene::Object& stack, Vec3 place) {
  scene::Object& log = stack.addChild("Log", place, math::euler(0, 0, 90));
  art::addFarmProp(log, art::FarmProp::Log);
  auto& bulk = log.add<physics::CapsuleCollider>(art::logRadius, art::logLength);
  // Characters pass through a log's bulk, while cameras are still kept out of it.
  bulk.blocksCharacters = false;
  bulk.blocksCameras = true;
  log.add<physics::SphereCollider>(8.0f, Vec3(), physics::Role::Trigger).setEnabled(false);
  auto& body = log.add<physics::RigidBody>();
  // Without gravity the log stays in its place in the stack, though it has a body.
  body.useGravity = false;
  body.mass = logMass;
  log.add<EnableGravityOnAnimalTrigger>();
  return log;
}

}  // namespace

Step tasks::fell(LevelBuilder& level, const data::Node& entry) {
  scene::Object& cutIn = addHiddenChild(level.root, "Felling");
  Camera_chkpoint& task = addStagedChore(level, entry, "🪓", "Chop", cutIn);
  const scene::Object& point = task.object();

  // The stump shares the point's rotation and lies 5 ahead of it, which leaves room for the farmer
  // between the animal and the trunk.
  scene::Object& stump =
      level.add("Stump", {level.onGround(point.toWorld(math::forward * trunkAhead)), point.rotation()});
  art::addFarmProp(stump, art::FarmProp::Stump);
  // The trunk's is upright from the ground to a horse's chest, so that a horse meets its side rather than sliding
  // over its shoulder; the stump's has a flat top, too high to step onto.
  auto& trunk = stump.add<physics::CapsuleCollider>(0.5f, 2.0f, math::up * 0.5f);
  // Sunk 0.2 into the ground so that no gap shows on a slope: it is 0.76 high and centred at 0.18,
  // and so spans -0.2 to 0.56, the top of the stump as drawn.
  stump.add<physics::BoxCollider>(Vec3(2 * stumpHalfWidth, stumpHeight + 0.2f, 2 * stumpHalfWidth),
                                  math::up * (stumpHeight - 0.2f) / 2.0f);
  scene::Object& farmer = addAxeman(level, stump);
  task.OnItems.emplace_back(farmer);
  // The rider is hidden as the axeman comes in, so that the farmer isn't seen twice. A level
  // without a rider fails here with the message given.
  task.OffItems.push_back(madeEarlier(level, entry, "rider", "felling needs the farmer as the level's rider"));

  auto& felling = cutIn.add<Felling>();
  felling.trunk = trunk;
  // The tree's origin is at the cut, so the rotations in `Felling` hinge it there and not at the
  // ground. It is also registered as "tree", the name under which `topple` looks for it.
  felling.tree = level.named["tree"] = stump.addChild("Tree", math::up * cutHeight);
  art::addTree(*felling.tree, art::Tree(entry["is"].oneOf({"oak", "birch", "pine", "maple"})));
  felling.chips = art::addWoodChips(theme::hidden(stump.addChild("Chips", {0, 1, -0.45f})));
  felling.dust = theme::hidden(stump.addChild("Dust", {0, 0.2f, 5}));
  art::addShockwave(*felling.dust, 4, art::palette::sand);
  felling.axeman = farmer.get<animation::Animator>();
  cutIn.add<onscrpt_aftertime>().obj = farmer;

  auto& shot = cutIn.add<ingamecutscene>();
  shot.onstart = true;
  // Comes to 5 + 1.6 + 1.3 = 7.9 seconds, which leaves a little over a second to see the tree
  // down. Shorter, and the cut would end before the fall does.
  shot.time_ = strokes * secondsPerStroke + fallSeconds + 1.3f;
  shot.Maincam = level.stage.animalCamera;
  shot.Player = level.stage.animal;
  // Aimed a little short of the trunk and from far enough back that the animal, which stands behind the farmer, stays
  // in the picture on a 4:3 screen too.
  shot.Cutscenecam = level.addView(entry["view"], stump.toWorld({0, 2.4f, -1.5f}), point.euler().y + 110, 12.5f, 2.2f);

  // The cutscene's `next`: it takes the axeman away, puts the rider back and starts the following
  // step, which the link returned below adds to the things switched on.
  auto& remount = addHiddenChild(level.root, "Remount").add<on_off_items>();
  remount.OffItems_end = {farmer};
  remount.OnItems_end = {riderOf(level)};
  remount.object().setPosition(stump.position());
  whenShown(remount.object(), [&view = *level.stage.freeLook] { view.snap(); });
  shot.next = remount.object();
  return {task.object(), [&remount](scene::Object& next) { remount.OnItems_end.emplace_back(next); }};
}

Step tasks::topple(LevelBuilder& level, const data::Node& entry) {
  scene::Object& tree = madeEarlier(level, entry, "tree", "no tree has been felled");
  Camera_chkpoint& task = addChore(level, entry, "🪵", "Knock", 2.6f);
  scene::Object& point = task.object();
  scene::Object& stack =
      theme::hidden(level.add("LogStack", {level.onGround(point.toWorld(math::forward * 2.4f)), point.rotation()}));
  scene::Object& trestle = stack.addChild("Trestle");
  art::addFarmProp(trestle, art::FarmProp::Trestle);
  // Its top is 0.025 short of the trestle's height, so the lowest logs don't start in contact with
  // it.
  trestle.add<physics::BoxCollider>(Vec3(2.6f, art::trestleHeight - 0.05f, 1.8f), math::up * art::trestleHeight / 2.0f);
  art::addSparkleBurst(stack.addChild("Sparkle", math::up * 2.0f));
  // The swap happens when this step's point appears: the felled tree goes and the stack of logs
  // takes its place.
  whenShown(point, [&stack, &tree] {
    tree.setActive(false);
    stack.setActive(true);
  });

  scene::Objects logs;
  const float pitch = art::logRadius * 2.1f;
  // Rows of three, two and one make six logs. In units of `pitch` the rows lie at -1, 0, 1, then
  // -0.5, 0.5, then 0, each log over the gap below. A pitch of 2.1 radii keeps neighbours 0.1
  // radius apart, so that no two start out overlapping.
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3 - layer; ++i) {
      const Vec3 place = Vec3(0, 0.5f + 0.9f * float(layer), float(i) - 1 + float(layer) / 2) * pitch;
      logs.emplace_back(addLooseLog(stack, place + math::up * art::trestleHeight));
    }
  }

  scene::Object& knock = addHiddenChild(level.root, "Knock");
  // The list is captured by copy because the handler runs long after this function has returned.
  whenShown(knock, [logs, &trestle, &driver = level.driver] {
    driver.playSound(art::sound(art::Sound::BarKnock));
    // The trestle's box goes before the logs are pushed, or it would still hold them up.
    trestle.get<physics::BoxCollider>()->setEnabled(false);
    tween::scale(driver, trestle, Vec3(1.3f, 0.15f, 1.3f), 0.4f).ease(tween::Ease::InQuad);
    float shove = 2;
    for (const Ref<scene::Object>& log : logs) {
      log->get<physics::SphereCollider>()->setEnabled(true);
      // Multiplying by the mass makes the bracket a change of speed. The forward part rises from 2
      // for the first log to 7 for the sixth, and since the lowest row comes first, the top log is
      // thrown furthest.
      log->get<physics::RigidBody>()->addImpulse((trestle.forward() * shove++ + math::up * 2.0f) * logMass);
    }
  });
  task.OnItems.emplace_back(knock);
  watchFromTheSide(task, level);
  task.Timetaken = 0.6f;
  task.animation = task.lookrotation = true;
  task.Anim_name = art::animalStates::rear;
  task.obj = stack;
  return stepOf(task);
}

}  // namespace brindlemoor::scenes
