/*
 * Plays the levels in which the farmer goes on foot, and checks his walking, the orbiting camera,
 * talks, chores, mounting and purchases. A test usually starts a level, plays until the step it
 * needs is live, sets the farmer down on it and then clicks through. Steps tend to vanish when
 * they are done, so whatever is needed from one afterwards is fetched beforehand, and a reference
 * that has turned null is itself a result.
 */
#include "economy/coins/pick_ups.h"
#include "economy/coins/score_manager.h"
#include "economy/rewards/level_offers.h"
#include "platform/animal/animal.h"
#include "platform/animal/wagon.h"
#include "platform/physics/physics.h"
#include "platform/touch/touch.h"
#include "platform/ui/control.h"
#include "support/level_test.h"
#include "world/camera/orbit_camera.h"
#include "world/camera/small_cameras.h"
#include "world/markers/icon_show.h"
#include "world/player/farmer.h"
#include "world/player/player_switching.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/farmer_chores.h"
#include "world/tasks/viewpoint_tasks.h"

namespace brindlemoor {
namespace {

using input::Key;

class OnFoot : public LevelTest {
 protected:
  // Level numbers, named for what happens there. Two of them are 15 because newMate belongs to the
  // Family mode and saddleUp to the Farm mode.
  static constexpr int newMate = 15, sickFoal = 5, leaves = 6, wager = 11, cave = 12, saddleUp = 15;

  static scene::Object& farmer() { return *driver().Farmer; }
  static RPGCamera& orbit() { return *RPGCamera::Instance; }
  static std::string action() { return animatorOfPlayer(farmer())->currentState(); }
  static bool hasStick() { return driver().StickCanvas_bns.front()->activeInHierarchy(); }

  /// On the open meadow, facing west.
  void startInTheOpen() {
    startLevel(ModeIndex::Farm, leaves);
    putFarmerAt({-60, 0, 4});
    // A yaw of 270 looks along negative x, which is why walking forward below gives negative x.
    orbit().x = 270;
    run(0.5f);
  }

  // The height passed in is ignored and taken from the terrain, so the place must lie over
  // terrain.
  static void putFarmerAt(Vec3 place) { farmer().setPosition({place.x, *physics::terrainHeight(place), place.z}); }

  // Lets the game run for that time and returns the way covered on the level, so slopes and jumps
  // do not count.
  Vec3 wayIn(float seconds) {
    const Vec3 before = farmer().position();
    run(seconds);
    return math::flat(farmer().position() - before);
  }

  /// Plays on until the chain has come to such a step.
  template <class Step>
  Ref<Step> playTo() {
    // Looks through all steps of the kind, because those whose turn has not come exist too but are
    // not live.
    const auto live = [] {
      for (const Ref<Step>& each : scene::findAll<Step>()) {
        if (each->isLive()) return each;
      }
      return Ref<Step>();
    };
    // If the step never comes, the expectation fails and a null reference is returned.
    EXPECT_TRUE(playUntil([&] { return bool(live()); }));
    return live();
  }

