/*
 * Rides a horse through the built valley by steering it along navigation paths, to find spots
 * where its movement gets stuck though a path exists. One test visits the places in turn, and the
 * other sprints and jumps at random before riding back to the yard. Both use a coarser step of a
 * thirtieth of a second.
 */
#include "art/valley/valley.h"
#include "platform/animal/animal.h"
#include "platform/navigation/mesh.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class RidingTheValley : public GameTest {
 protected:
  RidingTheValley() {
    art::valley().build(scene::create("valley"));
    horse.object().setPosition(art::valley().place("yard").position);
  }

  /// Follows the navigation mesh as a player would, without jumping.
  bool rideTo(Vec3 goal) {
    const auto towards = [&](Vec3 point) { return math::flat(point - horse.object().position()); };
    return runUntil(
        [&] {
          // The path is found anew at each check, as the horse may have drifted from the last one.
          const std::vector<Vec3> corners = navigation::findPath(horse.object().position(), goal).corners;
          // Corners within a metre count as reached. If none is left, or there is no path, the
          // horse heads straight for the goal.
          const auto next = std::ranges::find_if(corners, [&](Vec3 each) { return glm::length(towards(each)) > 1; });
          horse.moveTowards(math::normalized(towards(next == corners.end() ? goal : *next)));
          return glm::length(towards(goal)) < 1.5f;
        },
        90);
  }

  // Initialised before the constructor's body runs, which is why the body can already place the
  // horse.
  animal::Animal& horse = scene::create("horse").add<animal::Animal>();
};

TEST_F(RidingTheValley, AHorseGetsFromEachPlaceToTheNext) {
  frameSeconds = 1 / 30.0f;
  for (const art::Place& place : art::valley().places()) {
    if (!navigation::samplePosition(place.position, 1.5f)) continue;  // Paths keep out of deep water.
    EXPECT_TRUE(rideTo(place.position)) << place.name << ": stuck at "
                                        << testing::PrintToString(horse.object().position());
    // Starts the next ride from the exact place, even when this one got stuck on its way.
    horse.object().setPosition(place.position);
  }
}

TEST_F(RidingTheValley, AWildRideNeverLeavesTheLandAndAlwaysFindsTheWayHome) {
  frameSeconds = 1 / 30.0f;
  for (int ride = 0; ride < 25; ++ride) {
    horse.object().setPosition(scene::random().pick(art::valley().places()).position);
    if (!art::valley().contains(horse.object().position())) continue;
    horse.setSprint(true);
    for (int dash = 0; dash < 20; ++dash) {
      // Turns at dashes 0, 5, 10 and 15, so each heading is held for five jumps, or 5.5 seconds.
      if (dash % 5 == 0) horse.moveTowards(math::heading(scene::random().range(0.0f, 360.0f)));
      horse.activateState(animal::jumpStateId.ID);
      run(1.1f);
    }
    SCOPED_TRACE(testing::PrintToString(horse.object().position()));
    ASSERT_TRUE(art::valley().contains(horse.object().position()));
    horse.setSprint(false);
    EXPECT_TRUE(rideTo(art::valley().place("yard").position))
        << "stuck at " << testing::PrintToString(horse.object().position());
  }
}

}  // namespace
}  // namespace brindlemoor
