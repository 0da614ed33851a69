#pragma once

#include "platform/audio/source.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

/// A place where the player's animal eats or drinks. One that refills a meter stays, and can be used again 8 s later;
/// it needs a particle system and a box collider.
class EatObject : public TaskPoint {
 public:
  std::string ActionAnim;  ///< With none the point only waits out `anim_time`.
  float anim_time = 4;
  audio::Clip EatSound;
  Ref<scene::Object> AI;  ///< Another animal that joins in.

  scene::Objects OnStartItems, OnOfftItems;  ///< Switched on and off as the animation starts.
  scene::Objects OffItemsAfterTime, OnItemsAfterTime;
  float offtime = 0, ontime = 0;

  Ref<scene::Object> objective_camera;  ///< A still camera for the meal; `OnItems` and `OffItems` go with it.
  scene::Objects OnItems, OffItems;
  Ref<scene::Object> objective_pos;  ///< Where the animal is put.

  bool withfamily = false;  ///< Sends the first of `AI_components` to the first of `objective`.
  scene::Objects AI_components, objective;

  bool Thrsty_Refill = false, Hunger_Refill = false;
  scene::Objects ReEnableObject;  ///< Switched on when it can be used again.
  bool IsSpecialAttack = false;   ///< Hides the special attacks during the meal.

 private:
  bool accepts(const scene::Object& visitor) const override;
  void runTask() override;
  void startMeal();
  void sendFamily();
  void Off_AfterTime() { SetAllActive(OffItemsAfterTime, false, "OffItemsAfterTime"); }
  void On_AfterTime() { SetAllActive(OnItemsAfterTime, true, "OnItemsAfterTime"); }
  void ShowGameGUI() { checkstatus(); }
  void checkstatus();
  scene::Routine regrow();
  void success();
};

/// A place where a member of the family eats by itself, and then goes back to the player.
class Eat_Object_Family : public scene::Component {
 public:
  Ref<scene::Object> Familymember;
  scene::Objects OnItems, OffItems;
  std::string ActionAnim;
  float anim_time = 4;
  audio::Clip EatSound;
  Ref<scene::Object> AIcomponent;

 private:
  void onTriggerEnter(scene::Object& other) override;
  void checkstatus();
};

/// Waits, has a model eat, waits as long again, and takes the food away.
class eatend : public scene::Component {
 public:
  std::string Animation_name;
  Ref<scene::Object> model;
  Ref<animation::Animator> anim;
  float time_ = 0;
  Ref<scene::Object> eatobject;

 private:
  void onFirstFrame() override;
  scene::Routine eat();
};

}  // namespace brindlemoor
