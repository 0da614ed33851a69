/*
 * Arms the player's animal from parts that are already there: health, a kick and two charged
 * attacks go on stage.animal and are tied to widgets in stage.hud, so the HUD and the players must
 * be built first. A press on the attack button drives the kick, while per-frame hooks keep the
 * charged attacks' buttons in step with cooldown and camera. The ringside view is attached
 * separately, to the object that holds the enemies.
 */
#include "scenes/gameplay/fighting.h"

#include "art/effects.h"
#include "art/sound/sounds.h"
#include "modes/fight/attacks.h"
#include "modes/fight/enemy_health.h"
#include "modes/fight/enemy_manager.h"
#include "modes/fight/player_health.h"
#include "modes/fight/quest_game.h"
#include "platform/animal/joystick.h"
#include "platform/physics/physics.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// A red glow along the top and the bottom of the screen.
ui::Image& addHurtFlash(const Hud& hud) {
  const Color glow = palette::berry.withAlpha(0.6f), none = glow.withAlpha(0);
  const auto band = [](Color top, Color bottom, float from, float to) {
    return ui::Sprite::shape({.color = top, .bottomColor = bottom}).within({0, from}, {1, to});
  };
  ui::Image& flash = addImage(*hud.gauges, "Hurt", band(glow, none, 0.8f, 1).with(band(none, glow, 0, 0.2f)), whole());
  flash.object().setSiblingIndex(0);
  return hidden(flash);
}

void addHealth(Stage& stage) {
  auto& health = stage.animal->add<PlayerHealthBehaviour>();
  health.HealthBar = stage.hud.healthFill;
  health.HurtImage = addHurtFlash(stage.hud);
  health.HurtSound = art::sound(art::Sound::Hurt);
  health.GM = stage.driver;
  // The species is worked out now and captured by value, because the builder may run after the
  // Stage is gone. Index 1 is the foal, as in the list that addPlayers fills.
  health.DeathBody = {"Fallen", [isFoal = GameManager::candidateFor(stage.mode, stage.id) == 1](scene::Object& body) {
                        if (isFoal) return void(art::dressFallen(body, art::Species::Foal));
                        art::dressPlayerHorse(body, art::Species::Stallion).play(art::animalStates::fallen);
                      }};
}

/// The sweep of a kick passes over what it touches at its start, and stops at anything else. So it starts at the first
/// place about the horse from which it meets an enemy within reach, and not a wall or a tree beside them.
void aim(AttackBehaviour& kick) {
  constexpr float reach = 3.3f, usualStart = -1.7f, furthestBack = -2.7f, step = 0.15f;
  constexpr float radius = AttackBehaviour::sweepRadius;
  constexpr Vec2 lanes[] = {{0, 1}, {0, 2.5f}, {-1, 1}, {1, 1}};
  for (const Vec2& lane : lanes) {
    for (float start = furthestBack; start < 0; start += step) {
      kick.raypoint->setLocalPosition({lane, start});
      // Holds the far end of the sweep, start + length + radius, to 3.3 ahead of the horse. From
      // -1.7 that leaves 5 minus the radius, so the range of 3 decides while the radius is below
      // 2.
      const float length = std::min(float(kick.hitRange), reach - radius - start);
      const auto hit = physics::sphereCast(kick.raypoint->position(), radius, kick.object().forward(), length);
      // Leaves the raypoint where this cast began, for the attack to use. Lanes are tried in
      // order, so straight ahead wins over high and sideways.
      if (hit && hit->object->hasTag(tags::enemy)) return;
    }
  }
  // With no enemy in any lane, the raypoint must not stay where the last trial left it.
  kick.raypoint->setLocalPosition({lanes[0], usualStart});
}

/// Rears and strikes out, or butts on the run. Quick presses let a blow finish before the next begins.
void showKick(const scene::Object& horse) {
  constexpr float trot = 3, blowSeconds = 0.7f;
  animation::Animator& animator = *horse.get<animation::Animator>();
  // A press 0.5 seconds into a rear leaves it playing, and one at 0.8 starts a new blow. Only the
  // animation is held back; the caller still aims and attacks.
  if (animator.currentState() == art::animalStates::rear && animator.stateTime() < blowSeconds) return;
  const bool isRunning = horse.get<animal::Animal>()->groundSpeed() > trot;
  animator.play(isRunning ? art::animalStates::attack : art::animalStates::rear);
}

void addKick(Stage& stage) {
  scene::Object& horse = *stage.animal;
  auto& kick = horse.add<AttackBehaviour>();
  kick.hitRange = 3;
  kick.attackDamage = 10;
  kick.attackwait = 0.4f;
  kick.Attacksound = art::sound(art::Sound::Kick);
  kick.raypoint = horse.addChild("raypoint");

  render::ParticleSystem& stars = art::addStrike(addHiddenChild(horse, "Strike"));
  stage.hud.attack->onClick.add(kick, [&kick, &stars] {
    showKick(kick.object());
    // Aiming moves the raypoint, so it comes before the attack, whose result is read from kick.hit
    // straight after.
    aim(kick);
    kick.Attack();
    if (!kick.hit || !(kick.hit->object->hasTag(tags::enemy) || kick.hit->object->hasTag(tags::cage))) return;
    stars.object().setPosition(kick.hit->point + math::up * 0.3f);
    // The child starts hidden, so it is switched on before the restart, which also replays the
    // burst when it is still on from an earlier hit.
    stars.object().setActive(true);
    stars.restart();
  });
}

