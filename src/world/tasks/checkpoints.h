#pragma once

#include "platform/audio/source.h"
#include "platform/ui/canvas.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

class GameManager;

/// The all-purpose checkpoint, for the farmer or the animal. Its delays count from the start of its task.
class Camera_chkpoint : public TaskPoint {
 public:
  audio::Clip ActionSound;
  bool animation = false;  ///< Plays `Anim_name` on `anim`.
  std::string Anim_name;
  Ref<animation::Animator> anim;               ///< The player's, taken at entry: too late for a point without a button.
  bool holdwalk = false, notholdwalk = false;  ///< Sets or clears the bool "holdwalk" on `anim`.

  scene::Objects seeds;  ///< Switched on after `seedstime`.
  float seedstime = 0;

  scene::Objects OnItems, OffItems;  ///< Switched after `Timetaken`, or `custom_itemchange` with `custom_time`.
  float Timetaken = 1;
  bool custom_time = false;
  float custom_itemchange = 0;
  bool other = false;  ///< `model` plays `animation_name` at the item change.
  Ref<scene::Object> model;
  std::string animation_name;
  bool need_fade = false;  ///< The screen is dark at `Timetaken`.

  float AfterTasktaken = 1;  ///< Seconds until it is complete.
  bool enable_end = false, disable_end = false;
  scene::Objects enables, disables;
  bool success_wait = false;  ///< As the last point, it waits 2 s more before it wins the level.

  bool HorseEat = false;  ///< `HorseAnimator` nuzzles.
  Ref<animation::Animator> HorseAnimator;
  bool GoHorseEat = false;  ///< `AI_Horse` is switched on.
  Ref<scene::Object> AI_Horse;

  bool if_human = false;      ///< Hides the farmer's buttons.
  bool lookrotation = false;  ///< Turns the player toward `obj`.
  Ref<scene::Object> obj;
  Ref<scene::Object> target;  ///< Has no effect.
  bool cameramove = false;    ///< Ends with the player facing `rot_value` and the orbit camera gliding behind him.
  float rot_value = 0;

 private:
  void onTriggerEnter(scene::Object& visitor) override;
  void runTask() override;
  void seedon() { SetAllActive(seeds, true, "seeds"); }
  void startfade();
  void ItemChange();
  void checkpoint_status();
  void switchEndLists();
  scene::Routine releaseHorse();
};

/// A checkpoint at which the farmer can eat or drink, with a bar over his head.
class DirectionCheckpoint : public TaskPoint {
 public:
  void FadeOff() { object().destroy(); }

  bool Eating = false, Drinking = false;
  Ref<scene::Object> OnObject;   ///< While set, the lists are switched at the task.
  Ref<scene::Object> OffObject;  ///< Has no effect.
  Ref<scene::Object> mainModel;  ///< Has the clip player.
  scene::Objects OnItems, OffItems;
  Ref<GameManager> GM;
  std::string ActionAnim;  ///< With none there is no sound or bar either.
  Ref<ui::Canvas> PlayerCanvas;
  audio::Clip EatSound;

 private:
  bool accepts(const scene::Object& visitor) const override;
  void runTask() override;
  void act();
  void showBar(Color color);
  void switchItems();
};

}  // namespace brindlemoor