  // Moves the farmer straight onto the step instead of walking him there; the three frames give it
  // time to notice him.
  template <class Step>
  Ref<Step> walkInto() {
    const Ref<Step> point = playTo<Step>();
    putFarmerAt(point->object().position());
    step(3);
    return point;
  }
};

TEST_F(OnFoot, TheKeysWalkSprintTurnAndJump) {
  startInTheOpen();
  keyDown(Key::W);
  // Two frames pass before measuring, so that the start is not counted against the 4.4 a second.
  step(2);
  EXPECT_THAT(wayIn(1), IsNear({-4.4f, 0, 0}, 0.15f));
  keyDown(Key::LeftShift);
  step(3);
  EXPECT_THAT(wayIn(1), IsNear({-7, 0, 0}, 0.15f));
  // The shift key is still down at this point, so standing still alone has ended the sprint.
  keyUp(Key::W);
  step(3);
  EXPECT_FALSE(farmer().get<PlayerInputControllerC>()->getsprint()) << "standing still ends a sprint";
  keyUp(Key::LeftShift);

  keyDown(Key::D);
  // He turns on the spot: from 270 a quarter turn to the right brings him to 0, and in 0.7 s he
  // has hardly left his place.
  EXPECT_THAT(wayIn(0.7f), IsNear({}, 0.05f));
  keyUp(Key::D);
  EXPECT_NEAR(math::deltaAngle(0, farmer().euler().y), 0, 8);

  const float ground = farmer().position().y;
  tap(Key::Space);
  run(0.33f);
  EXPECT_EQ(action(), "Jump");
  EXPECT_GT(farmer().position().y, ground + 1);
}

TEST_F(OnFoot, ADragOrbitsWithinItsLimitsAndTurnsHimOnlyOnceHeMoves) {
  startInTheOpen();
  const float facing = farmer().euler().y;
  pointerDown({500, 600});
  // 200 across takes the yaw from 270 past 300; 580 along the screen is more than enough to reach
  // the limit of y.
  pointerMove({700, 20});
  pointerUp({700, 20});
  EXPECT_GT(orbit().x, 300);
  EXPECT_EQ(orbit().y, orbit().yMaxLimit);
  EXPECT_EQ(farmer().euler().y, facing);

  tap(Key::W);
  EXPECT_NEAR(math::deltaAngle(orbit().x, farmer().euler().y), 0, 0.01f);
}

TEST_F(OnFoot, OneThumbSteers) {
  startInTheOpen();
  const ui::Box stick = driver().StickCanvas_bns.front()->get<ui::PointerArea>()->rect().worldBox();
  // Held off centre to the side as well as up, so a single touch both walks him and swings the
  // camera round.
  pointerDown(stick.center() + stick.size() * 0.3f);
  run(1);
  EXPECT_GT(orbit().x, 300);
  // A short stretch, because the direction keeps changing while the camera swings.
  const Vec3 way = wayIn(0.1f);
  const float looks = farmer().get<PlayerAnimationC>()->mainModel->euler().y;
  EXPECT_NEAR(math::deltaAngle(math::yawOf(way), looks), 0, 10) << "he faces the way he goes";
}

TEST_F(OnFoot, AFenceTurnsHimToAFixedHeading) {
  startLevel(ModeIndex::Farm, saddleUp);
  for (const auto& [x, heading] : {std::pair(-16.7f, -30.0f), {-22.9f, 30.0f}}) {
    // Goes back between the two fences first, so that the second try does not begin at the first
    // one.
    putFarmerAt({-20, 0, -28});
    step(3);
    putFarmerAt({x, 0, -28});
    run(2);
    EXPECT_NEAR(math::deltaAngle(heading, farmer().euler().y), 0, 1);
  }
}

TEST_F(OnFoot, HeCanBeTurnedBehindAFade) {
  startInTheOpen();
  make<PlayerRotationSet>([](PlayerRotationSet& turn) {
    turn.Player = farmer();
    turn.Rotation = turn.object();
    turn.object().setRotation(math::euler(0, 80, 0));
  });
  const float facing = farmer().euler().y;
  // At 1.9 s the screen is nearly covered and he has not turned yet; by 3.9 s he has.
  run(1.9f);
  EXPECT_EQ(farmer().euler().y, facing);
  EXPECT_GT(driver().FadeImage->get<ui::CanvasGroup>()->alpha, 0.8f);
  run(2);
  EXPECT_NEAR(farmer().euler().y, 80, 0.01f);
}

TEST_F(OnFoot, ATalkTakesAPressForEachLineAndGivesEverythingBack) {
  startLevel(ModeIndex::Farm, leaves);
  const Ref<DialougueSystem> talk = walkInto<DialougueSystem>();
  // Kept now, because the talk itself is gone by the time this is checked at the end.
  const Ref<scene::Object> next = talk->NextCheckpoint;
  // Walks over a copy of the lines, which stays valid when the last press ends the talk.
  for (const DialougueSystem::Dialogues& line : std::vector(talk->AllTalks)) {
    run(0.2f);
    const std::string typed = talk->Statement_text->text();
    // After 0.2 s the text must be a real beginning of the line: not empty, not complete and not
    // different.
    EXPECT_TRUE(!typed.empty() && typed.size() < line.Statement.size() && line.Statement.starts_with(typed)) << typed;
    EXPECT_EQ(line.Model->get<animation::Animator>()->currentState(), line.Anim);
    run(0.9f);
    EXPECT_THAT(orbit().object().position(), IsNear(talk->End_p->position()));
    EXPECT_TRUE(runUntil([&] { return shows(line.Statement); }, 3));
    // The stick and the next checkpoint stay away through every line, not just the first.
    EXPECT_FALSE(hasStick() || next->activeSelf());
    click("Next");
  }
  step();
  EXPECT_FALSE(talk || canClick("Next"));
  EXPECT_TRUE(hasStick() && orbit().enabled() && next->activeSelf());
}

TEST_F(OnFoot, AfterAChoreTheCameraGlidesBehindHimBeforeTheButtonsReturn) {
  startLevel(ModeIndex::Farm, saddleUp);
  const Ref<Camera_chkpoint> chore = walkInto<Camera_chkpoint>();
  // Read before the press, since the chore is destroyed once it is done.
  const Vec3 onward = chore->NextParticle->position();
  click("Action");
  ASSERT_TRUE(runUntil([&] { return !chore; }));
  // The buttons are due 2 s after the chore is gone: not yet at 1.9 s, back at 2.1 s.
  run(1.9f);
  EXPECT_FALSE(hasStick());
  run(0.2f);
  EXPECT_TRUE(hasStick());
  // The camera must look from the farmer towards the next place, wherever he stands.
  EXPECT_NEAR(math::deltaAngle(orbit().object().euler().y, math::yawOf(onward - farmer().position())), 0, 2);
  EXPECT_EQ(action(), "holdwalk");
}

TEST_F(OnFoot, MountingHandsTheCameraTheControlsAndTheMarkersToTheHorse) {
  startLevel(ModeIndex::Farm, wager);
  EXPECT_EQ(driver().Player, driver().Farmer);
  const Ref<HorseRiddingOn> mounting = playTo<HorseRiddingOn>();
  // Taken while the mounting step exists; it is gone 0.7 s later, when the camera is compared.
  const Ref<render::Camera> horseCamera = mounting->HorseCamera;
  run(0.4f);
  EXPECT_TRUE(farmer().activeSelf());
  run(0.3f);
  EXPECT_FALSE(mounting || farmer().activeSelf() || hasStick());
  EXPECT_TRUE(driver().Player->hasTag(tags::animal));
  EXPECT_EQ(driver().MainCamera, horseCamera);
  EXPECT_EQ(render::Camera::main(), horseCamera);
  // A marker has to follow the new camera too, or it would be placed for a view that is no longer
  // shown.
  EXPECT_EQ(playTo<IconShow>()->mainCamera, horseCamera);
  EXPECT_TRUE(canClick("Sprint"));
}

TEST_F(OnFoot, TheWagerIsLostByDawdling) {
  startLevel(ModeIndex::Farm, wager);
  ASSERT_TRUE(playUntil([&] { return shows("GO!"); }));
  EXPECT_TRUE(idleUntil(isLost, 60));
}

TEST_F(OnFoot, GettingDownFromAWagonForALastShotParksItAndLeavesTheControlsOff) {
  openLevel(ModeIndex::Farm, leaves);
  player_chamger& changer = *scene::find<player_chamger>();
  scene::Object& team = scene::create("team");
  // The team stays inactive while it is put together, and the changer is enabled last, when it has
  // everything it needs.
  team.setActive(false);
  scene::Object &horses = team.addChild("horses"), &cart = team.addChild("cart");
  const auto& pull = horses.add<animal::PullingHorses>();
  const auto& body = horses.add<physics::RigidBody>();
  const auto& wagon = cart.add<animal::WagonController>();
  const auto& horse = horses.addChild("horse").add<animal::Animal>();
  changer.Horseplayer = team;
  changer.ifwagonisplayer = changer.LastCutscene = true;
  changer.setEnabled(true);
  step();
  // Everything that could move the team is off, and the body is frozen as well.
  EXPECT_FALSE(pull.enabled() || wagon.enabled() || horse.enabled());
  EXPECT_TRUE(body.freezePosition);
  EXPECT_EQ(driver().Player, driver().Farmer);
  // With LastCutscene set, the farmer is the player again but gets neither the stick nor his own
  // camera.
  EXPECT_FALSE(hasStick() || changer.Rpgcam->isLive());
}

TEST_F(OnFoot, TheFoalIsTreatedInTwoPressesAndBandagedInTwoMore) {
  startLevel(ModeIndex::Farm, sickFoal);
  const Ref<LerpAngle> treatment = walkInto<LerpAngle>();
  const Ref<animation::Animator> foal = treatment->Horse->get<animation::Animator>();
  click("Action");
  // A tenth of a second before TotalTime is up, the button for the second press is still away.
  run(treatment->TotalTime - 0.1f);
  EXPECT_FALSE(canClick("Action"));
  click("Action");
  // The foal lies for about 5 s after the second press: still down at 4.9 s, getting up at 5.1 s.
  run(4.9f);
  EXPECT_EQ(foal->currentState(), "Lie");
  run(0.2f);
  EXPECT_EQ(foal->currentState(), "GetUp");

  const Ref<healscript> healing = playTo<healscript>();
  run(3.3f);
  EXPECT_FALSE(canClick("Action") || hasStick());
  click("Action");
  // The order matters: the first press brings the paste alone, the second the bandage. The win
  // follows about 4 s after that.
  EXPECT_TRUE(healing->Paste->activeSelf() && !healing->bandage1->activeSelf());
  click("Action");
  EXPECT_TRUE(healing->bandage1->activeSelf());
  run(3.9f);
  EXPECT_FALSE(driver().IsLevelSucees);
  run(0.2f);
  EXPECT_TRUE(driver().IsLevelSucees);
}

TEST_F(OnFoot, ALeafIsBlownOnceAndAStepPastTheMarkWinsOnce) {
  startLevel(ModeIndex::Farm, leaves);
  const Ref<BlowManager> job = playTo<BlowManager>();
  const Ref<LeafBlow> leaf = job->leafs.front();
  const Vec3 lay = leaf->object().position();
  // Stands him 2 behind the leaf along the way he is facing, so that it lies straight ahead of
  // him.
  putFarmerAt(lay - farmer().forward() * 2.0f);
  run(1);
  EXPECT_GT(leaf->object().position().y, lay.y + 0.5f);
  // Several leaves may have been caught by now, so the value is compared with the number blown
  // rather than with 1.
  EXPECT_EQ(job->CleaningValue, std::ranges::count_if(job->leafs, [](const auto& each) { return each->isBlown; }));
  run(1.2f);
  EXPECT_FALSE(leaf);

  job->MaxCleaningValue = 100;
  // From 54 one more makes 55 of 100, which is not yet a win. The two leaves after it go past the
  // mark, and the completion may still be reported just once.
  job->CleaningValue = 54;
  job->Clean(1);
  EXPECT_FALSE(driver().IsLevelSucees);
  job->LeafBlownAway();
  job->LeafBlownAway();
  run(4.2f);
  EXPECT_EQ(std::ranges::count(analyticsEvents(), "FarmLevelComplete6"), 1);
}

TEST_F(OnFoot, ASnackShowsItsBarForAWhileAndTheCaveLowersTheCamera) {
  startLevel(ModeIndex::Farm, cave);
  const Ref<ui::Canvas> bar = walkInto<DirectionCheckpoint>()->PlayerCanvas;
  click("Action");
  run(2.8f);
  EXPECT_EQ(action(), "Eat");
  EXPECT_TRUE(bar->isLive());
  // The bar fills over 3 s, so after 2.8 s it stands at about 0.93. At 3.8 s it has gone and the
  // stick is back.
  EXPECT_NEAR(bar->object().child(0).child(0).get<ui::Image>()->fillAmount(), 2.8f / 3, 0.05f);
  EXPECT_EQ(bar->object().child(0).child(0).get<ui::Image>()->color(), colors::green);
  run(1);
  EXPECT_FALSE(bar->isLive());
  EXPECT_TRUE(hasStick());

  // The lowered limit is the sign that he has reached the cave.
  ASSERT_TRUE(playUntil([] { return orbit().yMaxLimit == 10; }));
  EXPECT_NEAR(farmer().position().x, -93, 0.3f);
  EXPECT_EQ(orbit().distance, 6);
}

TEST_F(OnFoot, TheMateIsBoughtForCoinsOrAVideo) {
  for (const auto& [button, price] : {std::pair("Buy", 500), {"Free", 0}}) {
    // Starts afresh for each way of paying, so that the mate bought in the first round is not
    // there in the second.
    restart();
    startLevel(ModeIndex::Family, newMate);
    const Ref<PurchaseMate> offer = walkInto<PurchaseMate>();
    const Ref<scene::Object> mate = offer->AI;
    run(4);
    const int before = store::get(keys::coins);
    EXPECT_FALSE(mate->activeSelf());
    click(button);
    // The free offer is paid for with a video, which has to be watched before the mate appears.
    if (price == 0) watchAd();
    step(2);
    EXPECT_EQ(store::get(keys::coins), before - price);
    EXPECT_TRUE(mate->activeSelf());
    EXPECT_FALSE(offer || canClick("Free"));
  }
}

TEST_F(OnFoot, APlayerWithNoCoinsAndNoVideoFindsTheMatesPriceInTheLevel) {
  startLevel(ModeIndex::Family, newMate);
  takeAdsAway();
  // Takes away exactly what the store holds, leaving no coins at all.
  ScoreManager::instance->Subpoint(store::get(keys::coins));
  const Ref<PurchaseMate> offer = walkInto<PurchaseMate>();
  run(0.6f);
  offer->Purcase();
  click("Free");
  run(0.6f);
  EXPECT_TRUE(shows("Video not available"));
  click("OK");
  // The failed video must not use up the offer, which now asks for more coins.
  ASSERT_TRUE(offer);
  EXPECT_TRUE(shows("more coins"));

  for (const Ref<PickCoins>& coin : scene::findAll<PickCoins>()) {
    // A coin may be picked up on the way to another one, which leaves its reference null.
    if (coin) putFarmerAt(coin->object().position());
    step(3);
  }
  EXPECT_FALSE(canClick("Free")) << "walking away closes the offer";
  run(3);
  // The level can be won only if the coins lying in it cover the price, as there is no video to
  // fall back on.
  EXPECT_TRUE(playUntil(isWon));
}

TEST_F(OnFoot, AnOpeningShotHidesTheButtonsAsItEndsAndALabelShowsTheInfoText) {
  startLevel(ModeIndex::Farm, leaves);
  const auto& shot = make<LastCamera>([](LastCamera& camera) { camera.Gm = driver(); });
  driver().InfoString = " Hurry!";
  make<T_Text>([](T_Text& text) {
    text.Gm = driver();
    text.MyText = driver().InfoText;
  });
  run(4.9f);
  // The info string is added after the level's own text, whose full stop comes just before it.
  EXPECT_THAT(driver().InfoText->text(), testing::EndsWith(". Hurry!"));
  EXPECT_TRUE(canClick("Pause"));
  // The shot lasts about 5 s: Pause can be clicked at 4.9 s, and at 5.1 s both it and the shot are
  // gone.
  run(0.2f);
  EXPECT_FALSE(canClick("Pause") || shot.isLive());
}

}  // namespace
}  // namespace brindlemoor
