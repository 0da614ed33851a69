// Fights as steps of a chain, and the allies and cages that they are about.

#include "scenes/tasks/fights.h"

#include "art/effects.h"
#include "art/props/cage.h"
#include "modes/fight/attacks.h"
#include "modes/fight/cage_health.h"
#include "modes/fight/enemy_health.h"
#include "modes/fight/player_health.h"
#include "modes/fight/quest_game.h"
#include "modes/fight/simple_enemies.h"
#include "platform/animal/ai.h"
#include "platform/animation/props.h"
#include "platform/minimap/minimap.h"
#include "presentation/object_effects.h"
#include "scenes/tasks/basics.h"
#include "world/markers/icon_show.h"
#include "world/player/controls.h"
#include "world/tutorial/tutorial_zones.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// Calls its enemies out, keeps its object on the nearest of them, and leads on when the last is beaten.
class Fight : public scene::Component {
 public:
  scene::Objects enemies;
  Ref<scene::Object> next;

 private:
  // Shows the enemies and starts the hunt of each that has a `PlayerFind`; one that is already
  // gone or has none is passed over.
  void onEnable() override {
    scene::setActive(enemies, true);
    for (const Ref<scene::Object>& enemy : enemies) {
      if (const auto hunt = enemy ? enemy->get<PlayerFind>() : nullptr) hunt->setEnabled(true);
    }
  }

  void onFrame() override {
    // An enemy counts as beaten when its object is destroyed and its `Ref` reads as null. One that
    // is merely inactive stays in the list and keeps the fight open.
    std::erase_if(enemies, [](const Ref<scene::Object>& enemy) { return !enemy; });
    const Ref<scene::Object>& player = GameManager::Instance->Player;
    if (enemies.empty()) {
      // The fight goes off before `next` comes on, so that the two steps don't overlap.
      object().setActive(false);
      scene::setActive({next}, true);
    } else if (player) {
      const auto distance = [&](const auto& enemy) { return glm::distance(enemy->position(), player->position()); };
      // The marker and the zone that `addTarget` gave this object move with it, so they show
      // whichever enemy is nearest now.
      object().setPosition(std::ranges::min(enemies, {}, distance)->position());
    }
  }
};

/// Hangs a bar over an object for as long as the player is near, and gives it.
scene::Object& addFloatingBar(LevelBuilder& level, scene::Object& over, float height, Color color, std::string emoji) {
  constexpr float range = 30;
  scene::Object& holder = addGroup(*level.stage.hud.markers, "FloatingBar");
  scene::Object& bar = scene::instantiate(healthBar(color, std::move(emoji)), &holder);
  auto& follower = over.add<health_position>();
  follower.Healthbar = ui::rectOf(bar);
  follower.ofset = height;
  // Runs on the level's root and not on the bar's owner, so that it goes on after the owner is
  // destroyed and then hides the bar.
  everyFrame(level.root, [&holder, owner = Ref(over), player = level.stage.animal] {
    holder.setActive(owner && player && glm::distance(owner->position(), player->position()) < range);
  });
  return bar;
}

/// The step of a fight or a cage: marked, and with the attack button calling for attention around it.
scene::Object& addTarget(LevelBuilder& level, const data::Node& entry, Vec3 position, std::string_view icon) {
  scene::Object& target = hidden(level.add(entry.key(), {position}));
  level.addMarker(target, entry["icon"].text(icon)).offset = 3.3f;
  LevelBuilder::addZone(target, 7);
  target.add<attackarea>();
  level.here = position;
  return target;
}

scene::Object& addGate(scene::Object& cage) {
  scene::Object& hinge = cage.addChild("Gate", art::cage::hinge);
  const Vec3 size = art::cage::gateSize;
  // The hinge stands at the gate's edge, so the bars' box is shifted by half its width and swings
  // round that edge with it.
  hinge.addChild("Bars").add<physics::BoxCollider>(size, Vec3(size.x / 2, size.y / 2, 0));
  art::cage::addGate(hinge);
  animation::addOneShot(hinge, 1.4f, [](scene::Object& gate, float amount) {
    // Eased at both ends: an `amount` of 0.25 has turned the gate by only about 19.5 degrees, and
    // 0.5 by 62.5.
    gate.setLocalEuler({0, -125 * math::smoothStep(0, 1, amount), 0});
  });
  return hinge;
}

}  // namespace

scene::Template healthBar(Color color, std::string emoji) {
  return {"HealthBar", [color, emoji = std::move(emoji)](scene::Object& bar) {
            const ui::Shape groove{
                .color = palette::dusk, .radius = ui::Shape::round, .outline = 4, .outlineColor = palette::cream};
            bar.add<ui::Image>(ui::Sprite::shape(groove)).rect().setSize({170, 34});
            // The fill must stay the first child: `ally` and `cage` find it as `child(0)`.
            addImage(bar, "Fill", ui::Sprite::circle(), whole(7, 7)).setColor(color);
            addEmoji(bar, emoji, left(-16, 2).sized(54));
          }};
}

