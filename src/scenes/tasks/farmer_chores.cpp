// Nursing the foal and clearing the yard.

#include "world/tasks/farmer_chores.h"

#include "art/cast/people.h"
#include "art/effects.h"
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "presentation/sound.h"
#include "scenes/gameplay/farmer.h"
#include "scenes/tasks/on_foot.h"
#include "world/camera/timed_blend.h"
#include "world/markers/icon_show.h"
#include "world/player/player_switching.h"
#include "world/tasks/task_point.h"
#include "world/tasks/viewpoint_tasks.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// In the foal's own space: its right foreleg's shin, and where the farmer kneels to reach it.
constexpr Vec3 sorePlace{0.1f, 0.26f, 0.3f}, bedside{1.0f, 0, 0.3f};

// Worked out from where the patient stands during the build, so it must already be in its place.
// For a patient at the origin with no turn, the farmer kneels at x 1, z 0.3 and looks along
// negative x; flattening the direction keeps him from tilting down towards the shin.
scene::Object& addBedside(const LevelBuilder& level) {
  const scene::Object& patient = *level.stage.animal;
  const Vec3 place = level.onGround(patient.toWorld(bedside));
  return level.add("Bedside", {place, math::lookRotation(math::flat(patient.toWorld(sorePlace) - place))});
}

// `name` is both the object's name and the prop to load, so it has to be one that addProp knows.
scene::Object& addHiddenProp(scene::Object& parent, const char* name, Vec3 localPosition) {
  scene::Object& prop = hidden(parent.addChild(name, localPosition));
  art::addProp(prop, name);
  return prop;
}

/// Whirls a leaf's model away once it is blown; its `rotation` waits for that.
class Flutter : public scene::Component {
 public:
  explicit Flutter(LeafBlow& leaf) : leaf(leaf) {}

 private:
  void onFrame() override {
    // Until the leaf is blown, neither its time nor its model changes.
    if (!leaf->isBlown) return;
    flown += time::delta();
    get<rotation>()->setEnabled(true);
    // Only the model is scaled, so the trigger on the leaf's own object keeps its size.
    object().setLocalScale(Vec3((1 + flown) * math::smoothStep(2, 1.2f, flown)));
  }

  Ref<LeafBlow> leaf;
  float flown = 0;
};

// The outer object carries the trigger, the body and the LeafBlow, and its child the model that
// whirls, so the spin never turns the body. Without gravity a leaf stays at its height until it is
// pushed, and the damping then slows it.
LeafBlow& addLeaf(scene::Object& parent, Vec3 position, float yaw, scene::Object& blower) {
  scene::Object& object = parent.addChild("Leaf", position);
  object.add<physics::SphereCollider>(0.05f, math::up * 0.1f, physics::Role::Trigger);
  auto& body = object.add<physics::RigidBody>();
  body.useGravity = false;
  body.linearDamping = 1.3f;
  auto& leaf = object.add<LeafBlow>();
  leaf.setEnabled(false);
  // The gust in front of the farmer, not the farmer himself, stands in as `player`.
  leaf.player = blower;
  leaf.detectionRadius = 2.3f;
  leaf.blowForce = 8;
  scene::Object& model = object.addChild("Model", {}, math::euler(0, yaw, 0));
  art::addProp(model, "leaves");
  auto& whirl = model.add<rotation>();
  // Some 250, 330 and 110 degrees a second at 60 frames a second.
  std::tie(whirl.x, whirl.y, whirl.z) = std::tuple(4.2f, 5.5f, 1.8f);
  whirl.setEnabled(false);
  model.add<Flutter>(leaf);
  return leaf;
}

/// One marker, which moves on to the nearest leaf whenever its own is blown.
void addLeafMarker(const LevelBuilder& level, BlowManager& job, const scene::Object& farmer) {
  scene::Object& pointer = job.object().addChild("NearestLeaf");
  level.addMarker(pointer, "🍂").offset = 1.5f;
  everyFrame(pointer, [&pointer, &job, &farmer, marked = Ref<LeafBlow>()]() mutable {
    if (job.Succes) return pointer.setActive(false);
    // The marker keeps its leaf until that is blown, so it does not jump about as the farmer
    // walks.
    if (marked && !marked->isBlown) return;
    // Leaves that are blown or gone count as infinitely far: of distances 4, infinity and 2.5, the
    // third wins. The result is dereferenced at once, so `leafs` must not be empty, which
    // blowLeaves ensures.
    marked = *std::ranges::min_element(job.leafs, {}, [&farmer](const Ref<LeafBlow>& leaf) {
      return leaf && !leaf->isBlown ? glm::distance(leaf->object().position(), farmer.position()) : INFINITY;
    });
    pointer.setPosition(marked->object().position());
  });
}

