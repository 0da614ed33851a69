/*
 * Checks how wolves, bears and simpler hunters approach and bite, how the horse's kick and special
 * attacks land, and what a kill, a death or a broken cage does to the level. Many tests put the
 * horse in an empty meadow, pin chosen enemies at measured offsets and compare health before and
 * after a stretch of simulated time. The fixture's accessors look the player and the quest up at
 * each call, so they stay right after a restart. The last test needs no level and wires two bare
 * walkers to a prey.
 */
#include "art/cast/critters.h"
#include "modes/fight/attacks.h"
#include "modes/fight/cage_health.h"
#include "modes/fight/enemies.h"
#include "modes/fight/enemy_health.h"
#include "modes/fight/enemy_manager.h"
#include "modes/fight/player_health.h"
#include "modes/fight/quest_game.h"
#include "modes/fight/simple_enemies.h"
#include "platform/physics/physics.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Fights : public LevelTest {
 protected:
  static scene::Object& horse() { return *driver().Player; }
  static PlayerHealthBehaviour& health() { return *horse().get<PlayerHealthBehaviour>(); }
  static int remaining() { return driver().get<QuestGame>()->value; }
  // Keeps x and z and replaces y by the height of the terrain, so the point must lie over terrain.
  static Vec3 onGround(Vec3 point) { return {point.x, *physics::terrainHeight(point), point.z}; }

  /// Five wolves, three that patrol and two that wander, and the horse facing north in the empty meadow.
  void startInMeadow() {
    startLevel(ModeIndex::Family, 9);
    // With no rotation, world offsets read as the horse's own: +z is ahead of it, -z behind and +x
    // to its right.
    horse().setPose({onGround({-72, 0, 0}), Quat()});
    step(2);
  }

  /// Has an enemy stand at that offset from the horse.
  static void pin(const scene::Component& enemy, Vec3 offset) {
    // The agent stays off afterwards, so the enemy keeps its place while its other components go
    // on working. The offset is in world axes and does not turn with the horse.
    enemy.get<navigation::Agent>()->setEnabled(false);
    enemy.object().setPosition(onGround(horse().position() + offset));
  }

  /// How far apart an enemy's trunk, neck and head and the horse's are, or how deep they reach into each other when
  /// below 0.
  static float gapToHorse(const scene::Object& enemy) {
    const auto own = enemy.get<physics::Collider>(), other = horse().get<physics::Collider>();
    return -physics::meetingOf(own->bodyNow(), other->bodyNow()).depth;
  }

  /// Has an enemy stand facing the horse from that way, with its muzzle at the horse's body.
  static void pinTouching(const scene::Component& enemy, Vec3 way) {
    float touching = 0.5f, apart = 6;
    // Halves the range between a distance that touches and one that is clear. It starts 5.5 m
    // wide, so 12 halvings bring it under 0.002 m. The way must have length 1 for the distances to
    // be metres, and the bodies must be clear of each other at 6 m.
    while (apart - touching > 0.002f) {
      const float middle = (touching + apart) / 2;
      pin(enemy, way * middle);
      // The gap depends on which way the enemy faces, so it is turned to the horse before each
      // measurement.
      faceLevel(enemy.object(), horse().position());
      (gapToHorse(enemy.object()) > 0.01f ? apart : touching) = middle;
    }
    // The last distance tried may have been on the touching side, so the enemy is put back at the
    // nearest one known to be clear.
    pin(enemy, way * apart);
    faceLevel(enemy.object(), horse().position());
  }

  /// The health that the player loses in that time.
  float damageIn(float seconds) {
    const float before = health().health;
    run(seconds);
    return before - health().health;
  }
};

