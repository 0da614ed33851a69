// Wolves, scorpions and the bear.

#include "modes/fight/enemies.h"

#include <numeric>

#include "art/cast/critters.h"
#include "art/effects.h"
#include "modes/fight/enemy_health.h"
#include "modes/fight/enemy_manager.h"
#include "modes/fight/simple_enemies.h"
#include "platform/animation/clip_player.h"
#include "platform/minimap/minimap.h"
#include "platform/tween/tween.h"
#include "scenes/gameplay/fighting.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/fights.h"
#include "world/movers/guide.h"
#include "world/tutorial/event_triggers.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

using art::Sound;

/// Larger than life, so that they read beside a horse.
constexpr float usualSize = 1.2f;

/// Metres, seconds and points of health, at a size of 1.
struct Breed {
  std::string_view name, emoji;
  std::optional<art::Species> species;  ///< The scorpion is none of the four-legged cast.
  /// How far the scorpion keeps a horse off, whose head reaches well beyond its own capsule. The four-legged keep it
  /// off with their trunks, necks and heads, and are only as wide as they are.
  float radius;
  float height;
  float health, biteSeconds;
  int damage;
  float walkSpeed, runSpeed;
  /// From its body to the horse's, for the four-legged, which bite where the muzzle meets the horse; from feet to feet
  /// for the scorpion, whose sting reaches out ahead of it.
  float biteRange;
  Sound bite, yelp;
};

constexpr Breed breeds[] = {
    {"wolf", "🐺", art::Species::Wolf, 0, 1.3f, 100, 1.8f, 3, 1.6f, 6, 0.05f, Sound::WolfBite, Sound::WolfYelp},
    {"scorpion", "🦂", {}, 1.1f, 1.2f, 60, 1.8f, 2, 1, 3.5f, 2.6f, Sound::Scorpion, Sound::Scorpion},
    {"bear", "🐻", art::Species::Bear, 0, 1.9f, 320, 2.2f, 7, 1.4f, 5, 0.05f, Sound::BearRoar, Sound::WolfGrowl},
};

/// Between bodies, those with one stand about this much nearer than their feet do when they face one another.
constexpr float feetBeyondBodies = 1.5f;

/// All that it takes to build an enemy, and those who come after it.
struct Plan {
  const Breed& breed;
  float size = 1;
  float health = 0;
  std::shared_ptr<Enemydata> data;
  Ref<scene::Object> player;
  Ref<scene::Object> prey;  ///< An ally that it goes for instead.
  Ref<scene::Object> home;
  float roams = 0;  ///< At 0 it walks its round instead.
  scene::Objects round, dens;
  Ref<ui::Canvas> bars;
};

/// The enemies of a level, and the tuning that each breed shares.
struct Pack : scene::Component {
  std::map<std::string_view, std::shared_ptr<Enemydata>> tunings;
};

/// Lies still for a moment, and then fades away with its object.
class Fading : public scene::Component {
 public:
  static constexpr float lying = 1.8f, fading = 1;

 private:
  void onFirstFrame() override {
    tween::value(*this, 1, 0, fading, [this](float alpha) { show(alpha); }).delay(lying);
  }

  void show(float alpha) const {
    const auto renderer = get<render::Renderer>();
    renderer->castsShadow = alpha > 0.5f;
    for (int slot = 0; slot < std::max(renderer->materialCount(), 1); ++slot) {
      renderer->material(slot)->blend = render::Blend::Alpha;
      renderer->material(slot)->color.a = alpha;
    }
  }
};

scene::Template beatenBody(const Breed& breed, float size) {
  return {"Beaten", [&breed, size](scene::Object& body) {
            constexpr float stay = Fading::lying + Fading::fading;
            body.setLocalScale(Vec3(size));
            if (breed.species) {
              art::dressFallen(body, *breed.species);
              body.add<DestroyItSelf>().Time = stay;
            } else {
              art::dressScorpion(body).play(art::scorpionStates::die);
              body.add<DeathAnimSpeed>().destroytime = stay;
            }
            body.add<Fading>();
            art::addSparkleBurst(body.addChild("Stars", math::up * 0.7f));
          }};
}

std::shared_ptr<Enemydata> tuningOf(const Breed& breed) {
  return std::make_shared<Enemydata>(Enemydata{
      .Enemy_Name = std::string(breed.name),
      .health = int(breed.health),
      .speed = breed.walkSpeed,
      .Accerlation = 14,
      .Angularspeed = 400,
      .AttackRange = breed.species ? 15 - feetBeyondBodies : 15,
      .runspeed = breed.runSpeed,
      // One with a body runs on until its muzzle meets the horse, which keeps it out.
      .Stoping_Distnce = breed.species ? 0 : breed.biteRange - 0.3f,
      .close_range_ = breed.biteRange,
      .damageAmount = breed.damage,
      .Attacksound = art::sound(breed.bite),
      .Attack_animation = breed.species ? art::animalStates::attack : art::scorpionStates::attack,
      .hurt_animation = breed.species ? art::animalStates::hurt : art::scorpionStates::hurt,
  });
}

