/*
 * Builds the steps of an outing: followers that set off with the horse, a shared meal, a tree
 * shaken for its apples, and a goat brought out of the water. Most of the work is done while the
 * level is built, when objects are placed hidden or idle and wired so that showing one sets off
 * the next part. Each task returns the object that begins it, together with a way to attach the
 * step that follows. Followers have to exist before join or picnic names them, while rescue makes
 * the goat a follower only at its end.
 */
#include "scenes/tasks/outings.h"

#include "art/effects.h"
#include "art/props/family_props.h"
#include "art/valley/valley.h"
#include "platform/animal/ai.h"
#include "platform/animation/props.h"
#include "scenes/tasks/basics.h"
#include "world/markers/icon_show.h"
#include "world/movers/scripted_movers.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/drop_apples.h"
#include "world/tasks/eating.h"
#include "world/tasks/farm_scenes.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

// Two mistakes are told apart: level.thing looks up the name itself, and a thing that is there but
// has no AiControl is reported here.
animal::AiControl& followerNamed(const LevelBuilder& level, const data::Node& name) {
  const auto follower = level.thing(name).get<animal::AiControl>();
  if (!follower) name.expected("an animal that `follows`");
  return *follower;
}

/// Where a follower stands at a picnic, facing its own helping. It eats when this is switched on.
void addSeat(LevelBuilder& level, EatObject& meal, animal::AiControl& guest, Vec3 middle, float side,
             std::string_view food) {
  // Seat and food lie on one ray from the middle, at 3 and 1.9, so the guest looks inwards at a
  // helping 1.1 in front of it.
  const Vec3 outwards = math::heading(side);
  scene::Object& seat = level.add("Seat", {level.onGround(middle + outwards * 3.0f), math::lookRotation(-outwards)});
  scene::Object& helping = level.add("Food", {level.onGround(middle + outwards * 1.9f)});
  art::addProp(helping, food);
  meal.OffItemsAfterTime.emplace_back(helping);

  // The plate is what makes the guest eat. It stays hidden until the meal reaches its
  // OnItemsAfterTime, the same moment for which the helping is listed to vanish.
  scene::Object& plate = addHiddenChild(seat, "Plate");
  LevelBuilder::addZone(plate, 0.5f);
  auto& eating = plate.add<Eat_Object_Family>();
  eating.ActionAnim = art::animalStates::eat;
  eating.AIcomponent = guest.object();
  meal.OnItemsAfterTime.emplace_back(plate);

  // The cut to the meal's own view hides the step from wherever it has got to.
  scene::Object& usher = addHiddenChild(seat, "Usher");
  // The pose puts the guest on its seat at once, and the new target keeps its AI from walking off
  // again towards whatever it was following.
  whenShown(usher, [&guest, &seat] {
    guest.object().setPose(seat.pose());
    guest.setTarget(seat);
  });
  meal.OnStartItems.emplace_back(usher);
  meal.AI_components.emplace_back(guest.object());
  meal.objective.emplace_back(seat);
}

/// Hangs under the crown, and bounces to the ground once its animator is enabled.
scene::Object& addFallingApple(const LevelBuilder& level, scene::Object& apples, const scene::Object& tree) {
  // The number of apples already hung serves as the index, so it must be read before the new one
  // is added. Steps of 137.5 degrees spread them round the crown without lining up: 0, 137.5, 275
  // and so on.
  const auto index = float(apples.childCount());
  const Vec3 out = math::heading(index * 137.5f);
  // The distance from the trunk varies between 0.9 and 1.8. For index 3, 1.11 wraps to 0.21 and
  // gives 1.11. It is worked out in the tree's own space, so a larger tree hangs its apples higher
  // and wider.
  const Vec3 twig = tree.toWorld(out * (0.9f + std::fmod(index * 0.37f, 0.9f)) + math::up * 3.1f);
  const Vec3 rest = level.onGround(twig + out * 0.5f) + math::up * 0.17f;
  scene::Object& apple = apples.addChild("Apple");
  apple.setPosition(twig);
  apple.setLocalScale(Vec3(1.35f));
  art::addApple(apple);
  // The length varies too, from 0.75 up to 1.05, so that the apples don't land together; index 3
  // gets 0.84.
  animation::addOneShot(apple, 0.75f + std::fmod(index * 0.13f, 0.3f), [twig, rest](scene::Object& fruit, float done) {
    constexpr float landing = 0.65f;
    // The fall takes the first 0.65 of the time and speeds up, as its square is used: at 0.325 the
    // apple is a quarter of the way down. The rest is one hop, highest at 0.825 with 0.35 added,
    // which also carries it outwards to its resting place.
    const float fall = std::min(done / landing, 1.0f), bounce = math::inverseLerp(landing, 1, done);
    Vec3 position = math::lerp(twig, rest, bounce);
    position.y = math::lerp(twig.y, rest.y, fall * fall) + 0.35f * std::sin(bounce * math::pi);
    fruit.setPosition(position);
  });
  return apple;
}