TEST_F(Fights, OverlappingHitsFlashTwiceAndImmunityAndRefillsHold) {
  startInMeadow();
  const scene::Object& flash = health().HurtImage->object();
  health().TakeDamage(30);
  run(0.5f);
  health().TakeDamage(40);
  std::vector<bool> shown;
  // The second hit comes 0.5 s after the first, so these samples fall 0.9, 1.15, 1.4 and 1.6 s
  // after the first hit and 0.4, 0.65, 0.9 and 1.1 s after the second. The bar ends at 0.3 because
  // 100 - 30 - 40 leaves 30.
  for (const float wait : {0.4f, 0.25f, 0.25f, 0.2f}) run(wait), shown.push_back(flash.activeSelf());
  EXPECT_THAT(shown, ElementsAre(true, false, true, false));
  EXPECT_FLOAT_EQ(health().HealthBar->fillAmount(), 0.3f);

  // While this is set, a hit costs no health and shows no flash, but its sound still counts: the
  // third of three.
  health().IsHealthLose = true;
  health().TakeDamage(500);
  EXPECT_EQ(health().health, 30);
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_EQ(timesPlayed("hurt"), 3);

  health().IsHealthLose = false;
  health().RefillHealth(100);
  // The hit lands while the bar is still filling. The refill stops at 100, not at 30 + 100, so a
  // hit of 10 must leave the bar at 0.9.
  run(0.1f);
  health().TakeDamage(10);
  run(1);
  EXPECT_FLOAT_EQ(health().HealthBar->fillAmount(), 0.9f) << "a refill under way must not hide the hit";
}

TEST_F(Fights, WolvesOfOneKindShareTheirCountdownAndWanderersKeepTheirOwn) {
  startInMeadow();
  const auto pack = scene::findAll<Enemy_AI>();
  // With a wait of 2 s and 1 damage a bite, one wolf bites at about 2, 4 and 6 s, which makes 3 in
  // 6.5 s. Two wolves together cost 6 in the next 6 s.
  pack[0]->wait_before_attack = pack[1]->wait_before_attack = pack[0]->data->Attack_wait = 2;
  pack[0]->data->damageAmount = 1;
  pinTouching(*pack[0], {0, 0, 1});
  EXPECT_EQ(damageIn(6.5f), 3);
  pinTouching(*pack[1], {1, 0, 0});
  EXPECT_EQ(damageIn(6), 6);
  // The pack still touches the horse and would add its bites to the wanderer's.
  for (const auto& wolf : pack) wolf->setEnabled(false);

  const auto wanderer = scene::find<EnemyAIRandomNavmeshPatrol>();
  wanderer->attackCooldown = 2;
  pinTouching(*wanderer, {0, 0, -1});
  // Of the 2 s cooldown, 1.5 pass beside the horse. The 3 s spent 8 m away must neither bite nor
  // start it afresh, so the bite is due within 0.6 s of the return, as 1.5 + 0.6 is over 2.
  EXPECT_EQ(damageIn(1.5f), 0);
  pin(*wanderer, {0, 0, -8});
  EXPECT_EQ(damageIn(3), 0);
  pinTouching(*wanderer, {0, 0, -1});
  EXPECT_EQ(damageIn(0.6f), wanderer->DamageAmount);
}

TEST_F(Fights, WolvesAndBearsThatRunUpToAStandingHorseBiteWithTheirMuzzlesAtItsBody) {
  // The plain level has to be in place before startLevel loads it.
  usePlainLevel(ModeIndex::Family, 9,
                "things:\n"
                "  - enemy: {name: patroller, is: wolf, at: meadow, offset: [0, 40]}\n"
                "  - enemy: {name: wanderer, is: wolf, at: meadow, offset: [40, 0], roams: 3}\n"
                "  - enemy: {name: bear, is: bear, at: meadow, offset: [-40, 0]}\n");
  startLevel(ModeIndex::Family, 9);
  const Pose stand = horse().pose();
  const auto enemies = scene::findAll<EnemyHealth>();
  ASSERT_EQ(enemies.size(), 3u);
  for (const auto& enemy : enemies) {
    scene::Object& body = enemy->object();
    const std::string name = fmt::format("{} {}", body.name(), enemy->get<Enemy_AI>() ? "on its round" : "wandering");
    // From ahead, where the horse's head and chest stand out, from its side and from behind, and aslant.
    for (const float bearing : {0, 90, 180, 225}) {
      SCOPED_TRACE(fmt::format("{} from {}", name, bearing));
      // The horse goes back to the same stand before each approach, so that one run does not shift
      // the next.
      horse().setPose(stand);
      body.setPosition(onGround(stand.position + stand.rotation * math::heading(bearing) * 9.0f));
      faceLevel(body, stand.position);
      const float before = health().health;
      // This stops at the first frame in which health has dropped, so the gap below is the one at
      // the moment of the bite.
      ASSERT_TRUE(idleUntil([&] { return health().health < before; }, 15));
      EXPECT_GT(gapToHorse(body), -0.03f) << "its head is in the horse";
      EXPECT_LT(gapToHorse(body), 0.06f) << "it bites from afar";
      // Each of the three enemies makes four approaches, and without refills the bites would add
      // up.
      health().RefillHealth(100);
    }
    // An enemy that has had its turn must not bite during the next one's, where its damage would
    // end the wait too early.
    body.setActive(false);
  }
}