void addCleaningBar(const LevelBuilder& level, BlowManager& job) {
  ui::Image& fill = addBar(*level.stage.hud.gauges, "CleaningBar", top(0, 135).sized(560, 54), palette::gold);
  // Taken before the fill moves under Stretch, after which its parent would no longer be the
  // track.
  scene::Object& track = hidden(*fill.object().parent());
  addEmoji(track, "🍂", left(-10, 0).sized(88));
  // The job is done long before the fill is full, so that share of it spans the whole track.
  scene::Object& stretch =
      addGroup(track, "Stretch", left(7 + 273 / BlowManager::enough, 0).sized(546 / BlowManager::enough + 14, 54));
  // Keeping the local layout makes the fill take its size from the wider group. Were `enough` 0.5,
  // Stretch would be 1106 wide with its left edge on the track's, and half of the fill's 1092
  // would be the 546 that the track shows.
  fill.object().setParent(&stretch, scene::Keep::Local);
  // Placed first among its siblings, so that the emoji is drawn over it.
  stretch.setSiblingIndex(0);
  job.Filbar = fill;
  job.Bar = track.get<ui::Image>();
}

}  // namespace

Step tasks::treat(LevelBuilder& level, const data::Node& entry) {
  const scene::Object& farmer = farmerFor(level, entry);
  scene::Object& patient = *level.stage.animal;
  scene::Object& kneeling = addBedside(level);
  scene::Object& point = level.addPoint(entry, "🌿", kneeling.pose());
  // Its first two children go at the first press.
  scene::Object& marker = point.addChild("Marker");
  whenShown(point, [&point, &marker] { point.get<IconShow>()->target = marker; });

  auto& task = point.add<LerpAngle>();
  task.Actionbtn = level.addActionButton("🌿", "Treat");
  task.CM_camera = level.root.get<player_chamger>()->Rpgcam->object();
  task.End_p =
      level.addView(entry["view"], patient.toWorld({0.3f, 0.6f, 0.4f}), patient.euler().y - 40, 3.8f, 1.3f).object();
  task.TotalTime = 1.2f;
  task.spawnpos = kneeling;
  task.Horse = patient;
  task.horse_anim = art::animalStates::getUp;
  task.Human_anim = stateOf(modelOf(farmer), entry["does"], art::personStates::pet);
  // A place in the world is passed as a local one, so this relies on the level's root lying
  // unturned at the origin.
  task.Booti = addHiddenProp(level.root, "herbs", level.onGround(patient.toWorld({0.35f, 0, 1.2f})));
  task.Booti->setLocalScale(Vec3(0.4f));
  art::addSparkle(task.Booti->addChild("Sparkle", math::up * 0.8f), 1.2f);
  task.OnItems = {task.Booti};
  task.OffItems = level.things(entry["hide"]);
  return {point, [&task](scene::Object& next) { task.Next = next; }};
}