// Gives the quest's own list, not a copy, so that `fight` can change what the quest counts. Modes
// other than Family and Farm give null, which `fight` reports as a failure of the entry.
scene::Objects* enemyTable(const LevelBuilder& level) {
  QuestGame& quest = *level.driver.get<QuestGame>();
  if (level.stage.mode == ModeIndex::Family) return &quest.QID.at(level.stage.id).Enemies;
  if (level.stage.mode == ModeIndex::Farm) return &quest.QID_m2.at(level.stage.id).Enemies;
  return nullptr;
}

Step tasks::fight(LevelBuilder& level, const data::Node& entry) {
  scene::Objects* table = enemyTable(level);
  if (!table) entry.fail("only Family and Farm levels count their enemies");
  const scene::Objects enemies = level.things(entry["enemies"]);
  const auto isEnemy = [](const Ref<scene::Object>& each) { return each->hasTag(tags::enemy); };
  // `all_of` holds for an empty list, so emptiness needs its own check before `front()` is used
  // below.
  if (enemies.empty() || !std::ranges::all_of(enemies, isEnemy)) entry["enemies"].expected("a list of enemies");

  auto& fight = addTarget(level, entry, enemies.front()->position(), "💥").add<Fight>();
  fight.enemies = enemies;
  // While the chain goes on after its last fight, the table lists one more than there are, so that no kill wins.
  std::erase_if(*table, std::not_fn(isEnemy));
  // The extra entry is the following step itself. Not being tagged as an enemy, it is cleared from
  // the table again when a later fight is built. In a chain of fight, chore, fight, the chore is
  // listed after the first fight and dropped by the second; if nothing follows the second, the
  // table holds enemies alone and the last kill can win.
  const auto leadTo = [&fight, table, &quest = *level.driver.get<QuestGame>()](scene::Object& next) {
    fight.next = next;
    // A fight that follows has enemies of its own still to beat, so no extra entry is needed
    // between the two.
    if (next.get<Fight>()) return;
    table->emplace_back(next);
    quest.gotomate = quest.eatgrass = quest.gotofarmer = next;
  };
  return {fight.object(), leadTo, true};
}

void addAttackLesson(LevelBuilder& level, scene::Object& enemy, const data::Node& lesson) {
  GameManager& driver = level.driver;
  if (level.stage.mode != ModeIndex::Family || level.stage.id != 3) lesson.fail("only Family 3 can end this lesson");
  const bool isSpecial = lesson["teach"].oneOf({"attack", "special"}) == 1;
  ui::Button& button = isSpecial ? *level.stage.hud.specialAttacks[0] : *level.stage.hud.attack;

  scene::Object& zone = enemy.addChild("Lesson");
  // The zone is a child of the enemy and moves with it. The special attack is taught from further
  // off: a box 10 wide reaches 5 to each side, where one of 5.5 reaches 2.75.
  zone.add<physics::BoxCollider>(Vec3(isSpecial ? 10 : 5.5f), Vec3(), physics::Role::Trigger);
  auto& tutorial = zone.add<spattack_tut>();
  tutorial.descrition = lesson["text"].text();
  tutorial.tutorial_btn = button.object();
  tutorial.lookat_ = enemy;
  scene::Object& hand = isSpecial ? addPointingHand(*driver.TutorialCanvas, thumb::thunder) : *driver.AttackArrow;
  tutorial.AnimatedImage = hand;
  button.onClick.add(driver, [&driver, &hand, isSpecial] {
    // The listener stays on the button after the lesson, so a click while the hand isn't showing
    // must do nothing here.
    if (!hand.activeSelf()) return;
    hand.setActive(false);
    driver.hideAttack();
    if (isSpecial) Controls::Instance->specialAttackOn();
  });
}

scene::Object& things::ally(LevelBuilder& level, const data::Node& entry) {
  const art::Species species = speciesOf(entry["is"]);
  const art::AnimalSize size = art::sizeOf(species);
  scene::Object& ally = level.add(entry["is"].text(), level.pose(entry)).setTag(tags::ally);
  art::dressAnimal(ally, species);
  ally.add<physics::CapsuleCollider>(0.5f, size.top, math::up * size.top / 2.0f);
  ally.add<audio::Source>();

  scene::Object& bar = addFloatingBar(level, ally, size.top + 0.5f, palette::leaf, "💚");
  auto& health = ally.add<PlayerHealthBehaviour>();
  health.HealthBar = bar.child(0).get<ui::Image>();
  health.HurtImage = hidden(addEmoji(bar, "😢", right(-34, 2).sized(54)));
  health.HurtSound = art::sound(art::Sound::Neigh);
  health.DeathBody = {"Fallen", [species](scene::Object& body) { art::dressFallen(body, species); }};
  return ally;
}

