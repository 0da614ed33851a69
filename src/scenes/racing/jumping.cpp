// A jump course: its arena, its obstacles and its jumper.

#include "art/effects.h"
#include "art/sound/sounds.h"
#include "art/venues/arena.h"
#include "modes/jump/jump_course.h"
#include "modes/jump/jump_mode_manager.h"
#include "platform/physics/rigid_body.h"
#include "scenes/racing/race_hud.h"
#include "scenes/racing/racers.h"
#include "scenes/racing/racing.h"
#include "world/markers/indicators.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using art::Sound;
using physics::Role;

constexpr float canter = 6.5f;
/// A long, high leap leaves a child plenty of time in which to press the button.
constexpr Vec2 leap{1.35f, 1.25f};
/// How far before the bars a good jump starts.
constexpr float takeOff = 3.6f;
/// Past the last bar by more than the horse is thick, so that a bar never falls after its obstacle has been counted.
constexpr float passBeyondBars = 1.6f;

void addVenue(const LevelBuilder& level, const art::Arena& arena) {
  scene::Object& ground = *level.driver.JumpTrack;
  art::addArena(ground, arena);
  int number = 0;
  for (const Pose& pose : arena.standPoses()) addStand(ground, pose, number++);
  addCrowdNoise(ground);
}

// Returns the Target on the arrow itself, while the visible model is a child with a rotation of
// its own. The tilt is applied to the model after the arrow's rotation, so it never feeds back
// into the direction the Target holds. The model stays hidden until the riding controls are shown.
Target& addArrow(scene::Object& horse, const ui::Canvas& controls) {
  scene::Object& holder = horse.addChild("ArrowHolder", {0, 4.45f, 0.6f});
  scene::Object& arrow = holder.addChild("Arrow");
  scene::Object& shown = hidden(arrow.addChild("Model"));
  art::addCourseArrow(shown);
  whenShown(controls.object(), [&shown] { shown.setActive(true); });
  // Tipped towards the rider, or it would be seen edge on.
  everyFrame(shown,
             [&shown, &arrow, &horse] { shown.setRotation(math::angleAxis(-40, horse.right()) * arrow.rotation()); });
  return arrow.add<Target>();
}

JumpModeManager& addManager(const LevelBuilder& level, const Course& course, const art::Arena& arena) {
  scene::Object& mode = *level.driver.JumpMode;
  auto& manager = mode.add<JumpModeManager>();
  manager.PickSound = art::sound(Sound::Checkpoint);
  manager.ConffetiSound = art::sound(Sound::Confetti);
  manager.Crowd_hooting = art::sound(Sound::CrowdCheer);
  manager.Crowd_Shock = art::sound(Sound::CrowdShock);

  const Racer player = addRacer(mode, *level.spawn, Turnout::Saddle, 0);
  addSuccessCamera(player.horse, 1.2f).setSiblingIndex(0);
  // Both speeds are the canter, so this horse gains nothing from a sprint; the race passes a
  // higher second speed here.
  animal::Animal& legs = giveToPlayer(player, canter, canter, leap);
  manager.Player = legs;
  manager.Rider = player.rider;
  camera_rig::FreeLook& rig = addChaseCamera(mode, player.horse, 7, 0.58f);
  manager.PlayerCam = rig.get<render::Camera>();

  const RidingControls controls(player.horse, RidingControls::Steering::Sharp);
  ui::Button& stop = addHoldButton(controls.canvas, "Stop", discSprite(tone::red, "✋"), thumb::sprint,
                                   {input::Key::S, input::Key::Down});
  // Letting go puts the multiplier back to 1, whatever it was before the press, so another effect
  // that changes it would be lost on release.
  whileHeld(stop, [&legs](bool held) { legs.speedMultiplier = held ? 0 : 1; });
  // Where a race passes its track width, a jump course passes twice the arena's diagonal. From any
  // spot inside the arena that reaches past the edge on both sides, whichever way the lesson
  // faces.
  addLessons(level, course, 2 * glm::distance(arena.min, arena.max), controls, "stop", stop);
  manager.HorseDirectionArrow = addArrow(player.horse, controls.canvas);
  manager.Controls_ui = controls.canvas;
  manager.Jumpbutton = controls.jump.object();
  manager.Jumpbutton2 = controls.secondJump.object();
  manager.STOPbutton = stop.object();
  manager.Leftbutton = controls.left.object();
  manager.Rightbutton = controls.right.object();

  const Tally bars(*level.driver.ButonsCanvas, "💥", "Bars down");
  manager.hits = bars.count;
  manager.requiredhits = bars.total;
  return manager;
}