// Showing the step kneels the farmer at the bedside. The first press is for the paste and the
// second for the bandage, each a hidden prop whose showing sets off its sound, sparkle and
// gesture.
Step tasks::bandage(LevelBuilder& level, const data::Node& entry) {
  scene::Object& farmer = farmerFor(level, entry);
  scene::Object& patient = *level.stage.animal;
  scene::Object& step = addHiddenChild(level.root, "bandage");
  auto& kneel = step.add<positionset>();
  kneel.Obj = farmer;
  kneel.spawnpos = addBedside(level);

  // Out of the success camera's way.
  step.add<on_off_items>().OffItems_end = {level.stage.animal->find(animalBulk)};

  auto& glide = step.add<lerp>();
  // Fully set up but disabled, so that showing the step does not yet move the camera.
  glide.setEnabled(false);
  glide.Object = level.root.get<player_chamger>()->Rpgcam->object();
  glide.endp =
      level.addView(entry["view"], patient.toWorld({0.3f, 0.75f, 0.3f}), patient.euler().y - 22, 3.2f, 1).object();
  glide.totaltime = 2.5f;
  glide.startlerp = true;

  auto& healing = step.add<healscript>();
  ui::Button& button = level.addActionButton("🧴", "Paste");
  healing.Actiobbutton = button;
  // Both dressings are children of the patient, since `sorePlace` is given in its space.
  healing.Paste = addHiddenProp(patient, "paste", sorePlace);
  healing.bandage1 = addHiddenProp(patient, "bandage", sorePlace);
  art::addHearts(healing.bandage1->addChild("Hearts", {-0.1f, 1.1f, 0.2f}));
  for (const Ref<scene::Object>& dressing : {healing.Paste, healing.bandage1}) {
    art::addSparkleBurst(dressing->addChild("Sparkle"));
    whenShown(*dressing, [&farmer, &driver = level.driver] {
      driver.playSound(art::sound(art::Sound::Action));
      playState(modelOf(farmer), art::personStates::pet);
    });
  }
  // One button serves both presses: as the paste appears, it takes on the icon and label of the
  // bandage.
  whenShown(*healing.Paste, [&button] {
    button.get<ui::Image>()->setSprite(discSprite(tone::green, "🩹"));
    button.object().getInChildren<ui::Text>()->setText("Bandage");
  });
  return {step, {}, true};
}

Step tasks::blowLeaves(LevelBuilder& level, const data::Node& entry) {
  /// The last few, hiding in corners, need not be found.
  constexpr float shareToBlow = 0.94f;
  scene::Object& farmer = farmerFor(level, entry);
  scene::Object& model = modelOf(farmer);
  auto& job = addHiddenChild(level.root, "blow_leaves").add<BlowManager>();
  job.PlayerAnimator = model.get<animation::Animator>();
  job.plane = hidden(art::addTool(model, art::Tool::LeafBlower));
  job.Blower = job.object().add<audio::Source>();
  job.Blower->clip = art::sound(art::Sound::LeafBlower);
  job.Blower->loop = true;
  // The loop is silenced by its volume, without stopping the source, while sound is off or time
  // stands still. The call below settles this before the first frame.
  const auto hush = [&job] { job.Blower->volume = isSoundOn() && time::scale() > 0 ? 1 : 0; };
  hush();
  everyFrame(job.object(), hush);

  // Below the ground, so that leaves fly up as well as away.
  scene::Object& gust = model.addChild("Gust", {0, -0.9f, 1});
  scene::Object& litter = level.add("Leaves");
  for (const data::Node& drift : entry["drifts"].list()) {
    const Vec3 middle = level.pose(drift).position;
    for (int leaf = 0, count = drift["count"].within(1, 30).integer(7); leaf < count; ++leaf) {
      // Steps of 137.5 degrees, with a radius that grows by the square root, spread a drift
      // evenly: leaf 0 lies in the middle, leaf 4 lies 1.7 metres out. The angle runs on from
      // drift to drift, so they are not copies of one another.
      const float angle = 137.5f * float(job.leafs.size());
      const Vec3 place = middle + math::heading(angle) * 0.85f * std::sqrt(float(leaf));
      job.leafs.emplace_back(addLeaf(litter, level.onGround(place), angle, gust));
    }
  }
  // A single leaf would make the goal below negative, as 0.94 rounds down to 0.
  if (job.leafs.size() < 2) entry["drifts"].expected("some leaves");
  // Of 14 leaves, 13.16 rounds down to 13, and the goal is set at 12.5: the 12th leaf falls short
  // of `enough` and the 13th passes it. The half keeps rounding errors from deciding which leaf
  // ends the job.
  job.MaxCleaningValue = (std::floor(float(job.leafs.size()) * shareToBlow) - 0.5f) / BlowManager::enough;
  addCleaningBar(level, job);
  addLeafMarker(level, job, farmer);
  return {job.object(), {}, true};
}

}  // namespace brindlemoor::scenes
