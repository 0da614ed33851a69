// Crowds, and the outro for which everyone takes their places.

#include "art/cast/people.h"
#include "art/sky.h"
#include "platform/animal/ai.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "scenes/gameplay/farmer.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/on_foot.h"
#include "world/player/rider_ik_adjust.h"
#include "world/tasks/task_point.h"

namespace brindlemoor::scenes {
namespace {

/// Plays a state on a model again and again, with a rest before each time.
class Encore : public scene::Component {
 public:
  Encore(scene::Object& model, std::string state, float rest)
      : animator(model.get<animation::Animator>()), state(std::move(state)), rest(rest) {}

 private:
  void onFrame() override {
    // The rest is counted only while the animator is in some other state; a frame spent in this
    // one sets it back to 0. With a rest of 0.6, the state starts again a little over 0.6 seconds
    // after it ended, however long it ran.
    rested = animator->currentState() == state ? 0 : rested + time::delta();
    if (rested > rest) animator->play(state);
  }

  Ref<animation::Animator> animator;
  std::string state;
  float rest;
  float rested = 0;
};

// Everything hangs on the cue, so building the level moves nobody: the pose is worked out now but
// set only once the cue is shown. A farmer is placed as a whole, while the state plays on his
// model.
void castPart(LevelBuilder& level, scene::Object& cue, const data::Node& part) {
  scene::Object& actor = level.thing(part["who"]);
  scene::Object& model = actor.hasTag(tags::farmer) ? modelOf(actor) : actor;
  if (part["does"]) cue.add<Encore>(model, stateOf(model, part["does"], ""), part["rest"].within(0, 30).number(0.6f));
  if (part["at"]) whenShown(cue, [&actor, place = level.pose(part)] { actor.setPose(place); });
  whenShown(cue, [&actor] {
    if (const auto follower = actor.get<animal::AiControl>()) follower->setEnabled(false);
    if (const auto limbs = actor.get<RiderIKAdjust>()) limbs->DisableHandIK();
  });
}

}  // namespace

Step tasks::finale(LevelBuilder& level, const data::Node& entry) {
  scene::Object& cue = addHiddenChild(level.root, "finale");
  for (const data::Node& part : entry["cast"].list()) castPart(level, cue, part);
  // The outro is built from the same entry and comes back inactive, so it is the cue that starts
  // it.
  whenShown(cue, [&outro = outro(level, entry).first, &driver = level.driver, sound = soundOf(entry["sound"])] {
    driver.playSound(sound);
    outro.setActive(true);
  });
  whenShown(cue, [coins = level.root.find("Coins")] { scene::setActive({coins}, false); });
  if (entry["evening"].flag(false)) whenShown(cue, [] { render::environment().skybox = art::eveningSky(); });
  return {addBlackout(level, cue), {}, true};
}

scene::Object& things::crowd(LevelBuilder& level, const data::Node& entry) {
  constexpr float elbowRoom = 1.15f;
  const Pose middle = level.pose(entry);
  scene::Object& crowd = level.add("crowd");
  const int count = entry["count"].within(1, 12).integer();
  // So that no two crowds look alike.
  const int first = int(std::abs(middle.position.x + middle.position.z));
  for (int i = 0; i < count; ++i) {
    // Since `first` is never negative, neither are the remainders below, which keeps the rests at
    // 0.2 seconds or more. A crowd at x 3.6, z 2.1 has `first` 5: its first person is a Townswoman
    // at scale 0.95 who rests 0.55 seconds, its second a Townsman at 0.68 who rests 0.9.
    const int variety = first + i;
    // Every second person stands half a metre further along the crowd's own z axis, which makes
    // two staggered rows.
    const Vec3 aside{theme::spread(i, count, elbowRoom), 0, 0.5f * float(i % 2)};
    scene::Object& person =
        crowd.addChild("person", level.onGround(middle.position + middle.rotation * aside), middle.rotation);
    person.setLocalScale(Vec3(variety % 3 ? 0.95f : 0.68f));
    art::dressPerson(person, {variety % 2 ? art::Person::Townswoman : art::Person::Townsman, variety / 2 * 3});
    person.get<render::Renderer>()->drawDistance = 45;
    person.add<Encore>(person, art::personStates::wave, 0.2f + 0.35f * float(variety % 4));
  }
  return crowd;
}

}  // namespace brindlemoor::scenes