scene::Object& addModel(scene::Object& enemy, const Plan& plan) {
  scene::Object& model = enemy.addChild("Model");
  plan.breed.species ? art::dressAnimal(model, *plan.breed.species) : art::dressScorpion(model);
  const Ref<animation::Animator> animator = model.get<animation::Animator>();
  whenShown(model, [animator, size = plan.size] {
    animator->object().setLocalScale(Vec3(0.2f * size));
    tween::scale(*animator, animator->object(), Vec3(size), 0.4f).ease(tween::Ease::OutBack);
  });
  return model;
}

template <class Driver>
Driver& addDriver(scene::Object& enemy, const Plan& plan, scene::Object& model) {
  if (plan.breed.species) {
    const art::AnimalSize size = art::sizeOf(*plan.breed.species);
    const float height = size.top * plan.size;
    auto& collider = enemy.add<physics::CapsuleCollider>(size.radius * plan.size, height, math::up * (height / 2));
    collider.setBody(limbsOf(*plan.breed.species, plan.size));
  } else {
    enemy.add<physics::CapsuleCollider>(plan.breed.radius, 2 * plan.breed.radius + 2, math::up);
  }
  enemy.add<navigation::Agent>().radius = 0.8f;
  auto& driver = enemy.add<Driver>();
  // The first defeat leaves a breed of patrollers stopping short of its points, so those that come back are tuned
  // afresh.
  driver.data = plan.dens.empty() ? plan.data : tuningOf(plan.breed);
  driver.Target_ = plan.player;
  driver.MainModel = model;
  return driver;
}

EnemyHealth& makePatroller(scene::Object& enemy, const Plan& plan, scene::Object& model) {
  auto& driver = addDriver<Enemy_AI>(enemy, plan, model);
  driver.Patrolpoints = plan.round;
  driver.wait_before_attack = plan.breed.biteSeconds;
  return enemy.add<HealthBehaviour>();
}

EnemyHealth& makeWanderer(scene::Object& enemy, const Plan& plan, scene::Object& model) {
  auto& driver = addDriver<EnemyAIRandomNavmeshPatrol>(enemy, plan, model);
  driver.patrolCenter = plan.home;
  driver.patrolRadius = plan.roams;
  driver.DamageAmount = plan.breed.damage;
  driver.waitBeforeAttack = plan.breed.biteSeconds;
  return enemy.add<EnmyHealthBehavior>();
}

/// It waits for its fight to begin.
EnemyHealth& makeHunter(scene::Object& enemy, const Plan& plan, scene::Object& model) {
  namespace states = art::scorpionStates;
  enemy.add<physics::CharacterController>(0.7f, 1.5f).blocksCharacters = true;
  enemy.add<audio::Source>();
  auto& clips = enemy.add<EnemyAnimations>();
  std::tie(clips.idle, clips.walk, clips.run) = std::tuple(states::idle, states::walk, states::run);
  std::tie(clips.attack, clips.die) = std::tuple(states::attack, states::die);
  model.get<animation::ClipPlayer>()->setLayer(states::hurt, 1);

  auto& sting = enemy.add<EnemyAttack>();
  sting.hitRange = 2;
  sting.attackDamage = plan.breed.damage;
  sting.attackwait = plan.breed.biteSeconds;
  sting.AttackSound = art::sound(plan.breed.bite);
  auto& hunt = enemy.add<PlayerFind>();
  hunt.Player = plan.prey;
  hunt.DetectDistance = 60;
  hunt.setEnabled(false);
  // It falls after it steps, in the same frame, so that its body takes back a step into whoever stands in its way.
  enemy.add<EnemyMove>();
  clips.mainModel = sting.mainModel = hunt.mainModel = model;

  // With no driver beside it, its health neither measures the distance for its bar nor makes it flinch.
  auto& health = enemy.add<HealthBehaviour>();
  everyFrame(enemy, [&health, &model, player = plan.player, last = plan.health]() mutable {
    if (player) health.distance = glm::distance(player->position(), model.position()) / 2;
    if (health.health < std::exchange(last, health.health)) model.get<animation::Animator>()->play(states::hurt);
  });
  return health;
}

scene::Template replacementFor(const Plan& plan, Ref<scene::Object> pack);

EnemyHealth& makeEnemy(scene::Object& enemy, const Plan& plan, Ref<scene::Object> pack) {
  enemy.setTag(tags::enemy);
  scene::Object& model = addModel(enemy, plan);
  EnemyHealth& health = (plan.prey ? makeHunter : plan.roams > 0 ? makeWanderer : makePatroller)(enemy, plan, model);
  health.health = health.MaxHealth = plan.health;
  health.ofset = plan.breed.height * plan.size + 0.45f;
  health.HurtSound = art::sound(plan.breed.yelp);
  health.DeathBody = beatenBody(plan.breed, plan.size);
  health.HealthbarCanvas = plan.bars;
  if (!plan.dens.empty()) {
    health.InstantiateEnemy = replacementFor(plan, pack);
    health.InstantiatePoint = plan.dens;
    health.values.resize(plan.dens.size());
    std::iota(health.values.begin(), health.values.end(), 0);
  }

  auto& dot = enemy.add<minimap::Marker>();
  dot.icon = theme::discSprite(theme::tone::red, std::string(plan.breed.emoji));
  dot.clampsToRim = false;
  return health;
}

