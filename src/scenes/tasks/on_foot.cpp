// Setting out on foot, getting about, and mounting.

#include "scenes/tasks/on_foot.h"

#include "art/cast/people.h"
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "platform/physics/character_controller.h"
#include "scenes/gameplay/farmer.h"
#include "world/camera/orbit_camera.h"
#include "world/player/controls.h"
#include "world/player/player_switching.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/farmer_chores.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

using theme::hidden;

// Makes the waiting animal solid to someone on foot. The box takes its height and length from the
// species, and its centre is raised by half the height so that its underside rests at the animal's
// origin. The child carries the name animalBulk because tasks::mount looks it up by that name to
// switch it off.
void addBulk(const LevelBuilder& level) {
  const bool isFoal = GameManager::candidateFor(level.stage.mode, level.stage.id) == 1;
  const art::AnimalSize size = art::sizeOf(isFoal ? art::Species::Foal : art::Species::Stallion);
  // On the animal itself, which passes through its own parts.
  scene::Object& bulk = level.stage.animal->addChild(animalBulk);
  bulk.add<physics::BoxCollider>(Vec3(0.4f, size.height, size.length * 0.6f), math::up * size.height / 2.0f);
}

/// A point at which only the farmer is offered a button.
DirectionCheckpoint& addFarmersPoint(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                                     const std::string& verb) {
  // The check for the farmer comes first, so an entry met when nobody is on foot is reported
  // before a point is added for it.
  const scene::Object& farmer = farmerFor(level, entry);
  auto& task = level.addPoint(entry, emoji).add<DirectionCheckpoint>();
  task.GM = level.driver;
  task.mainModel = modelOf(farmer);
  // Relies on the order of the farmer's children: the canvas has to be the second one.
  task.PlayerCanvas = farmer.child(1).get<ui::Canvas>();
  task.ActionButton = level.addActionButton(entry["icon"].text(emoji), verb);
  return task;
}

}  // namespace

// Checks before handing out level.player, because that field stands for whoever is being played:
// tasks::mount points it at the animal, and from then on it is no longer the farmer.
scene::Object& farmerFor(const LevelBuilder& level, const data::Node& entry) {
  if (!level.isOnFoot()) entry.fail("only the farmer on foot can do this");
  return *level.player;
}

// Nothing happens while the level is being built. The caller hangs the returned step behind a
// point, and the controls go and the fade begins once that point shows it.
scene::Object& addBlackout(const LevelBuilder& level, scene::Object& next) {
  scene::Object& step = addHiddenChild(level.root, "Blackout");
  whenShown(step, [&driver = level.driver] {
    driver.StickHide();
    Controls::Instance->Hide();
    driver.fadein();
  });
  auto& wait = step.add<ON_OFF_AFTER_TIME>();
  // One second lets the fade finish before `next` appears. A caller whose `next` has a delay of
  // its own can shorten this on the returned step, as tasks::mount does.
  wait.time_ = 1;
  wait.OnItems_end = {next};
  return step;
}

// The fallback is checked like a name from the level data, so a model that lacks it is reported
// too, and so is a model without an animator.
std::string stateOf(const scene::Object& model, const data::Node& name, std::string_view fallback) {
  const std::string state = name.text(fallback);
  const Ref<animation::Animator> animator = model.get<animation::Animator>();
  if (!animator || !animator->hasState(state)) name.expected(fmt::format("a state of the {}", model.name()));
  return state;
}

// Needs the spawn to be known already. It leaves behind what later entries build on: the farmer as
// level.player and under the name "farmer", the bulk on the animal, and the player_chamger on the
// root, from which tasks::mount takes the orbit camera.
void sections::onFoot(LevelBuilder& level, const data::Node& section) {
  if (!level.spawn) section.fail("the level needs a `spawn`, where the animal waits");
  Stage& stage = level.stage;
  const Pose start = level.pose(section);
  scene::Object& farmer = addFarmer(level.driver, start);
  level.driver.Farmer = level.player = level.named["farmer"] = farmer;
  level.here = start.position;
  addBulk(level);
  // Or it would set off the points that are switched on around it.
  stage.animal->setTag({});
  stage.animal->add<pla>().Animation_name = stateOf(*stage.animal, section["animal_does"], art::animalStates::graze);

  auto& changer = level.root.add<player_chamger>();
  // Switched off before its fields are filled in, so that it can't act on half of them.
  changer.setEnabled(false);
  changer.Horsecontrols = stage.hud.horseControls;
  changer.humancontrols = stage.hud.humanControls;
  changer.Rpgcam = addOrbitCamera(farmer);
  changer.Farmer = farmer;
  changer.spawn_pos = level.add("FarmerSpawn", start);
  changer.Horseplayer = stage.animal;
  changer.OffItems = {stage.animalCamera->object()};

  scene::Object& map = addHiddenChild(level.root, "ShowMap");
  whenShown(map, [&driver = level.driver] { driver.showMiniMap(true); });
  // Called once the first step is known. It replaces the whole list, so the map has to be named
  // again here beside that step.
  level.startWith = [&changer, &map](scene::Object& first) { changer.OnItems = {map, first}; };
}