TEST_F(Fights, APatrolStartsAtItsSecondPointAndAWandererWithNowhereToGoWarns) {
  openLevel(ModeIndex::Family, 9);
  const auto wolf = scene::find<Enemy_AI>();
  std::vector<int> visited;
  ASSERT_TRUE(idleUntil([&] {
    for (int point = 0; point < 3; ++point) {
      const float distance = glm::distance(wolf->object().position(), wolf->Patrolpoints[point]->position());
      // A point counts when the wolf comes within 0.8 m, and only once while it lingers there.
      // Four entries are enough to show the start at index 1, the wrap from 2 to 0 and the
      // beginning of a second round.
      if (distance < 0.8f && (visited.empty() || visited.back() != point)) visited.push_back(point);
    }
    return visited.size() == 4;
  }));
  EXPECT_THAT(visited, ElementsAre(1, 2, 0, 1));

  scene::find<EnemyAIRandomNavmeshPatrol>()->patrolCenter->setPosition({900, 0, 900});
  EXPECT_TRUE(idleUntil([this] { return timesLogged("Enemy failed to find a valid NavMesh patrol point.") > 0; }, 20));
}

TEST_F(Fights, AFallenWandererLeavesTheTuningOfItsKindAsItWasAndAFallenPatrollerDoesNot) {
  startInMeadow();
  const auto wanderers = scene::findAll<EnemyAIRandomNavmeshPatrol>();
  ASSERT_EQ(wanderers.size(), 2u);
  ASSERT_EQ(wanderers[0]->data, wanderers[1]->data);
  // The shared_ptr keeps the tuning alive after the wanderer that it came from is gone.
  const std::shared_ptr<Enemydata> wandering = wanderers[0]->data;
  const float stop = wandering->Stoping_Distance;
  // A falling patroller sets this distance to 1. Had the wanderers' tuning been 1 already, the
  // check that it stays unchanged would prove nothing.
  ASSERT_NE(stop, 1);
  wanderers[0]->get<EnmyHealthBehavior>()->TakeDamage(1000);
  step(2);
  EXPECT_EQ(wandering->Stoping_Distance, stop);

  const std::shared_ptr<Enemydata> patrolling = scene::find<Enemy_AI>()->data;
  scene::find<Enemy_AI>()->get<HealthBehaviour>()->TakeDamage(1000);
  // Read without a step in between: the shared tuning changes within TakeDamage itself.
  EXPECT_EQ(patrolling->Stoping_Distance, 1);
}

TEST_F(Fights, AKickHitsWhoeverBitesFromAheadEvenBesideAPost) {
  startInMeadow();
  const auto wolf = scene::find<HealthBehaviour>();
  wolf->get<Enemy_AI>()->setEnabled(false);
  scene::Object& post = scene::create("post");
  post.setPosition(horse().position() + Vec3(-1.5f, 0, 0.4f));
  post.add<physics::BoxCollider>(Vec3(0.3f, 4, 0.3f));

  struct Case {
    Vec3 offset;
    bool hit;
  };
  for (const auto& [offset, hit] : {Case{{0, 0, 1.9f}, true},
                                    {{0, 0, 2.8f}, true},
                                    {{1.9f, 0, 1.9f}, true},
                                    {{0, 0, -2.8f}, false},
                                    {{0, 0, 8}, false}}) {
    SCOPED_TRACE(testing::PrintToString(offset));
    // The post stands only in the second case, where the wolf is 2.8 m straight ahead. The first
    // and third have z = 1.9, and the last two expect no hit.
    post.setActive(hit && offset.z > 2);
    pin(*wolf, offset);
    step(3);
    const float before = wolf->health;
    const int sounds = timesPlayed("kick");
    click("Attack");
    // Compared in both directions, so a kick that should miss must also leave health and the sound
    // count as they were.
    EXPECT_EQ(wolf->health < before, hit);
    EXPECT_EQ(timesPlayed("kick") > sounds, hit);
  }
}

