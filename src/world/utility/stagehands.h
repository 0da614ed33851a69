#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"

// Small components that place, turn, animate or drop something.

namespace brindlemoor {

namespace physics {
class RigidBody;
}

/// Puts an object in its place.
class positionset : public scene::Component {
 public:
  Ref<scene::Object> Obj, spawnpos;
  bool rotation_only = false;

 private:
  void onFirstFrame() override { Obj->setPose({(rotation_only ? Obj : spawnpos)->position(), spawnpos->rotation()}); }
};

/// Keeps its object facing a target.
class lookat : public scene::Component {
 public:
  Ref<scene::Object> target;

 private:
  void onFrame() override;
};

/// Spins its object by so many degrees each frame, however long the frame, and in a pause too.
class rotation : public scene::Component {
 public:
  float x = 0, y = 2, z = 0;

 private:
  void onFrame() override { object().rotate({x, y, z}); }
};

/// Plays a state on its own object's animator.
class pla : public scene::Component {
 public:
  std::string Animation_name;
  Ref<animation::Animator> anim;

 private:
  void onFirstFrame() override;
};

/// After a while, sets a bool of any animator or, with `AnimaitonClip`, plays the state of that name.
class HorseAnimation : public scene::Component {
 public:
  std::string AnimBool;
  Ref<animation::Animator> Animator_;
  bool booltype = false;
  float Time = 0;
  bool AnimaitonClip = false;

 private:
  void onFirstFrame() override { after(Time, &HorseAnimation::Play); }
  void Play() { AnimaitonClip ? Animator_->play(AnimBool) : Animator_->setBool(AnimBool, booltype); }
};

/// Falls when the animal bumps into it.
class EnableGravityOnAnimalTrigger : public scene::Component {
 public:
  Ref<physics::RigidBody> rb;

 private:
  void onFirstFrame() override;
  void onTriggerEnter(scene::Object& other) override;
};

/// Calls back when a finger goes down on its object, and when that finger is lifted.
class EventTriggerListener : public scene::Component {
 public:
  static EventTriggerListener& Get(scene::Object& object) { return object.getOrAdd<EventTriggerListener>(); }

  scene::Action onDown, onUp;

 private:
  void onCreate() override;
};

}  // namespace brindlemoor