// The farmer's point leads to a blackout, the blackout shows Mounting, and Mounting enables the
// rider, the animal's camera, InSaddle and the following step. The rider and the on-foot section
// must have been built before this, since both are looked up here.
Step tasks::mount(LevelBuilder& level, const data::Node& entry) {
  Stage& stage = level.stage;
  if (!level.named.contains("rider")) entry.fail("the level needs a `rider`");
  DirectionCheckpoint& point = addFarmersPoint(level, entry, "🏇", "Mount");

  auto& mounting = addHiddenChild(level.root, "Mounting").add<HorseRiddingOn>();
  mounting.Horseplayer = stage.animal;
  // A mixed pose: the place is where the animal waits, but the direction is that of the farmer's
  // point.
  mounting.HorsePosition = level.add("Saddled", {level.spawn->position, point.object().rotation()});
  mounting.Farmer = level.player;
  mounting.HorseControler = stage.hud.horseControls;
  mounting.HorseCamera = stage.animalCamera;
  // The rider is hidden now, while the level is built, and listed to be enabled again when the
  // farmer is up.
  mounting.EnableObject = {hidden(*level.named["rider"]), stage.animalCamera->object()};
  mounting.DisableObject = {stage.hud.humanControls, level.root.get<player_chamger>()->Rpgcam->object(),
                            level.stage.animal->find(animalBulk)};
  std::ranges::copy(level.things(entry["hide"]), std::back_inserter(mounting.DisableObject));

  scene::Object& inSaddle = addHiddenChild(level.root, "InSaddle");
  // Puts back an animal tag, since sections::onFoot cleared the one on the waiting animal to keep
  // it from setting off points.
  whenShown(inSaddle, [&driver = level.driver] {
    driver.Player->setTag(tags::animal);
    driver.playSound(art::sound(art::Sound::Neigh));
    playState(driver.Player, art::animalStates::headShake);
  });
  mounting.EnableObject.emplace_back(inSaddle);

  // It changes over half a second after it starts, and the screen takes a whole one to darken.
  point.NextParticle = addBlackout(level, mounting.object());
  point.NextParticle->get<ON_OFF_AFTER_TIME>()->time_ = 0.5f;
  // Must come after the point and mounting.Farmer have been set, as both need level.player to be
  // the farmer still. Entries built after this one get the animal, placed at the spawn.
  level.player = stage.animal;
  level.here = level.spawn->position;
  return {point.object(), [&mounting](scene::Object& next) { mounting.EnableObject.emplace_back(next); }};
}

// The point shows Meal, which holds the farmer in place under its own view for 3.6 seconds; then
// Meal goes off and Release gives the stick back. Without an `is`, the snack is food.
Step tasks::snack(LevelBuilder& level, const data::Node& entry) {
  const bool isDrink = entry["is"].oneOf({"food", "drink"}, 0) == 1;
  DirectionCheckpoint& task = addFarmersPoint(level, entry, isDrink ? "💧" : "🍓", isDrink ? "Drink" : "Eat");
  task.Eating = !isDrink;
  task.Drinking = isDrink;
  task.ActionAnim = isDrink ? art::personStates::drink : art::personStates::eat;
  task.EatSound = art::sound(isDrink ? art::Sound::Drink : art::Sound::Eat);

  // He is shown from the front, and stands still until he has finished.
  scene::Object& meal = hidden(level.add("Meal", task.object().pose()));
  task.OnObject = meal;
  task.OnItems = {meal};
  task.OffItems = level.things(entry["hide"]);
  const Vec3 chest = meal.position() + math::up * 1.3f;
  scene::Object& view = level.addView(entry["view"], chest, meal.euler().y + 55, 4.2f, 1.7f).object();
  // Hung under the meal and left switched on itself, the view comes and goes with the meal.
  view.setParent(&meal);
  view.setActive(true);
  // The farmer is captured at building time, because level.player may mean the animal by the time
  // the meal is shown.
  whenShown(meal, [&meal, farmer = level.player, &driver = level.driver] {
    driver.StickHide();
    farmer->setPose(meal.pose());
  });
  scene::Object& release = addHiddenChild(level.root, "Release");
  whenShown(release, [&driver = level.driver] { driver.StickShow(); });
  auto& wait = meal.add<ON_OFF_AFTER_TIME>();
  wait.time_ = 3.6f;
  wait.OffItems_end = {meal};
  wait.OnItems_end = {release};
  return {task.object(), stepOf(task).leadTo};
}