TEST_F(Fights, ABarShowsOnlyWithinTenMetresAndAnEnemyDiesOnce) {
  startInMeadow();
  const auto wolf = scene::find<HealthBehaviour>();
  const Ref<ui::Rect> bar = wolf->Healthbar;
  for (const float distance : {9.8f, 10.1f}) {
    pin(*wolf, {0, 0, distance});
    step();
    EXPECT_EQ(bar->object().activeSelf(), distance < 10);
  }
  const int before = remaining();
  wolf->TakeDamage(200);
  // The second blow comes in the same frame, before the wolf is removed. It must not count as
  // another kill, so the number remaining drops by one.
  wolf->TakeDamage(200);
  step(2);
  EXPECT_EQ(remaining(), before - 1);
  // The bar is an object apart from the wolf, and it has to go with it.
  EXPECT_FALSE(wolf || bar);

  // It leaves a body, which lies a while, fades and goes.
  const auto bodies = [] { return std::ranges::count(scene::roots(), "Beaten", &scene::Object::name); };
  EXPECT_EQ(bodies(), 1);
  // Together with the check after the next 0.3 s, this places the end of the body between about
  // 2.6 and 2.9 s after the kill.
  run(2.6f);
  EXPECT_EQ(bodies(), 1);
  run(0.3f);
  EXPECT_EQ(bodies(), 0);
}

TEST_F(Fights, TheLastKillSwitchesTheHintOnWhereTheChainGoesOnAndWinsWhereItDoesNot) {
  for (const int id : {9, 12}) {
    SCOPED_TRACE(id);
    restart();
    startLevel(ModeIndex::Family, id);
    const Ref<scene::Object> hint = driver().get<QuestGame>()->gotomate;
    for (const auto& enemy : scene::findAll<EnemyHealth>()) {
      // Checked before each kill, the last one included, so neither the win nor the hint may come
      // while an enemy is left. The hint is read in level 9 only.
      EXPECT_FALSE(driver().IsLevelSucees || (id == 9 && hint->activeSelf()));
      enemy->TakeDamage(1000);
    }
    EXPECT_EQ(driver().IsLevelSucees, id == 12);
    EXPECT_TRUE(id == 12 || hint->activeSelf());
  }
}

TEST_F(Fights, ASpecialAttackLandsLateAllAroundAndCostsASavedCharge) {
  startInMeadow();
  const auto wolves = scene::findAll<EnemyHealth>();
  // The reach is not even around the horse: wolves 14 m behind and 25 m ahead fall, while one 25 m
  // behind survives.
  pin(*wolves[0], {0, 0, -14});
  pin(*wolves[1], {0, 0, 25});
  pin(*wolves[2], {0, 0, -25});
  const auto thunder = horse().get<SpecialAttacks>();
  click("Thunder");
  run(1.3f);
  // Called past the button while the first attack is under way. At 1.3 s after the click nothing
  // may have been hit yet; by 1.7 s the blow must have landed.
  thunder->Attack1();
  EXPECT_TRUE(wolves[0] && wolves[1]);
  run(0.4f);
  EXPECT_TRUE(!wolves[0] && !wolves[1] && wolves[2]);
  EXPECT_EQ(store::get(thunder->Key), 1);

  run(2);
  // This spends the last charge, 1 to 0, and the label changes to AD. The next click leads to the
  // video, which brings 2 charges, and the click after that leaves 1 in the store.
  click("Thunder");
  EXPECT_EQ(thunder->attackstext->text(), "AD");
  run(3.5f);
  click("Thunder");
  watchAd();
  step(2);
  EXPECT_EQ(thunder->attackstext->text(), "2");
  EXPECT_THAT(analyticsEvents(), testing::Contains("SpecialAttack"));
  click("Thunder");
  EXPECT_EQ(store::get(thunder->Key), 1);
}