scene::Template replacementFor(const Plan& plan, Ref<scene::Object> pack) {
  return {"Newcomer", [plan, pack](scene::Object& holder) {
            holder.setParent(pack.get());
            makeEnemy(addHiddenChild(holder, std::string(plan.breed.name)), plan, pack);
            everyFrame(holder, [&holder] {
              if (holder.childCount() == 0) holder.destroy();
            });
          }};
}

Pack& packOf(LevelBuilder& level) {
  if (const auto pack = level.root.getInChildren<Pack>()) return *pack;
  scene::Object& object = level.add("Enemies");
  scene::find<EnemyManager>()->enemies.emplace_back(object);
  addRingsideView(level.stage, object);
  return object.add<Pack>();
}

scene::Objects addSpots(LevelBuilder& level, const data::Node& spots) {
  scene::Objects all;
  for (const data::Node& spot : spots.list()) all.emplace_back(level.add(spots.key(), {level.point(spot)}));
  return all;
}

Plan readPlan(LevelBuilder& level, const data::Node& entry, Pack& pack) {
  std::vector<std::string_view> names;
  for (const Breed& each : breeds) names.push_back(each.name);
  Plan plan{.breed = breeds[entry["is"].oneOf(names)], .player = level.stage.animal};
  plan.data = pack.tunings.try_emplace(plan.breed.name, tuningOf(plan.breed)).first->second;
  plan.size = entry["size"].within(0.5, 2).number(usualSize);
  plan.home = level.add("Home", level.pose(entry));
  plan.roams = entry["roams"].within(1, 40).number(0);
  plan.round = addSpots(level, entry["round"]);
  if (plan.round.empty()) {
    for (const float side : {0, 120, 240}) {
      plan.round.emplace_back(level.add("round", {level.onGround(plan.home->toWorld(math::heading(side) * 3.0f))}));
    }
  }
  plan.dens = addSpots(level, entry["dens"]);
  plan.health = plan.dens.empty() ? entry["health"].within(1, 1000).number(plan.breed.health) : 100;
  if (const data::Node prey = entry["hunts"]) {
    plan.prey = level.thing(prey);
    if (plan.breed.species || !plan.prey->hasTag(tags::ally)) prey.expected("an ally, hunted by a scorpion");
  }
  plan.bars = level.stage.hud.markers->get<ui::Canvas>();
  return plan;
}

}  // namespace

scene::Object& things::enemy(LevelBuilder& level, const data::Node& entry) {
  Pack& pack = packOf(level);
  const Plan plan = readPlan(level, entry, pack);
  scene::Object& enemy = pack.object().addChild(std::string(plan.breed.name));
  enemy.setPose(plan.home->pose());
  EnemyHealth& health = makeEnemy(enemy, plan, pack.object());

  scene::Object& bar =
      scene::instantiate(healthBar(theme::palette::berry, std::string(plan.breed.emoji)), &plan.bars->object());
  health.Healthbar = ui::rectOf(theme::hidden(bar));
  health.Healthfiller = bar.child(0).get<ui::Image>();
  if (scene::Objects* table = enemyTable(level)) table->emplace_back(enemy);
  if (entry["lesson"]) addAttackLesson(level, enemy, entry["lesson"]);
  return enemy;
}

scene::Object& things::roaringBear(LevelBuilder& level, const data::Node& entry) {
  scene::Object& bear = level.add("bear", level.pose(entry)).setTag(tags::guide);
  bear.setLocalScale(Vec3(usualSize));
  const animation::Animator& animator = art::dressAnimal(bear, art::Species::Bear);
  bear.add<physics::SphereCollider>(0.4f, math::up);
  bear.add<navigation::Agent>().speed = 2.2f;

  scene::Object& spot = level.add("Roar", {level.point(entry["to"])});
  LevelBuilder::addZone(spot, 0.4f);
  spot.add<bear_roar>();
  auto& guide = bear.add<Patrolling_AI_Bot>();
  guide.MainModel = bear;
  guide.waypoints = {spot};
  guide.stoping_distance = 0.3f;
  guide.start = true;
  everyFrame(bear, [&animator, &driver = level.driver, heard = false]() mutable {
    if (animator.currentState() != art::animalStates::roar || std::exchange(heard, true)) return;
    driver.playSound(art::sound(Sound::BearRoar));
  });
  return bear;
}

}  // namespace brindlemoor::scenes
