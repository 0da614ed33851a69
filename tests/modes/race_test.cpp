/*
 * Runs the race levels through countdown, ranking, clock, hurdles and rails, and checks the
 * distance measure on which the ranking checks rest. startRunning brings a level to the point
 * where a FinishLine exists; tests then press keys or set fields such as currentTime, and read the
 * leader from the sorted racers. TrackSpline turns positions into distances along the course, and
 * the last two tests build such tracks by hand. One of them compares its answers with a plain
 * search through all segments.
 */
#include "modes/race/finish_line.h"
#include "modes/race/hurdle.h"
#include "modes/race/race_mode_manager.h"
#include "modes/race/race_start.h"
#include "modes/race/ranking.h"
#include "support/level_test.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor {
namespace {

using input::Key;

class Race : public LevelTest {
 protected:
  void startRunning(int id) {
    startLevel(ModeIndex::Race, id);
    // finish() dereferences what it finds, so it may be used only once this wait has succeeded.
    ASSERT_TRUE(runUntil([] { return bool(scene::find<FinishLine>()); }, 6));
    step(2);
  }

  static animal::Animal& horse() { return *RaceModeManager::Instance->Player; }
  static FinishLine& finish() { return *scene::find<FinishLine>(); }
  static RacerProgress& leader() { return *scene::find<RaceManager>()->GetSortedRacers().front(); }
  static float progressOf(Vec3 point) { return scene::find<TrackSpline>()->GetDistanceAlongSpline(point); }
};

TEST_F(Race, CountsDownThenOpensTheGatesOnARankedField) {
  startLevel(ModeIndex::Race, 2);
  const Ref<scene::Object> wing = scene::find<Doors>()->LeftDoors.front();
  run(0.7f);
  EXPECT_FALSE(driver().CountPanel->activeSelf());
  for (const char* call : {"3", "2", "1", "GO!"}) {
    // The samples fall 1.2, 2.2, 3.2 and 4.2 s after the start, away from the changes of the
    // label. Even at GO! horse and gate are still at rest.
    run(call[0] == '3' ? 0.5f : 1);
    EXPECT_EQ(driver().CountPanel->getInChildren<ui::Text>()->text(), call);
    EXPECT_EQ(horse().groundSpeed(), 0);
    EXPECT_EQ(wing->localEuler().y, 0);
  }
  EXPECT_EQ(timesPlayed("countdown beep"), 3);

  run(1.5f);
  // Angles are read from 0 to 360, so 270 is a quarter turn to the negative side.
  EXPECT_NEAR(wing->localEuler().y, 270, 0.01f);
  EXPECT_EQ(render::Camera::main(), RaceModeManager::Instance->RaceCamera->get<render::Camera>());
  EXPECT_EQ(RaceModeManager::Instance->totalracer->text(), "4");
  run(5);
  std::vector<std::string> places;
  for (const auto& label : scene::findAll<PositionDisplay>()) places.push_back(label->text->text());
  // Each place from 1 to 4 must appear once, in whatever order the labels are found.
  EXPECT_THAT(places, testing::UnorderedElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(leader().object().getInChildren<PositionDisplay>()->text->text(), "1");
}

TEST_F(Race, TheFirstHandsItsButtonsOverAndIsCompletedByAnyWinner) {
  startRunning(0);
  const RaceModeManager& manager = *RaceModeManager::Instance;
  EXPECT_FALSE(finish().timer->activeSelf());
  for (const auto& button : {manager.Leftbutton, manager.Jumpbutton, manager.Sprintbutton}) {
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(runUntil([&] { return button->activeSelf(); })) << button->name();
  }

  // At half speed the player cannot come first, so the win further down is owed to an opponent's
  // finish.
  horse().speedMultiplier = 0.5f;
  ASSERT_TRUE(runUntil([] { return finish().raceEnded; }, 90));
  EXPECT_NE(&leader().object(), &horse().object());
  EXPECT_FALSE(canClick("Sprint"));
  run(2.1f);
  EXPECT_FALSE(horse().enabled());
  EXPECT_EQ(manager.Rider->get<RiderIKAdjust>()->handWeight, 0);
  EXPECT_EQ(&render::Camera::main()->object(), &horse().object().child(0));
  // The win is due between 7.9 and 8.1 s after the race ends: 2.1 + 5.8 is still too early, and
  // 0.2 more is enough.
  run(5.8f);
  EXPECT_FALSE(isWon());
  run(0.2f);
  EXPECT_TRUE(isWon());
}

TEST_F(Race, TheClockShowsMinutesAndTurnsRedAtTheWarningTime) {
  startRunning(2);
  // With time standing still, a step redraws the label without running down the value that was
  // just set.
  time::setScale(0);
  step();
  struct Case {
    float left;
    const char* text;
    Color color;
  };
  for (auto [left, text, color] :
       {Case{65.5f, "01:05", colors::white}, {10.01f, "00:10", colors::white}, {10, "00:10", finish().warningColor}}) {
    finish().currentTime = left;
    step();
    EXPECT_EQ(finish().timerText->text(), text);
    EXPECT_EQ(finish().timerText->color(), color) << left;
  }
}

TEST_F(Race, TheClockRunsOutJustBeforeTheQuickestOpponentFinishes) {
  for (const auto& [id, fps] :
       {std::pair{2, 144.0f}, {3, 30.0f}, {5, 60.0f}, {7, 30.0f}, {8, 144.0f}, {10, 30.0f}, {12, 60.0f}}) {
    SCOPED_TRACE(fmt::format("level {} at {} fps", id, fps));
    frameSeconds = 1 / fps;
    restart();
    startRunning(id);
    ASSERT_TRUE(runUntil([] { return finish().raceEnded; }, 90));
    // A clock at 0 shows that time ended the race, not a racer crossing the line. The leader must
    // then be 1.5 to 6.5 m short of the finish.
    EXPECT_EQ(finish().currentTime, 0);
    EXPECT_NEAR(progressOf(finish().object().position()) - leader().distanceAlongTrack, 4, 2.5f);
  }
}

TEST_F(Race, SprintingAloneLosesTheCupAndRestartGivesARaceThatCanBeWon) {
  startLevel(ModeIndex::Race, 10);
  keyDown(Key::LeftShift);
  // More than the 9.5 of the usual gallop, so the sprint is really under way; by then the race is
  // running and finish() can be used.
  ASSERT_TRUE(runUntil([] { return horse().groundSpeed() > 12; }, 8));
  ASSERT_TRUE(runUntil([] { return finish().raceEnded; }, 90));
  // The message must show before the loss does: it is up at 4.4 s, and by 4.6 s the level is lost.
  run(4.4f);
  EXPECT_TRUE(shows("Time is up!"));
  run(0.2f);
  ASSERT_TRUE(isLost());
  keyUp(Key::LeftShift);

  ASSERT_TRUE(idleUntil([this] { return canClick("Restart"); }));
  EXPECT_FALSE(isWon());
  click("Restart");
  ASSERT_TRUE(playUntil([] { return GameManager::Instance && isWon(); }));
  EXPECT_EQ(timesLogged("1: Brindle"), 1);
}

TEST_F(Race, AHurdleThatIsNotJumpedCostsSpeedForAMomentOnly) {
  startRunning(2);
  const scene::Object& hurdle = scene::find<Hurdle>()->object();
  for (const bool jumps : {true, false}) {
    // The run-up of 16 m is the same for both rides. The jump comes 4 m before the hurdle, and
    // speed is read 3 m behind it.
    horse().object().setPose({hurdle.toWorld({0, 0, -16}), hurdle.rotation()});
    const auto reaches = [&](float z) {
      return runUntil([&] { return hurdle.toLocal(horse().object().position()).z > z; }, 4);
    };
    ASSERT_TRUE(reaches(-4));
    if (jumps) tap(Key::Space);
    ASSERT_TRUE(reaches(3));
    // Only the ride without a jump may be slow here; 2 s later both must be back at 9.5.
    EXPECT_EQ(horse().groundSpeed() > 8, jumps);
    run(2);
    EXPECT_NEAR(horse().groundSpeed(), 9.5f, 0.01f);
  }
}

TEST_F(Race, TheRailsKeepEvenTheWildestRiderGoingTheRightWay) {
  for (const int id : {8, 12}) {
    SCOPED_TRACE(id);
    restart();
    startRunning(id);
    // Stops the clock and marks the race as ended, so that neither cuts the wild ride short.
    finish().timerRunning = false;
    finish().raceEnded = true;
    const auto racers = scene::findAll<RacerProgress>();
    const RacerProgress& player =
        **std::ranges::find(racers, tags::animal, [](auto& each) { return each->object().tag(); });
    const float length = progressOf(finish().object().position());

    // The fixed seed gives the same ride in each run, so a failure can be repeated.
    math::Random whim(7);
    keyDown(Key::LeftShift);
    // Each turn holds one rein for 0.1 to 1.2 s and then jumps. The limit of 200 ends the loop if
    // the rider gets stuck, and the check after it then fails.
    for (int turn = 0; turn < 200 && player.distanceAlongTrack < length; ++turn) {
      const Key rein = whim.value() < 0.5f ? Key::Left : Key::Right;
      keyDown(rein);
      run(whim.range(0.1f, 1.2f));
      tap(Key::Space);
      keyUp(rein);
    }
    EXPECT_GE(player.distanceAlongTrack, length);
    // Having gone far enough is not sufficient: the rider must also be within 6.5 m of the middle
    // of the finish.
    EXPECT_LT(std::abs(finish().object().toLocal(player.object().position()).x), 6.5f);
  }
}

using Track = GameTest;

TEST_F(Track, MeasuresToItsNearestPoint) {
  const auto& track = make<TrackSpline>([](TrackSpline& spline) {
    // The repeated point makes a segment of length 0, which must not spoil the result. The course
    // runs 10 m along z and then 10 m along x, 20 in all.
    for (const Vec3& point : {Vec3(0, 0, 0), {0, 0, 10}, {0, 0, 10}, {10, 0, 10}}) {
      spline.points.emplace_back(spline.object().addChild("Point", point));
    }
  });
  // Points beyond either end are held to 0 and 20, and height does not matter. {6, 0, 12} lies
  // nearest to the second leg, 10 + 6 = 16. {3, 0, 7} is 3 m from both legs, at 7 and at 13, and
  // the earlier wins.
  const std::pair<Vec3, float> cases[] = {
      {{1, 0, -5}, 0}, {{-2, 3, 4}, 4}, {{6, 0, 12}, 16}, {{30, 0, 10}, 20}, {{3, 0, 7}, 7 /* a tie: the earlier */}};
  for (const auto& [point, distance] : cases) EXPECT_FLOAT_EQ(track.GetDistanceAlongSpline(point), distance);
}

// A course that comes back past its start, with points that repeat, as the tracks' do: the nearest segment may lie
// anywhere along it, and the answer must be the one that measuring every segment in turn gives, to the bit.
TEST_F(Track, FindsTheNearestOfManySegmentsWhereverItLiesAndFollowsAPointThatMoves) {
  auto& track = make<TrackSpline>([](TrackSpline& spline) {
    for (int i = 0; i <= 60; ++i) {
      // The turn stops growing at 55 * 6.5 = 357.5 degrees, so the last six points coincide, just
      // short of a full circle of radius 40.
      const float turn = glm::radians(float(std::min(i, 55)) * 6.5f);
      spline.points.emplace_back(
          spline.object().addChild("Point", Vec3(std::sin(turn), 0, 1 - std::cos(turn)) * 40.0f));
      if (i % 17 == 0) spline.points.emplace_back(spline.object().addChild("Point", spline.points.back()->position()));
    }
  });
  const auto everySegment = [&](Vec3 position) {
    float best = std::numeric_limits<float>::max(), result = 0, sum = 0;
    for (std::size_t i = 0; i + 1 < track.points.size(); ++i) {
      const Vec3 a = track.points[i]->position();
      const Vec3 nearest = TrackSpline::ProjectPointOnSegment(a, track.points[i + 1]->position(), position);
      // The strict comparison keeps the earlier of two equally near segments, as the track must.
      if (const float distance = glm::distance(position, nearest); distance < best) {
        best = distance;
        result = sum + glm::distance(a, nearest);
      }
      // Adds the track's own lengths in the order of the course, because float sums depend on that
      // order and the results are compared exactly.
      sum += track.segmentLengths[i];
    }
    return result;
  };
  math::Random random(7);
  // The second round repeats the comparison with point 30 moved far out, where two segments have
  // become very long.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 2000; ++i) {
      // The range reaches beyond the circle, which spans -40 to 40 in x and 0 to 80 in z, so
      // points inside, on and outside the course are tried.
      const Vec3 position(random.range(-60.0f, 60.0f), random.range(-2.0f, 2.0f), random.range(-30.0f, 110.0f));
      ASSERT_EQ(track.GetDistanceAlongSpline(position), everySegment(position))
          << "at " << position.x << ", " << position.y << ", " << position.z;
    }
    // The track is read as it stands: a point moved far away draws the racers near it to its segments.
    track.points[30]->setPosition({300, 0, 300});
    EXPECT_EQ(track.GetDistanceAlongSpline({290, 0, 290}), everySegment({290, 0, 290}));
  }
}

}  // namespace
}  // namespace brindlemoor