scene::Object& things::cage(LevelBuilder& level, const data::Node& entry) {
  const Vec3 size = art::cage::size, middle = math::up * size.y / 2.0f;
  scene::Object& cage = level.add("cage", level.pose(entry)).setTag(tags::cage);
  // Hollow, so that those held inside stand in the open: the roof first, then the sides; the gate has its own.
  scene::Object& walls = cage.addChild("Walls");
  constexpr float thick = 0.25f;
  // The front is closed by a strip on each side of the gate. Were the cage 4 wide and the gate 2,
  // each strip would be 1 wide with its centre 1.5 from the middle, which leaves exactly the
  // gate's width open.
  const float beside = (size.x - art::cage::gateSize.x) / 2;
  walls.add<physics::BoxCollider>(Vec3(size.x, thick, size.z), math::up * (size.y - thick / 2));
  walls.add<physics::BoxCollider>(Vec3(size.x, size.y, thick), middle - math::forward * (size.z - thick) / 2.0f);
  for (const float side : {-1.0f, 1.0f}) {
    walls.add<physics::BoxCollider>(Vec3(thick, size.y, size.z), middle + math::right * side * (size.x - thick) / 2.0f);
    walls.add<physics::BoxCollider>(
        Vec3(beside, size.y, thick),
        middle + math::right * side * (size.x - beside) / 2.0f + math::forward * (size.z - thick) / 2.0f);
  }
  art::cage::addLock(cage.addChild("Lock"));
  art::cage::addFrame(cage);
  // What a kick meets, a little outside the walls.
  cage.add<physics::BoxCollider>(size + 0.3f, middle).blocksCharacters = false;
  cage.add<minimap::Marker>().icon = discSprite(tone::wood, "🔒");

  scene::Object& bar = addFloatingBar(level, cage, size.y + 0.1f, palette::gold, "🔒");
  auto& health = cage.add<cagehealth>();
  health.HurtSound = art::sound(art::Sound::Hammer);
  health.Healthbar = ui::rectOf(bar);
  health.Healthfiller = bar.child(0).get<ui::Image>();
  health.gate = addGate(cage);
  health.player = level.stage.animal;
  const Vec3 before = level.onGround(cage.toWorld({0, 0, size.z / 2 + 7}));
  health.spawnpoint = level.add("BeforeCage", {before, math::lookRotation(-cage.forward())});
  if (entry["tracks"]) health.footprints = level.thing(entry["tracks"]);

  scene::Object& freedom = addHiddenChild(cage, "Freedom");
  art::addSparkleBurst(freedom.addChild("Sparkle", {0, 1.3f, size.z / 2}));
  // `breakCage` watches the first entry of this list to learn that the cage is open, so `freedom`
  // must stay in front.
  health.Aicomponent = {freedom};
  // The walls stop blocking when the cage opens, so that those inside can walk out on any side.
  // The box for kicks is on the cage itself, not under `walls`, and isn't touched by this.
  whenShown(freedom, [&walls] {
    for (const Ref<physics::BoxCollider>& wall : walls.getAllInChildren<physics::BoxCollider>())
      wall->setEnabled(false);
  });
  for (const data::Node& name : entry["holds"].list()) {
    const Ref<brindlemoor::animal::AiControl> legs = level.thing(name).get<brindlemoor::animal::AiControl>();
    if (!legs) name.expected("an animal that follows someone");
    // Held animals follow nobody until `freedom` is shown, which switches their legs on again.
    legs->setEnabled(false);
    legs->get<physics::CharacterController>()->ignore(cage);
    whenShown(freedom, [legs] { legs->setEnabled(true); });
  }
  return cage;
}

Step tasks::breakCage(LevelBuilder& level, const data::Node& entry) {
  const Ref<cagehealth> cage = level.thing(entry["cage"]).get<cagehealth>();
  if (!cage) entry["cage"].expected("a cage");
  scene::Object& step = addTarget(level, entry, cage->object().toWorld({0, 0, art::cage::size.z / 2 + 1}), "🔒");
  // The lock pulses green while it is the thing to kick.
  auto& pulse = cage->object().find("Lock")->add<ColorChanger>();
  pulse.setEnabled(false);
  whenShown(step, [&pulse] { pulse.setEnabled(true); });
  // The watch is set up only when the next step is known. It runs each frame on the step and, on
  // seeing `freedom` active, stops the pulse and switches the step off before `next` comes on.
  return {step, [&step, &pulse, cage](scene::Object& next) {
            everyFrame(step, [&step, &pulse, cage, next = Ref(next)] {
              if (!cage->Aicomponent.front()->activeSelf()) return;
              pulse.setEnabled(false);
              step.setActive(false);
              next->setActive(true);
            });
          }};
}

}  // namespace brindlemoor::scenes
