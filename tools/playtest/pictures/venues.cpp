/*
 * Photographs race and arena levels while the autoplayer rides them. A `Ride` opens a level in a
 * fresh application and moves it on frame by frame, letting the autoplayer act before each step of
 * the studio. The studio holds one application at a time, so making a new `Ride` ends the level of
 * the earlier one, which must not be used after that.
 */
#include "flow/level/game_manager.h"
#include "modes/jump/jump_course.h"
#include "modes/race/finish_line.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/level_play.h"
#include "playtest/pictures/studio.h"
#include "world/tutorial/tutorial_zones.h"

namespace brindlemoor::playtest {
namespace {

/// A level of Race mode, ridden by the autoplayer between the pictures.
class Ride {
 public:
  Ride(Studio& studio, int id) : studio(studio) {
    studio.restart();
    openLevel({ModeIndex::Race, id}, [this] { play(); });
    until(isInPlay);
  }

  void until(const std::function<bool()>& condition) {
    // The limit is 120 s of real time, so a condition that stays false cannot hold up the run for
    // ever. The caller is not told and goes on to take its picture.
    for (const double giveUpAt = time::realNow() + 120; !condition() && time::realNow() < giveUpAt;) play();
  }
  void during(float seconds) {
    until([end = time::now() + seconds] { return time::now() >= end; });
  }
  void untilAirborne() {
    // Waits for the ground first, so that a call made in mid-jump finds the next jump. Two calls
    // in a row therefore reach the second one.
    until([this] { return horse().position().y < 0.1f; });
    until([this] { return horse().position().y > 1.3f; });
  }
  void saveLessons() {
    int number = 0;
    for (const Ref<button_onboarding>& lesson : scene::findAll<button_onboarding>()) {
      // A lesson that is gone or has no card counts as ready at once, so it still gets a number
      // and a picture.
      until([card = lesson ? lesson->info : nullptr] { return !card || card->activeInHierarchy(); });
      during(0.6f);
      studio.save(fmt::format("lesson-{}", ++number));
    }
  }
  /// From a place in the horse's own space.
  void saveFrom(std::string_view name, Vec3 eye, float lookHeight = 1.4f) {
    // The eye starts from the flattened position but the target from the real one, so in a jump
    // the camera keeps its height and only its aim rises with the horse.
    const Vec3 ground = math::flat(horse().position());
    const Vec3 target = horse().position() + math::up * lookHeight;
    render::Camera& camera = studio.aim(ground + horse().rotation() * eye, target, 45);
    std::vector<Ref<ui::Canvas>> screens = scene::findAll<ui::Canvas>();
    // Canvases that are already off are left out, as the second pass below would turn them on.
    std::erase_if(screens, [](const Ref<ui::Canvas>& screen) { return !screen->enabled(); });
    // The first pass hides the interface and saves through the studio's camera. The second undoes
    // both, so that later pictures show the game's own view again.
    for (const bool posing : {true, false}) {
      camera.setEnabled(posing);
      for (const Ref<ui::Canvas>& screen : screens) screen->setEnabled(!posing);
      if (posing) studio.save(name);
    }
  }

 private:
  const scene::Object& horse() const { return *autoplayer.view.player; }
  void play() {
    autoplayer.play();
    studio.step();
  }

  Studio& studio;
  Autoplayer autoplayer;
};

void photographRaces(Studio& studio) {
  Ride derby(studio, 10);
  derby.during(2);
  studio.save("gates");
  derby.during(3.2f);
  studio.save("off");
  derby.during(2.5f);
  studio.save("field");
  derby.saveFrom("gallop", {2.5f, 2.2f, 11});
  derby.saveFrom("air", {-60, 70, -70});
  derby.untilAirborne();
  studio.save("hurdle");
  derby.saveFrom("leap", {6, 1.5f, 5});

  Ride wagons(studio, 12);
  wagons.during(2);
  studio.save("wagon-gates");
  wagons.during(8);
  studio.save("wagons");
  scene::find<FinishLine>()->currentTime = 0.1f;
  studio.run(0.8f);
  studio.save("time-up");

  Ride(studio, 0).saveLessons();
}

void photographArena(Studio& studio) {
  Ride round(studio, 9);
  round.during(2);
  studio.save("approach");
  round.untilAirborne();
  round.untilAirborne();
  round.saveFrom("leap", {-3.5f, 1.5f, 8}, 0.6f);
  round.during(3);
  studio.save("turn");
  round.saveFrom("air", {40, 45, -60});

  Ride(studio, 1).saveLessons();

  Ride careless(studio, 1);
  LevelProgress& course = *scene::find<LevelProgress>();
  careless.during(2);
  // Steps the studio directly, so the autoplayer gives no more input, until there is a first hit
  // or 20 s have passed on the game's clock.
  for (const double giveUpAt = time::now() + 20; course.currentHits == 0 && time::now() < giveUpAt;) studio.step();
  studio.run(0.5f);
  studio.save("bar-down");
  careless.saveFrom("bars", {5, 2.5f, 3}, 0.4f);
  // Adds just the hits still lacking: with 3 required and 1 made, it adds 2.
  course.AddHit(course.requiredHits - course.currentHits);
  studio.run(0.7f);
  studio.save("failed");
}

const PictureTopic races("racecourse", photographRaces), arena("arena", photographArena);

}  // namespace
}  // namespace brindlemoor::playtest
