#pragma once

#include "platform/animal/animal.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// Makes a herd sprint while a key is held.
class SprintAllAnimals : public scene::Component {
 public:
  void SetSprint(bool sprint);

  std::vector<Ref<animal::Animal>> animals;
  int sprintSpeedIndex = 3;
  int normalSpeedIndex = 1;
  input::Key sprintKey = input::Key::LeftShift;

 private:
  void onFrame() override;
};

/// Makes those of a herd that stand in a jump zone jump at a key.
class JumpAllAnimals : public scene::Component {
 public:
  void JumpAll();

  std::vector<Ref<animal::Animal>> animals;
  std::optional<animal::StateId> jumpState;
  input::Key jumpKey = input::Key::Space;

 private:
  void onFrame() override;
};

/// Whether this animal may jump with the herd just now.
class CanJump : public scene::Component {
 public:
  bool Jump = false;
};

/// A zone in which the herd may jump.
class CheckJump : public scene::Component {
 public:
  bool canJump = true;

 private:
  void onTriggerStay(scene::Object& other) override { permit(other, canJump); }
  void onTriggerExit(scene::Object& other) override { permit(other, false); }
  static void permit(scene::Object& other, bool jump);
};

}  // namespace brindlemoor
