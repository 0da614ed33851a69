#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"
#include "world/camera/timed_blend.h"

// Scenes of farm work that the player sets going and then watches. Each starts when its object is switched on.

namespace brindlemoor {

/// The farmer waters the fields while the main camera's first child, a still camera, glides to `fp`. The view stays
/// there until a guide checkpoint gives it back.
class WATERING_FIELDS : public TimedBlend {
 public:
  Ref<scene::Object> Farmer;  ///< Has the disabled guide.
  float on_off_time = 0;
  scene::Objects OnItems, OffItems;
  bool lerp_ = false;
  Ref<scene::Object> fp, Stillcam;
  Ref<scene::Object> Horseplayer;  ///< Has no effect.

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void ItemChange();
  void shiftcamera();
};

/// The farmer hammers while a building's parts appear one by one.
class build_house : public scene::Component {
 public:
  Ref<scene::Object> Farmer;  ///< Optional.
  scene::Objects covers;
  scene::Objects Discovers;  ///< Hidden at the start.
  audio::Clip hitsound;
  float generatetime = 1.3f;

 private:
  void onFirstFrame() override { startRoutine(build()); }
  scene::Routine build();
  void setHammering(bool hammering);
};

/// A goat is brought out of the river; the view comes back and the chain goes on after 8 s.
class savefromdrowning : public TimedBlend {
 public:
  Ref<scene::Object> next;
  Ref<scene::Object> lerpphata;  ///< Shown 3.2 s after the goat starts to move.
  Ref<scene::Object> Goat;
  Ref<animation::Animator> Anim;
  Ref<render::Camera> Stillcam;
  Ref<scene::Object> Particle;  ///< Its splashing.
  Ref<scene::Object> endp;
  Ref<scene::Object> HorseControls;  ///< Has no effect.
  bool lerp_ = false;
  Ref<ui::Button> Actionbtn;  ///< Optional.

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void save();
  void comp() { lerpphata->setActive(true); }
  void BackToMain();
  void hideButton();
};

/// Stops a patrolling animal when the player's animal comes up to it.
class stop : public scene::Component {
 public:
  Ref<scene::Object> PutGrass;  ///< Shown then.

 private:
  void onTriggerEnter(scene::Object& other) override;
};

/// Arms the `stop` and the box collider on another object.
class onscript : public scene::Component {
 public:
  Ref<scene::Object> obj;

 private:
  void onFirstFrame() override;
};

/// Sets a guide going with its axe after a while.
class onscrpt_aftertime : public scene::Component {
 public:
  float time_ = 0;
  Ref<scene::Object> obj;

 private:
  void onFirstFrame() override { startRoutine(setToWork()); }
  scene::Routine setToWork();
};

}  // namespace brindlemoor