void wireSpecialAttack(SpecialAttack& attack, ui::Button& button, std::string key, Color color) {
  scene::Object& horse = attack.object();
  attack.HorsePLayer = horse.get<animation::Animator>();
  attack.Key = std::move(key);
  attack.CoolTime = 3;
  attack.AttackEffect = art::sound(art::Sound::SpecialAttack);
  attack.AttackParticle = addHiddenChild(horse, "Charge");
  art::addAttackCharge(*attack.AttackParticle, color);
  attack.AttackSubParticle = addHiddenChild(horse, "Shockwave");
  art::addShockwave(*attack.AttackSubParticle, 13, color);

  ui::Image& badge =
      addImage(button, "Charges", buttonSprite(tone::amber, ui::Shape::round), topRight(14, 18).sized(68));
  attack.attackstext = addLabel(badge, "", at(0, 3).sized(58, 50), 36);
  // The button works only while the attack exists and its wait has run down. The hook belongs to
  // the button, not to the horse, hence the test of the Ref.
  everyFrame(button.object(),
             [&button, source = Ref(attack)] { button.setInteractable(source && source->reattackTime <= 0); });
}

void addSpecialAttacks(Stage& stage) {
  const auto& [thunder, whirlwind] = stage.hud.specialAttacks;
  auto& first = stage.animal->add<SpecialAttacks>();
  first.SpecialAtack1 = thunder;
  wireSpecialAttack(first, *thunder, "ThunderCharges", palette::gold);
  auto& second = stage.animal->add<SpecialAttacks_Second>();
  second.SpecialAtack_2 = whirlwind;
  wireSpecialAttack(second, *whirlwind, "WhirlwindCharges", palette::sky);

  // Hiding the controls leaves these two, which have no business in a cut-in.
  scene::Object& holder = *stage.driver.Animal_btns[GameManager::Slot::specialAttacks];
  everyFrame(holder, [&group = holder.add<ui::CanvasGroup>(), &driver = stage.driver] {
    // Both settings come from one test, so the buttons cannot be invisible and still take clicks.
    group.blocksClicks = driver.Player && render::Camera::main() == driver.MainCamera;
    group.alpha = group.blocksClicks ? 1 : 0;
  });
}

// Turns the free-look camera sideways when the nearest enemy within 8 units is too close to the
// line of sight through the player, or too far round behind. Its own object must be the parent of
// the enemies, since it searches only there.
class RingsideView : public scene::Component {
 public:
  Ref<scene::Object> player;
  Ref<camera_rig::FreeLook> rig;
  Ref<animal::Joystick> joystick;

 private:
  // On real time, since the attack lessons stop the game to show the enemy.
  void onFrame() override {
    if (!player) return;
    if (time::realNow() >= nextSearch) findEnemy();
    // The joystick points as the camera sees, so a swing under the player's thumb would steer.
    if (!enemy || joystick->Pressed) return;
    const float aside = math::deltaAngle(rig->xAxis.value, math::yawOf(enemy->position() - player->position()));
    // An enemy 20 degrees aside is wanted at 50, so the camera has -30 to turn; one at -120 is
    // wanted at -95. From 50 to 95 degrees wanted equals aside and the view rests. Even at 0
    // copysign picks a side.
    const float wanted = std::copysign(std::clamp(std::abs(aside), 50.0f, 95.0f), aside);
    rig->xAxis.value += (aside - wanted) * math::approach(3, time::realDelta());
  }

  void findEnemy() {
    nextSearch = time::realNow() + 0.25;
    enemy = nullptr;
    // Starts as the search range and shrinks to the closest distance so far. The enemy was cleared
    // above, so with none in range the camera is left alone.
    float nearest = 8;
    for (const Ref<EnemyHealth>& each : object().getAllInChildren<EnemyHealth>(scene::Search::ActiveOnly)) {
      const float distance = glm::distance(each->object().position(), player->position());
      if (distance >= nearest) continue;
      nearest = distance;
      enemy = each->object();
    }
  }

  Ref<scene::Object> enemy;
  double nextSearch = 0;
};

}  // namespace

void addRingsideView(const Stage& stage, scene::Object& enemies) {
  auto& view = enemies.add<RingsideView>();
  view.player = stage.animal;
  view.rig = stage.freeLook;
  view.joystick = stage.hud.joystick;
}

void addFighting(Stage& stage) {
  auto& quest = stage.driver.object().add<QuestGame>();
  // One entry for each level, so addDriver must have filled Totalsmodes before.
  quest.QID.resize(stage.driver.Totalsmodes[ModeIndex::Family].levels.size());
  quest.QID_m2.resize(stage.driver.Totalsmodes[ModeIndex::Farm].levels.size());
  scene::create("EnemyManager").add<EnemyManager>();
  addHealth(stage);
  addKick(stage);
  addSpecialAttacks(stage);
}

}  // namespace brindlemoor::scenes