/// Rocks the tree when it is switched on.
scene::Object& addTremor(LevelBuilder& level, scene::Object& tree) {
  scene::Object& tremor = addHiddenChild(level.root, "Tremor");
  // The swing shrinks with the time left and is zero at the end, so the tree finishes with no
  // tilt. The animator is enabled from the start because showing the hidden object is what sets it
  // going.
  animation::addOneShot(tremor, 1.6f, [&tree](scene::Object&, float done) {
    tree.setLocalEuler(Vec3(2.5f, 0, 3.5f) * (1 - done) * std::sin(done * 30));
  }).setEnabled(true);
  return tremor;
}

/// The apple task leaves the minimap hidden.
scene::Object& addMapOpener(LevelBuilder& level) {
  auto& opener = addHiddenChild(level.root, "ShowMap").add<HorseAnimation>();
  opener.Animator_ = level.driver.MiniMap->get<animation::Animator>();
  opener.AnimBool = "mapshow";
  opener.booltype = true;
  return opener.object();
}

/// Lies on the bank, and slides out to make a ramp between two points once its blend is started.
GoatLerp& addGangplank(LevelBuilder& level, Vec3 bank, Vec3 water) {
  const Vec3 inland = math::normalized(math::flat(bank - water));
  // One longer than the gap, so that the ramp overlaps both ends by a half. For a gap of 4 the
  // plank is 5 long, and it waits on the ground reaching 5 inland from the bank.
  const float length = glm::distance(bank, water) + 1;
  const Vec3 near = level.onGround(bank), far = level.onGround(bank + inland * length);
  scene::Object& plank = level.add("Plank", {(near + far) / 2.0f + math::up * 0.12f, math::lookRotation(far - near)});
  plank.setLocalScale({1, 1, length / art::plankLength});
  art::addProp(plank, "plank");
  auto& slide = plank.add<GoatLerp>();
  slide.Goat = plank;
  // Faces from the water to the bank, the same way inland as the waiting plank, so it slides out
  // without turning round.
  slide.endp = level.add("Ramp", {(bank + water) / 2.0f, math::lookRotation(bank - water)});
  slide.totaltime = 1.6f;
  return slide;
}

}  // namespace

Step tasks::join(LevelBuilder& level, const data::Node& entry) {
  scene::Object& step = addHiddenChild(level.root, "join");
  // The names are looked up while the level is built, so a wrong one is reported then and not when
  // the step is reached.
  for (const data::Node& name : entry["who"].required().list()) {
    whenShown(step, [&follower = followerNamed(level, name)] { follower.setEnabled(true); });
  }
  auto& handOn = step.add<on_off_items>();
  return {step, [&handOn](scene::Object& next) { handOn.OnItems_end = {next}; }};
}

Step tasks::picnic(LevelBuilder& level, const data::Node& entry) {
  EatObject& meal = addMeal(level, entry, false);
  const scene::Object& point = meal.object();
  const Vec3 middle = level.onGround(point.position() + point.forward() * 3.0f);
  const float yaw = point.euler().y;
  if (entry["blanket"].flag(false)) art::addProp(level.add("Blanket", {middle, point.rotation()}), "picnic");

  // The guests leave the side towards the camera open.
  constexpr float sides[] = {-10, -95, -52};
  const std::vector<data::Node> guests = entry["with"].required().list();
  // Has to come before the loop, which takes one angle from `sides` for each guest.
  if (guests.size() > std::size(sides)) entry["with"].expected("at most three animals");
  for (std::size_t guest = 0; guest < guests.size(); ++guest) {
    // Angles are relative to the way the point faces. With a yaw of 90, the guests sit at 80, -5
    // and 38 degrees around the middle.
    addSeat(level, meal, followerNamed(level, guests[guest]), middle, yaw + sides[guest], entry["food"].text("grass"));
  }
  meal.withfamily = true;
  meal.ontime = 0.4f;
  meal.anim_time = 4.5f;
  meal.objective_camera = level.addView(entry["view"], middle + math::up * 0.7f, yaw + 88, 7.5f, 2.4f).object();
  return stepOf(meal);
}