// The point starts a blackout, which shows Threshold with its zone, and IntoCave on that object
// then switches to Inside. The zone is centred on the point, where the farmer already stands when
// it comes on.
Step tasks::enterCave(LevelBuilder& level, const data::Node& entry) {
  DirectionCheckpoint& point = addFarmersPoint(level, entry, "🔦", "Go in");
  scene::Object& threshold = hidden(level.add("Threshold", point.object().pose()));
  LevelBuilder::addZone(threshold, 30);
  point.NextParticle = addBlackout(level, threshold);

  scene::Object& inside = hidden(level.add("Inside", level.pose(entry["inside"])));
  // Turns the orbit camera to look the way Inside faces, and returns the stick that the blackout
  // took away.
  whenShown(inside, [&inside, &driver = level.driver] {
    RPGCamera::Instance->x = inside.euler().y;
    driver.StickShow();
  });
  auto& cave = threshold.add<IntoCave>();
  cave.GM = level.driver;
  cave.PosObject = inside;
  cave.OffItems = level.things(entry["hide"]);
  // The threshold switches itself off along with the entry's own things, which takes its zone away
  // too.
  cave.OffItems.emplace_back(threshold);
  cave.OnItems = level.things(entry["show"]);
  cave.OnItems.emplace_back(inside);
  level.here = inside.position();
  return {point.object(), [&cave](scene::Object& next) { cave.OnItems.emplace_back(next); }};
}

scene::Object& things::tool(LevelBuilder& level, const data::Node& entry) {
  // The index of the name is cast straight to art::Tool, so this list must keep the order of that
  // enum. things::person has the same list.
  const auto tool = art::Tool(entry["is"].oneOf({"hammer", "axe", "can", "blower", "basket", "crate"}));
  // Without a place the tool goes into the farmer's hand, so such an entry works only while he is
  // on foot.
  if (!entry["at"]) return art::addTool(modelOf(farmerFor(level, entry)), tool);
  scene::Object& object = level.add(entry["is"].text(), level.pose(entry));
  object.setPosition(object.position() + math::up * entry["height"].within(0, 3).number(0));
  object.setLocalScale(Vec3(1.5f));
  art::dressTool(object, tool);
  return object;
}

scene::Object& things::laneFences(LevelBuilder& level, const data::Node& entry) {
  constexpr float thickness = 0.8f;
  // Only the position is taken from the entry's pose; a direction given there has no effect on the
  // lane.
  scene::Object& lane = level.add("lane_fences", {level.pose(entry).position});
  const Vec3 size{thickness, 3, entry["length"].within(1, 100).number()};
  // The width is measured between the outer faces. With a width of 10 the half is 5, each fence is
  // centred 4.6 from the middle, and its 0.8 of thickness reaches from 4.2 to 5.
  const float halfWidth = entry["width"].within(2, 30).number() / 2;
  // Each is named after the way it turns him.
  for (const auto& [tag, side] : {std::pair(tags::leftFence, 1), {tags::rightFence, -1}}) {
    scene::Object& fence = lane.addChild(tag, math::right * (halfWidth - thickness / 2) * float(side)).setTag(tag);
    // A trigger, so it notices him without stopping him. Being 3 high and centred 1 up, it reaches
    // from 0.5 below the lane's origin to 2.5 above.
    fence.add<physics::BoxCollider>(size, math::up, physics::Role::Trigger);
  }
  return lane;
}

}  // namespace brindlemoor::scenes
