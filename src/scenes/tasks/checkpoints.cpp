/*
 * Builds the points at which the player stops to act, eat or drink, and a step that only switches
 * things on and off. Each builder fills a task component from the level's entry and returns a
 * Step, whose function is given the next step's object and stores it in that component. Effects
 * during a task run through hidden objects: the task holds them in its lists, and showing one runs
 * the callback attached to it. These callbacks read the task when they run, so fields set later in
 * the build still count.
 */
#include "world/tasks/checkpoints.h"

#include "art/props/props.h"
#include "platform/tween/tween.h"
#include "scenes/tasks/basics.h"
#include "world/camera/orbit_camera.h"
#include "world/player/controls.h"
#include "world/tasks/eating.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

/// From an animal's middle to its muzzle on the ground, as a share of its length.
constexpr float muzzleReach = 0.52f;

}  // namespace

// Hold goes among the task's `seeds` and Release among its `enables`, so the controls go when the
// first is shown and come back with the second. Without `enable_end` and Release, nothing here
// would bring them back.
void holdAnimalDuring(Camera_chkpoint& task, LevelBuilder& level) {
  scene::Object& hold = addHiddenChild(level.root, "Hold");
  scene::Object& release = addHiddenChild(level.root, "Release");
  whenShown(hold, [] { Controls::Instance->Hide(); });
  whenShown(release, [&driver = level.driver] {
    // Asked at the moment of release: if the level has been won by then, the controls stay hidden.
    if (!driver.IsLevelSucees) Controls::Instance->Show();
  });
  task.seeds.emplace_back(hold);
  task.enable_end = true;
  task.enables.emplace_back(release);
}

namespace {

/// Has the farmer stand still while he acts, and swings the view round so that his back does not hide it.
void watchFarmerDuring(Camera_chkpoint& task, LevelBuilder& level) {
  task.if_human = task.cameramove = true;
  task.rot_value = task.object().euler().y;
  scene::Object& swing = addHiddenChild(level.root, "Swing");
  whenShown(swing, [&task] {
    // What he picks up comes to his hand, however far off he has stopped.
    if (task.obj && std::ranges::count(task.OffItems, task.obj) > 0) {
      // `obj` is set by addCheckpoint only after this callback is attached, which works because it
      // is read here. By default an animated task has a Timetaken of 1.25 seconds, so the thing is
      // in his hand after 0.875, before that time is up.
      tween::move(task, *task.obj, task.Player->toWorld({0.1f, 0.1f, 0.75f}), task.Timetaken * 0.7f);
    }
    RPGCamera& orbit = *RPGCamera::Instance;
    // The signed shortest turn from the view's yaw to the target's. Adding it to `orbit.x`,
    // instead of using the target's yaw itself, keeps the swing from going the long way round.
    // From 350 with the target at 20, `facing` is 30 and `sideOn` 310: a turn of 40 degrees that
    // ends 70 from the target's yaw, on the side where the view already was.
    const float facing = math::deltaAngle(orbit.x, orbit.target->euler().y);
    const float sideOn = orbit.x + facing - std::copysign(70.0f, facing);
    tween::value(orbit, orbit.x, sideOn, 0.8f, [&orbit](float yaw) { orbit.x = yaw; }).ease(tween::Ease::InOutSine);
  });
  task.seeds.emplace_back(swing);
}

}  // namespace

Camera_chkpoint& addCheckpoint(LevelBuilder& level, const data::Node& entry) {
  auto& task = level.addPoint(entry, "🚩").add<Camera_chkpoint>();
  task.ActionSound = entry["sound"] ? soundOf(entry["sound"]) : art::sound(art::Sound::Checkpoint);
  task.OnItems = level.things(entry["show"]);
  task.OffItems = level.things(entry["hide"]);
  task.Anim_name = entry["does"].text("");
  task.animation = !task.Anim_name.empty();
  task.anim = animatorOfPlayer(*level.player);
  // Checked while the level is built, so that a misspelt state is reported against its entry and
  // not met in play.
  if (task.animation && !task.anim->hasState(task.Anim_name)) entry["does"].expected("a state of the player");

  // With "does" but no "seconds", AfterTasktaken is 2.5 and Timetaken 1.25; with neither key, both
  // are 0.
  const float seconds = entry["seconds"].within(0, 30).number(task.animation ? 2.5f : 0);
  task.AfterTasktaken = seconds;
  task.Timetaken = seconds / 2;
  if (entry["press"]) level.addButtonTo(task, entry, entry["icon"].text("🚩"), entry["press"].text());
  if (level.isOnFoot()) {
    if (task.animation) watchFarmerDuring(task, level);
    // Without the key both flags keep their defaults; with it, true sets `holdwalk` and false sets
    // `notholdwalk`.
    if (entry["carries"]) (entry["carries"].flag() ? task.holdwalk : task.notholdwalk) = true;
  } else if (task.animation) {
    holdAnimalDuring(task, level);
  }
  if (entry["look_at"]) {
    task.lookrotation = true;
    task.obj = level.thing(entry["look_at"]);
  }
  return task;
}

