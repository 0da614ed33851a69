/*
 * Takes hits for an enemy, floats its health bar on the screen and sees it through its death. The
 * base class runs the steps and calls hooks that the two kinds fill in: the source of the hurt
 * sound, what else a death does, which spawn point is chosen and how a replacement is recorded. A
 * death first counts down the quest, then runs the kind's own hook, then in Free mode sends a
 * replacement, and destroys the object last.
 */
#include "modes/fight/enemy_health.h"

#include "flow/level/game_manager.h"
#include "modes/fight/enemies.h"
#include "modes/fight/enemy_manager.h"
#include "modes/fight/quest_game.h"
#include "platform/physics/queries.h"
#include "presentation/sound.h"
#include "world/markers/icon_show.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {
namespace {

constexpr float barRange = 10;
constexpr Vec3 offScreen{-10000, -10000, 0};

// A template, as `EnemyHealth` and `health_position` are separate classes that merely name these
// fields alike.
void floatBar(auto& follower, const Ref<render::Camera>& camera) {
  if (!camera || !follower.target || !follower.target->activeInHierarchy()) return;
  const Vec3 point = camera->worldToScreen(follower.target->position() + math::up * follower.ofset);
  std::tie(follower.pos_x, follower.pos_y, follower.pos_z) = std::tie(point.x, point.y, point.z);
  // What lies behind the camera is projected in mirror image, where its bar would hang over nothing; a hill in front
  // of it hides it.
  const bool isSeen = point.z > 0 && !physics::isLandBetween(camera->object().position(),
                                                             follower.target->position() + math::up * follower.ofset);
  // The bar is moved away rather than switched off, since `EnemyHealth::onFrame` sets its active
  // state by distance alone.
  follower.Healthbar->object().setPosition(isSeen ? point : offScreen);
}

}  // namespace

void EnemyHealth::onCreate() {
  if (!target) target = object();
  // The enemy's own bar becomes the pattern for its replacement's, in place of whatever was
  // assigned before.
  HealthbarPrefab = Healthbar;
}

void EnemyHealth::onFrame() {
  if (dead) return;
  // Without a driver or a target, `distance` keeps its last value; left at its initial 0, it
  // counts as near and the bar shows.
  if (const auto driver = get<EnemyDriver>(); driver && driver->Target_) {
    distance = glm::distance(object().position(), driver->Target_->position());
  }
  Healthbar->object().setActive(distance <= barRange);
  if (distance <= barRange) floatBar(*this, GameManager::Instance->MainCamera);
}

void EnemyHealth::onDisable() {
  if (Healthbar) Healthbar->object().setActive(false);
}

void EnemyHealth::onDestroy() {
  if (Healthbar) Healthbar->object().destroy();
}

void EnemyHealth::TakeDamage(int damageAmount) {
  if (dead) return;
  playIfSoundOn(voice(), HurtSound);
  if (const auto driver = get<EnemyDriver>()) playState(driver->MainModel, driver->data->hurt_animation);
  health -= float(damageAmount);
  Healthfiller->setFillAmount(health / MaxHealth);

  const GameManager& game = *GameManager::Instance;
  if (game.isLevel(ModeIndex::Family, {3})) game.Animal_btns.at(GameManager::Slot::specialAttacks)->setActive(true);
  if (health <= 0) die();
}

void EnemyHealth::die() {
  // From here `TakeDamage` and `onFrame` return at once, so further hits can't count the same
  // enemy as beaten twice.
  dead = true;
  Healthfiller->object().setActive(false);
  Healthbar->object().setActive(false);
  GameManager::Instance->get<QuestGame>()->RemaningEnemies();
  // A patroller's kind stops short of its points from now on; a wanderer's kind is left as it was.
  if (const auto patroller = get<Enemy_AI>()) patroller->data->Stoping_Distance = 1;
  onBeaten();
  if (GameManager::Instance->currentmode == ModeIndex::Free && InstantiateEnemy && !InstantiatePoint.empty()) {
    sendReplacement();
  }
  if (DeathBody) scene::instantiate(DeathBody, object().pose());
  object().destroy();
}

void EnemyHealth::sendReplacement() {
  std::vector<int> usable = values;
  // Indices without a spawn point are dropped: with `values` of {0, 2, 1} and two points, {0, 1}
  // is left. If nothing is left, point 0 serves, which exists because `die` calls this only when
  // `InstantiatePoint` is not empty.
  std::erase_if(usable, [this](int index) { return index < 0 || index >= int(InstantiatePoint.size()); });
  randomValue = usable.empty() ? 0 : chooseSpawnIndex(std::move(usable));

  scene::Object& replacement = scene::instantiate(InstantiateEnemy, InstantiatePoint[randomValue]->pose());
  const auto next = replacement.child(0).get<EnemyHealth>();
  if (!next) return;
  next->health = 100;
  if (!HealthbarPrefab || !HealthbarCanvas) {
    return log::warning("Missing HealthbarPrefab or HealthbarCanvas assignment.");
  }

  // Built from the source of the old bar, not from the bar itself, which `die` has already
  // switched off.
  scene::Object& bar = scene::instantiate(HealthbarPrefab->object().source(), &HealthbarCanvas->object());
  next->Healthbar = ui::rectOf(bar);
  next->Healthfiller = bar.child(0).get<ui::Image>();
  next->Healthfiller->setFillAmount(1);
  // The enemy comes last, when its bar and filler are in place, because its `onCreate` copies
  // `Healthbar` and its `onFrame` uses it.
  scene::setActive({bar.child(0), bar, next->object()}, true);
  onReplaced(replacement);
}

void HealthBehaviour::onCreate() {
  // This override replaces the base's version, so the base's set-up has to be called by name.
  EnemyHealth::onCreate();
  if (const auto marker = get<IconShow>()) iconImage = marker->iconImage;
  EnemyAudio = object().add<audio::Source>();
}

void HealthBehaviour::onBeaten() {
  if (NextLocation) NextLocation->setEnabled(true);
  if (DeathBody && iconImage) iconImage->object().setActive(false);
}

Ref<audio::Source> EnmyHealthBehavior::voice() const { return GameManager::Instance->get<audio::Source>(); }

void EnmyHealthBehavior::onBeaten() {
  std::erase_if(EnemyManager::Instance->allSpawnedEnemies,
                [this](const Ref<scene::Object>& enemy) { return !enemy || enemy == &object(); });
}

// The index used last, which all enemies of this kind share, is taken out before the draw: after
// 2, {0, 2, 1} leaves a draw from {0, 1}. If that empties the list, `first` is used again. The
// initial -1 removes nothing.
int EnmyHealthBehavior::chooseSpawnIndex(std::vector<int> usable) const {
  const int first = usable.front();
  if (InstantiatePoint.size() == 1) return first;
  std::erase(usable, *previousSpawnIndex);
  return *previousSpawnIndex = usable.empty() ? first : scene::random().pick(usable);
}

void EnmyHealthBehavior::onReplaced(scene::Object& replacement) {
  EnemyManager::Instance->allSpawnedEnemies.emplace_back(replacement);
}

void health_position::onCreate() {
  if (!target) target = object();
}

void health_position::onFrame() { floatBar(*this, render::Camera::main()); }

void damageEnemy(const scene::Object& enemy, int damageAmount) {
  if (const auto health = enemy.get<HealthBehaviour>()) health->TakeDamage(damageAmount);
  if (const auto health = enemy.get<EnmyHealthBehavior>()) health->TakeDamage(damageAmount);
}

}  // namespace brindlemoor
