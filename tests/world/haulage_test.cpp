/*
 * Plays farm levels with a wagon, a train and a stray goat, and reads positions, sounds and the
 * state of the level while they move. The train and goat tests swap in a plain level before
 * starting it, so that little else is going on.
 */
#include "platform/animal/wagon.h"
#include "platform/minimap/minimap.h"
#include "platform/navigation/agent.h"
#include "support/level_test.h"
#include "world/movers/scripted_movers.h"
#include "world/tasks/farm_scenes.h"

namespace brindlemoor {
namespace {

using Haulage = LevelTest;

TEST_F(Haulage, AHitchedWagonTrailsTheHorseTakesTheMinimapAndHasTheSuccessView) {
  startLevel(ModeIndex::Farm, 1);
  ASSERT_TRUE(playUntil([] { return bool(scene::find<animal::WagonController>()); }));
  const scene::Object& wagon = scene::find<animal::WagonController>()->object();
  EXPECT_EQ(minimap::Minimap::Instance->player, &wagon);

  float furthest = 0;
  ASSERT_TRUE(playUntil([&] {
    // The condition is also the probe: every time it is asked it updates the largest gap and
    // checks that the jump button is hidden.
    furthest = std::max(furthest, glm::distance(wagon.position(), driver().Player->position()));
    EXPECT_FALSE(driver().Animal_btns[GameManager::Slot::jump]->activeSelf());
    return driver().IsLevelSucees;
  }));
  EXPECT_LT(furthest, 4);
  EXPECT_EQ(render::Camera::main()->object().parent(), driver().playerwithwagon.get());
}

TEST_F(Haulage, TheTrainRunsAndSoundsItsHornOnlyInItsLevels) {
  for (const auto& [id, runs] : {std::pair(4, true), {5, false}}) {
    SCOPED_TRACE(id);
    usePlainLevel(ModeIndex::Farm, id);
    startLevel(ModeIndex::Farm, id);
    const TrainMovement& train = *scene::find<TrainMovement>();
    const auto travelled = [&] { return glm::distance(train.object().position(), train.startPoint->position()); };
    EXPECT_EQ(travelled() > 10, runs);
    // Forgets the sounds so far, so that the horn is counted from here on.
    played.clear();
    if (runs) {
      // The train has to come back to its start point first; the horn is due within 1.1 s of that.
      ASSERT_TRUE(runUntil([&] { return travelled() < 1; }, 60));
    }
    run(1.1f);
    // The flag counts as a number here: one horn where the train runs, none where it does not.
    EXPECT_EQ(timesPlayed("train horn"), runs);
  }
}

TEST_F(Haulage, AStrayStopsForTheHorseOnlyOnceItsTurnHasCome) {
  // The checkpoint comes first in the list, so the goat is already walking about before its own
  // task begins.
  usePlainLevel(ModeIndex::Farm, 3, R"(
tasks:
  - checkpoint: {at: meadow.north}
  - stray: {is: goat, at: meadow.south, round: [meadow.south, meadow.west]})");
  startLevel(ModeIndex::Farm, 3);
  const scene::Object& goat = scene::find<stop>()->object();
  const auto comeUp = [&] {
    driver().Player->setPosition(goat.position() + math::right);
    run(0.5f);
  };
  comeUp();
  EXPECT_FALSE(goat.get<navigation::Agent>()->isStopped);

  ASSERT_TRUE(playUntil([&] { return goat.get<stop>()->enabled(); }));
  comeUp();
  EXPECT_TRUE(goat.get<navigation::Agent>()->isStopped);
  click("Action");
  run(4.1f);
  EXPECT_TRUE(driver().IsLevelSucees);
}

}  // namespace
}  // namespace brindlemoor