TEST_F(Fights, ASavedCountBelowZeroOffersTheVideo) {
  // Saved before the level starts, so the label is already AD when first read. The video must
  // bring the count to 2; merely adding 2 to -3 would give -1.
  store::set("WhirlwindCharges", -3);
  startInMeadow();
  EXPECT_EQ(horse().get<SpecialAttacks_Second>()->attackstext->text(), "AD");
  click("Whirlwind");
  watchAd();
  step(2);
  EXPECT_EQ(store::get("WhirlwindCharges"), 2);
  EXPECT_THAT(analyticsEvents(), testing::Contains("SpecialAttack2_Reward"));
}

TEST_F(Fights, StandingIdleInAFightLosesAndRestartGivesALevelThatCanBeWon) {
  struct Case {
    int mode, id;
  };
  for (const auto& [mode, id] : {Case{ModeIndex::Family, 8}, {ModeIndex::Family, 13}, {ModeIndex::Farm, 13}}) {
    SCOPED_TRACE(testing::Message() << mode << ":" << id);
    restart();
    startLevel(mode, id);
    const auto isUnderAttack = [] {
      // Where a PlayerFind exists, its being enabled marks the attack; elsewhere it is an enemy
      // that has left its patrol.
      if (const auto hunter = scene::find<PlayerFind>()) return hunter->enabled();
      return std::ranges::any_of(scene::findAll<EnemyDriver>(), [](const auto& each) { return !each->patrolling; });
    };
    ASSERT_TRUE(playUntil(isUnderAttack));
    ASSERT_TRUE(idleUntil(isLost, 120));
    ASSERT_TRUE(idleUntil([this] { return canClick("Restart"); }, 20));

    // A Ref to the old manager: once it turns false, the lost level is gone, and isInPlay can only
    // speak of the new one.
    const Ref<GameManager> lost = GameManager::Instance;
    click("Restart");
    ASSERT_TRUE(idleUntil([&] { return !lost && playtest::isInPlay(); }, 60));
    EXPECT_TRUE(playUntil(isWon));
    EXPECT_THAT(warnings(), IsEmpty());
  }
}

TEST_F(Fights, TheGameGoesOnQuietlyAfterThePlayerDiesAndALastEnemyFallingTooWinsNothing) {
  startLevel(ModeIndex::Family, 12);
  health().TakeDamage(100);
  // A refill right after the deadly hit must not bring the player back.
  health().RefillHealth(100);
  run(1);
  EXPECT_FALSE(driver().Player);
  // Killing every enemy wins level 12 while the player lives, so this shows that death takes
  // precedence.
  for (const auto& enemy : scene::findAll<EnemyHealth>()) enemy->TakeDamage(1000);
  EXPECT_TRUE(idleUntil(isLost, 30));
  run(4);
  EXPECT_FALSE(isWon() || driver().IsLevelSucees);
  // A main camera must remain even though the horse is gone.
  EXPECT_TRUE(render::Camera::main());
}

TEST_F(Fights, TheCageHoldsItsAnimalsInTheOpenBreaksOnceAndOpensInTwoSteps) {
  startLevel(ModeIndex::Family, 14);
  const auto cage = scene::find<cagehealth>();
  const auto isFree = [&] { return cage->Aicomponent[0]->activeSelf(); };
  const scene::Object& walls = cage->object().child(0);
  run(0.5f);
  for (const physics::Overlap& overlap : physics::moversInSolids(0.03f)) {
    EXPECT_NE(overlap.other.get(), &walls) << overlap.object->name();
  }
  // Three kicks of 30 leave 10 of 100 and the gate still solid. The fourth breaks the cage at -20,
  // and the fifth, 0.9 s later, must change nothing, or health would read -50.
  for (int kick = 0; kick < 3; ++kick) cage->TakeDamage(30);
  EXPECT_TRUE(cage->gate->child(0).get<physics::BoxCollider>()->enabled());
  cage->TakeDamage(30);
  run(0.9f);
  cage->TakeDamage(30);
  run(0.2f);
  EXPECT_EQ(cage->health, -20);
  EXPECT_THAT(horse().position(), IsNear(cage->spawnpoint->position(), 0.3f));
  // At 1.1 s after the break the horse already stands at the spawn point but the animals are still
  // held; a second later they are free and the walls are off.
  EXPECT_FALSE(isFree());
  run(1);
  EXPECT_TRUE(isFree());
  for (const auto& wall : walls.getAllInChildren<physics::BoxCollider>()) EXPECT_FALSE(wall->enabled());
}