// The gate sits at the obstacle's own origin, and the trigger is shifted `beyond` metres ahead of
// it, so the horse enters it after the bars. The ring is measured from the same origin, 3.6 m back
// on the approach side, and stays lit until the pass has been hit. Gates join TriggerCollider in
// the order in which addObstacle adds obstacles, so the two lists share their indices.
void addPass(scene::Object& obstacle, LevelProgress& progress, float beyond) {
  scene::Object& gate = obstacle.addChild("Pass");
  gate.add<physics::BoxCollider>(Vec3(art::barSize.x - 1, 8, 0.3f), math::forward * beyond, Role::Trigger);
  Pass& pass = gate.add<Pass>();
  pass.LP = progress;
  progress.TriggerCollider.emplace_back(gate);

  scene::Object& beacon = gate.addChild("TakeOffRing", -math::forward * takeOff);
  art::addBeacon(beacon, 1.5f);
  everyFrame(beacon, [&beacon, &pass] { beacon.setActive(!pass.hasBeenHit); });
}

scene::Object& addObstacle(const LevelBuilder& level, LevelProgress& progress, const data::Node& entry,
                           const Pose& pose, float height) {
  scene::Object& obstacle = level.add("Obstacle", pose);
  progress.obstacles.emplace_back(obstacle);
  const auto kind = art::Obstacle(entry["is"].oneOf({"upright", "flowers", "wall", "oxer", "water"}, 0));
  // The obstacle is already in the list at this point, so the number passed on starts at 1 for the
  // first one.
  const scene::Objects bars = art::addObstacle(obstacle, kind, height, int(progress.obstacles.size()));
  // The furthest bar along the obstacle's forward axis decides where the pass lies. With bars at 0
  // and 1.2 the trigger is centred at 1.2 + 1.6 = 2.8; with a single bar at 0 it is at 1.6. Bars
  // behind the origin do not pull it back, since the search starts from 0.
  float lastBar = 0;
  for (const Ref<scene::Object>& bar : bars) {
    bar->add<physics::BoxCollider>(art::barSize, Vec3(), Role::Trigger);
    bar->add<physics::RigidBody>().isKinematic = true;
    auto& knockable = bar->add<JumpBar>();
    knockable.LP = progress;
    // However many fall, an obstacle costs one hit.
    knockable.AddHit = bar == bars.front();
    lastBar = std::max(lastBar, bar->localPosition().z);
  }
  soundOnTouch(*bars.front(), art::sound(Sound::BarKnock));
  addPass(obstacle, progress, lastBar + passBeyondBars);
  return obstacle;
}

}  // namespace

// The spawn has to be set before addManager, which places the player's horse there. The manager in
// turn has to come before the progress, whose confetti hangs on that horse. A line without a jump
// is refused before anything is built.
void sections::arena(LevelBuilder& level, const data::Node& section) {
  if (level.stage.mode != ModeIndex::Race || GameManager::isRace(level.stage.id)) {
    section.fail("this level's number is not that of a jump course");
  }
  const Course course(section["line"], {"jump", "lesson"});
  if (course.all("jump").empty()) section["line"].expected("at least one jump");
  art::Arena arena(course.line);
  arena.going = goingOf(section);
  arena.season = seasonOf(section);
  level.groundHeight = [](Vec3) { return 0.0f; };
  level.spawn = course.line.pose(0);
  addVenue(level, arena);
  addCourseCoins(level, course, 1);
  const JumpModeManager& manager = addManager(level, course, arena);

  auto& progress = level.add("Course").add<LevelProgress>();
  progress.requiredHits = section["hits"].within(1, 9).integer();
  progress.Complete_particle = addHiddenChild(manager.Player->object(), "Confetti");
  art::addConfetti(*progress.Complete_particle);
  addAnnouncement(level, "Too many bars down!", [&progress] { return progress.currentHits >= progress.requiredHits; });

  const float height = section["height"].within(0.7, 1.25).number();
  for (const Course::Entry& jump : course.all("jump")) {
    scene::Object& obstacle = addObstacle(level, progress, jump.node, course.line.pose(jump.from), height);
    // addObstacle has just added to the list, so its size is this jump's number: the first becomes
    // `jump1`, in running order.
    level.named[fmt::format("jump{}", progress.obstacles.size())] = obstacle;
  }
  level.named["start"] = manager.Player->object();
  level.named["ring"] = level.add("Ring", {(arena.min + arena.max) / 2.0f});
}

}  // namespace brindlemoor::scenes