Step tasks::checkpoint(LevelBuilder& level, const data::Node& entry) {
  Camera_chkpoint& task = addCheckpoint(level, entry);
  // Runs once the next step is known, and turns `rot_value` towards it. Where wayTo gives no
  // answer, the earlier value stays, which for an animated task on foot is the point's own yaw.
  const auto leadTo = [&task](scene::Object& next) {
    task.NextParticle = next;
    task.rot_value = LevelBuilder::wayTo(task.object(), next).value_or(task.rot_value);
  };
  return {task.object(), leadTo, true};
}

EatObject& addMeal(LevelBuilder& level, const data::Node& entry, bool isDrink) {
  struct Food {
    std::string_view prop, emoji;
  };
  const Food food = isDrink ? Food{"", "💧"}
                            : entry["food"].choice<Food>(
                                  {{"grass", {"grass", "🌿"}}, {"apples", {"apples", "🍎"}}, {"hay", {"hay", "🌾"}}},
                                  Food{"grass", "🌿"});
  scene::Object& point = level.addPoint(entry, food.emoji);
  auto& meal = point.add<EatObject>();
  meal.ActionAnim = isDrink ? art::animalStates::drink : art::animalStates::eat;
  meal.EatSound = art::sound(isDrink ? art::Sound::Drink : art::Sound::Eat);
  meal.OnOfftItems = {point.child(0)};
  level.addButtonTo(meal, entry, std::string(food.emoji), isDrink ? "Drink" : "Eat");

  // The animal stands on the point, facing its food.
  const bool isFoal = GameManager::candidateFor(level.stage.mode, level.stage.id) == 1;
  const float reach = art::sizeOf(isFoal ? art::Species::Foal : art::Species::Stallion).length * muzzleReach;
  // The food lies as far ahead of the point as the muzzle reaches from the animal's middle: for a
  // length of 2.5 metres, 1.3 metres. Both the view and the helping below are placed by it.
  const Vec3 plate = level.onGround(point.position() + point.forward() * reach);
  meal.objective_pos = point;
  meal.objective_camera = level
                              .addView(entry["view"], (plate + point.position()) / 2.0f + math::up * 0.8f,
                                       point.euler().y + 70, isFoal ? 3.8f : 5, 1.7f)
                              .object();
  // Drinking adds no prop, which is why its `prop` may stay empty.
  if (!isDrink) {
    scene::Object& helping = point.addChild("Food", point.toLocal(plate));
    art::addProp(helping, food.prop);
    meal.OffItemsAfterTime = {helping};
    meal.offtime = 3.2f;
  }
  return meal;
}

Step tasks::eat(LevelBuilder& level, const data::Node& entry) { return stepOf(addMeal(level, entry, false)); }

Step tasks::drink(LevelBuilder& level, const data::Node& entry) { return stepOf(addMeal(level, entry, true)); }

// Showing the step's object sets off both components: one switches the things, the other waits
// `time_` seconds, 0 by default, before it turns to the next step.
Step tasks::switchThings(LevelBuilder& level, const data::Node& entry) {
  scene::Object& step = addHiddenChild(level.root, "switch");
  auto& change = step.add<ObjectEnable>();
  change.EnableObjects = level.things(entry["show"]);
  change.DisableObjects = level.things(entry["hide"]);
  auto& wait = step.add<ON_OFF_AFTER_TIME>();
  wait.time_ = entry["seconds"].within(0, 60).number(0);
  return {step, [&wait](scene::Object& next) { wait.OnItems_end = {next}; }};
}

}  // namespace brindlemoor::scenes
