/*
 * Holds the shared parts from which the farm's tasks are put together: points with a button, the
 * view's swing to the side, ways for things to grow into sight, and lookups of what earlier
 * entries made. Both kinds of chore start from addButtonPoint and then differ in how they treat
 * the controls. A plain chore hides them and gives them back by itself, while a staged one only
 * hides them and hands over to its scene.
 */
#include "platform/tween/tween.h"
#include "presentation/object_effects.h"
#include "scenes/tasks/farm.h"
#include "world/player/controls.h"
#include "world/tasks/checkpoints.h"
#include "world/utility/stagehands.h"

namespace brindlemoor::scenes {
namespace {

struct PopUp : scene::Component {
  PopUp(float delay, float duration) : delay(delay), duration(duration) {}

  void onCreate() override {
    // The scale found here is the one it grows back to, so it has to be set before this runs.
    const Vec3 size = object().localScale();
    object().setLocalScale(size * 0.001f);
    tween::scale(*this, object(), size, duration).delay(delay).ease(tween::Ease::OutBack);
  }

  float delay, duration;
};

Camera_chkpoint& addButtonPoint(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                                const std::string& verb) {
  auto& task = level.addPoint(entry, emoji).add<Camera_chkpoint>();
  level.addButtonTo(task, entry, emoji, verb);
  task.ActionSound = art::sound(art::Sound::Action);
  task.OnItems = level.things(entry["show"]);
  task.OffItems = level.things(entry["hide"]);
  return task;
}

}  // namespace

Camera_chkpoint& addChore(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                          const std::string& verb, float seconds) {
  Camera_chkpoint& task = addButtonPoint(level, entry, emoji, verb);
  // A chore of 4 seconds gets a Timetaken of 2 and an AfterTasktaken of 4.
  task.Timetaken = seconds / 2;
  task.AfterTasktaken = seconds;
  holdAnimalDuring(task, level);
  return task;
}

Camera_chkpoint& addStagedChore(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                                const std::string& verb, scene::Object& scene) {
  Camera_chkpoint& task = addButtonPoint(level, entry, emoji, verb);
  task.need_fade = true;
  scene::Object& hold = addHiddenChild(level.root, "Hold");
  whenShown(hold, [] { Controls::Instance->Hide(); });
  task.seeds.emplace_back(hold);

  // Showing the mark puts the animal on the point's pose. It is appended to `OnItems` after
  // addButtonPoint has filled that list, since the assignment there would drop it.
  scene::Object& mark = theme::hidden(level.add("Mark", task.object().pose()));
  auto& placing = mark.add<positionset>();
  placing.Obj = level.stage.animal;
  placing.spawnpos = mark;
  task.OnItems.emplace_back(mark);
  task.NextParticle = scene;
  // A moment later, so that the animal's camera has followed it.
  task.AfterTasktaken = task.Timetaken + 0.1f;
  return task;
}

void watchFromTheSide(Camera_chkpoint& task, const LevelBuilder& level) {
  scene::Object& swing = addHiddenChild(level.root, "Swing");
  whenShown(swing, [&view = *level.stage.freeLook, animal = level.stage.animal] {
    // Going by the shortest turn avoids a needless spin: from 350, with the animal's yaw at 90,
    // the goal is 30 and `to` becomes 390, a turn of 40 degrees.
    const float from = view.xAxis.value, to = from + math::deltaAngle(from, animal->euler().y - 60);
    tween::value(view, from, to, 0.7f, [&view](float yaw) { view.xAxis.value = yaw; }).ease(tween::Ease::InOutSine);
  });
  task.seeds.emplace_back(swing);
}

void popUp(scene::Object& object, float delay, float seconds) { object.add<PopUp>(delay, seconds); }

void growIn(scene::Object& object, float seconds) {
  // Overshoots by a tenth a little past the middle, as a spring would, and settles at its size.
  const float size = object.localScale().x;
  object.setLocalScale(Vec3(0));
  object.add<test>().curve = {{{0, 0, 0, 4.7f * size / seconds}, {0.58f * seconds, 1.1f * size}, {seconds, size}}};
}

scene::Object& madeEarlier(const LevelBuilder& level, const data::Node& entry, const std::string& name,
                           std::string_view otherwise) {
  const auto found = level.named.find(name);
  // `fail` must not return, because the iterator is dereferenced next.
  if (found == level.named.end()) entry.fail(otherwise);
  return *found->second;
}

Ref<scene::Object> riderOf(const LevelBuilder& level) {
  return level.named.contains("rider") ? level.named.at("rider") : nullptr;
}

}  // namespace brindlemoor::scenes