TEST_F(Fights, FreeModesEnemiesComeBackWithoutLeavingAnythingBehind) {
  startLevel(ModeIndex::Free, 0);
  const auto countOf = [](const scene::Object& parent) { return parent.childCount(); };
  const scene::Object& bars = scene::find<EnemyHealth>()->HealthbarCanvas->object();
  const scene::Object& pack = *EnemyManager::Instance->enemies[0];
  const int barsBefore = countOf(bars), enemies = countOf(pack);

  for (int round = 0; round < 6; ++round) {
    for (const auto& enemy : scene::findAll<EnemyHealth>()) {
      // Read before the kill, because the kill picks the next place, which must differ from this
      // one.
      const int previous = *EnmyHealthBehavior::previousSpawnIndex;
      enemy->TakeDamage(200);
      EXPECT_TRUE(!enemy->get<EnmyHealthBehavior>() || enemy->randomValue != previous);
    }
    step(3);
  }
  // Neither a list with no second index nor one that points nowhere may stop them.
  for (const std::vector<int>& values : {std::vector{1, 1}, {7, -1}}) {
    for (const auto& enemy : scene::findAll<EnemyHealth>()) enemy->values = values, enemy->TakeDamage(200);
    step(3);
  }
  EXPECT_EQ(std::ssize(scene::findAll<EnemyHealth>()), enemies);
  // Equal counts of children show that neither fallen enemies nor their bars pile up under their
  // parents.
  EXPECT_EQ(countOf(pack), enemies);
  EXPECT_EQ(countOf(bars), barsBefore);
  EXPECT_FALSE(driver().IsLevelSucees);

  EnemyManager::Instance->OnDisableObject();
  EXPECT_THAT(scene::findAll<EnemyHealth>(), IsEmpty());
  EnemyManager::Instance->OnEnableObject();
  EXPECT_EQ(std::ssize(scene::findAll<EnemyHealth>()), enemies);
}

using SimpleEnemies = GameTest;

TEST_F(SimpleEnemies, AChaserWaitsForItsPreyButAFollowerComesFromAnyDistance) {
  scene::Object& prey = scene::create("prey");
  const auto wire = [&prey](auto& walker) {
    art::dressScorpion(walker.object());
    // The keyword template is needed because the type of walker is deduced, so the compiler cannot
    // tell that add is a template.
    auto& clips = walker.object().template add<EnemyAnimations>();
    clips.idle = art::scorpionStates::idle;
    clips.run = art::scorpionStates::run;
    walker.mainModel = walker.object();
    walker.Player = prey;
    walker.MoveSpeed = 10;
  };
  const scene::Object &chaser = make<PlayerFind>(wire).object(), &follower = make<PlayerFollow>(wire).object();
  prey.setPosition({0, 0, 120});
  // At speed 10 the follower could cover 130 m in 13 s, but it stops 2 m short of the prey at 120.
  // For the chaser the prey is too far off, so it does not stir.
  run(13);
  EXPECT_THAT(chaser.position(), IsNear(Vec3()));
  EXPECT_THAT(follower.position(), IsNear({0, 0, 118}, 0.2f));

  // Now the prey is near enough for the chaser, which covers 10 * 0.5 = 5 m.
  prey.setPosition({11.9f, 0, 0});
  run(0.5f);
  EXPECT_THAT(chaser.position(), IsNear({5, 0, 0}, 0.2f));
}

}  // namespace
}  // namespace brindlemoor
