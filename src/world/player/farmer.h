#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"

// The farmer on foot.

namespace brindlemoor {

namespace physics {
class CharacterController;
}

/// Walks, jumps and falls by the touch controls, relative to the way he faces.
class PlayerMove : public scene::Component {
 public:
  float speed = 6;
  float jumpSpeed = 8;
  float gravity = 20;

 private:
  void onCreate() override;
  void onFrame() override;

  Vec3 moveDirection;
  Ref<physics::CharacterController> controller;
};

/// Switches his speed between walking and sprinting.
class PlayerInputControllerC : public scene::Component {
 public:
  bool getsprint() const { return sprint; }

  Ref<scene::Object> mainModel;
  float walkSpeed = 1;
  float sprintSpeed = 6;
  bool sprint = false;

 private:
  void onFrame() override;

  float moveVertical = 0;
};

/// Tells his animator whether he stands, walks or runs.
class PlayerAnimationC : public scene::Component {
 public:
  bool b_Animator = false;
  float runMaxAnimationSpeed = 1;
  Ref<scene::Object> mainModel;  ///< Its own object unless set.
  bool IsRun = false;            ///< A sprint is a run instead of a hurried walk.

 private:
  void onFirstFrame() override;
  void onFrame() override;

  float moveVertical = 0;
};

/// Turns him to a heading at the start of a level, behind a fade.
class PlayerRotationSet : public scene::Component {
 public:
  Ref<scene::Object> Player, Rotation;
  float StartWait = 1;
  float rotationSpeed = 5;

 private:
  void onFirstFrame() override { startRoutine(waitThenTurn()); }
  void onFrame() override;
  scene::Routine waitThenTurn();

  bool rotating = false;
};

/// Turns him away from the fences of a lane that runs along +z.
class PlayerTrackRotate : public scene::Component {
 public:
  float rotateSpeed = 5;

 private:
  void onTriggerEnter(scene::Object& other) override;
  void onTriggerExit(scene::Object&) override { rotating = false; }
  void onFrame() override;

  Quat targetRotation;
  bool rotating = false;
};

class PlayerController : public scene::Component {
 public:
  Ref<scene::Object> GameManage;
};

class PlayerSounds : public scene::Component {
 public:
  audio::Clip HurtSound, AttackSound;
};

}  // namespace brindlemoor