Step tasks::shakeTree(LevelBuilder& level, const data::Node& entry) {
  // The tree is part of the track and not of the level's own things, so it is searched for there
  // by the name of its place.
  const Ref<scene::Object> tree = level.driver.JungleTrack->find(entry["at"].text());
  if (!tree) entry["at"].expected("the place of an apple tree");
  scene::Object& point = level.addPoint(entry, "🌳");
  auto& task = point.add<dropapples>();
  level.addButtonTo(task, entry, "🌳", "Shake");
  task.ActionSound = art::sound(art::Sound::TreeShake);
  task.animation = task.setposition = task.applesfall = task.enable_end = task.success_wait = true;
  task.Anim_name = art::animalStates::rear;
  // The horse stands 2.1 short of the trunk, on the side it comes from, and faces the tree.
  task.spawnpoint = level.add("Stand", {level.onGround(tree->position() - point.forward() * 2.1f), point.rotation()});
  task.timetaken = 1.5f;
  task.OnItems = {addTremor(level, *tree)};
  task.enables = {addMapOpener(level)};
  task.maincam = level.stage.animalCamera;
  // Scales the view with the tree, so that a tree twice as large is seen from 15 instead of 7.5,
  // aimed 4.6 up instead of 2.3.
  const float size = tree->localScale().y;
  task.stillcame = level.addView(entry["view"], tree->position() - point.forward() + math::up * 2.3f * size,
                                 point.euler().y + 115, 7.5f * size, 1.9f);
  // The still camera counts as the main one, so the marker would show through it.
  everyFrame(point, [&task, marker = point.get<IconShow>()] {
    if (task.taskStarted) marker->iconImage->object().parent()->setActive(false);
  });

  // The loop below ends because every call hangs one more child here, and that count is also the
  // index that places the apple.
  scene::Object& apples = level.add("Apples");
  while (apples.childCount() < 12) task.apples.emplace_back(addFallingApple(level, apples, *tree));
  // With a name given, entries built later can refer to the fallen apples.
  if (entry["apples"]) level.named[entry["apples"].text()] = apples;
  return stepOf(task);
}

// Helping at the point shows `rescue`, which moves the goat to the bank; `rescue` then hands over
// to Rescued, and that switches off the rescue and the hearts, makes the goat a follower and shows
// the next step.
Step tasks::rescue(LevelBuilder& level, const data::Node& entry) {
  constexpr float afloat = 0.3f;
  scene::Object& goat = level.add("goat", level.pose(entry["goat"]));
  // There is no level to read away from water, which is how a goat placed on dry land is noticed.
  const std::optional<float> surface = art::valley().waterLevel(goat.position());
  if (!surface) entry["goat"]["at"].expected("a spot in the water");
  // The goat's origin is put 0.3 under the surface: with water at 10 it floats at 9.7. Adding
  // `afloat` again gives the surface itself, as for the splash and the plank.
  const Vec3 bank = level.point(entry["bank"]), water{goat.position().x, *surface - afloat, goat.position().z};
  const Quat ashore = math::lookRotation(math::flat(bank - water));
  goat.setPose({water, ashore});
  art::dressAnimal(goat, art::Species::Goat);
  goat.add<pla>().Animation_name = art::animalStates::struggle;
  level.named["goat"] = goat;

  Camera_chkpoint& help = addCheckpoint(level, entry);
  level.addButtonTo(help, entry, "🛟", "Help");
  auto& rescue = addHiddenChild(level.root, "rescue").add<savefromdrowning>();
  help.NextParticle = rescue.object();
  // Copied after addButtonTo, so that the point and the rescue share one button.
  rescue.Actionbtn = help.ActionButton;
  rescue.Goat = goat;
  rescue.endp = level.add("Bank", {bank, ashore});
  rescue.totaltime = 3.2f;
  rescue.Particle = level.add("Splash", {water + math::up * afloat});
  art::addSplash(*rescue.Particle);
  rescue.lerpphata = theme::hidden(level.add("Hearts", {bank + math::up * 1.2f}));
  art::addHearts(*rescue.lerpphata);
  rescue.Stillcam = level.addView(entry["view"], math::lerp(water, bank, 0.5f) + math::up * 0.9f,
                                  math::yawOf(bank - water) + 105, 7.5f, 2.4f);
  // The plank is already laid while this capture is made, at building time. Showing the rescue
  // only starts its slide and puts the player back on the point.
  whenShown(rescue.object(),
            [&slide = addGangplank(level, bank, water + math::up * afloat), stand = help.object().pose()] {
              GameManager::Instance->Player->setPose(stand);
              playState(GameManager::Instance->Player, art::animalStates::nuzzle);
              GameManager::Instance->playSound(art::sound(art::Sound::Goat));
              slide.lerp = true;
            });

  // The rescue holds the goat in place for as long as it is active, and legs would have sunk it before.
  auto& handOn = addHiddenChild(level.root, "Rescued").add<on_off_items>();
  rescue.next = handOn.object();
  handOn.OffItems_end = {rescue.object(), rescue.lerpphata};
  whenShown(handOn.object(), [&goat] { addFollower(goat, art::Species::Goat, *GameManager::Instance->Player, 3); });
  return {help.object(), [&handOn](scene::Object& next) { handOn.OnItems_end = {next}; }};
}

}  // namespace brindlemoor::scenes
