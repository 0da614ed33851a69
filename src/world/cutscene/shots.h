#pragma once

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// Shows a still camera for a while in the middle of a level, at once or when the farmer walks in.
class ingamecutscene : public scene::Component {
 public:
  float time_ = 0;
  Ref<render::Camera> Cutscenecam, Maincam;
  Ref<scene::Object> next;    ///< Optional; `Player` turns to it afterwards.
  Ref<scene::Object> Player;  ///< Must be set for a shot that starts by itself and has a `next`.
  bool rpg_rotation = false;  ///< Swings the orbit camera round afterwards.
  bool onstart = false;

 private:
  void onFirstFrame() override;
  void onTriggerEnter(scene::Object& other) override;
  void startShot();
  void stopcutscene();
};

/// The closing shot of a building level, which wins it 7 s after it starts.
class lastcamerasuccess : public scene::Component {
 public:
  Ref<render::Camera> stillcam, maincam;
  Ref<scene::Object> Ai, Player;
  Ref<scene::Object> Horsesecond;  ///< Stands in for the player; its first child is its camera.
  Ref<animation::Animator> Builder;

 private:
  void onFirstFrame() override;
  void move();
  void OnCam();
  void success();
};

/// Switches one object on and another off after a while, such as the main view and an opening camera.
class FirstSceneCameraOnOf : public scene::Component {
 public:
  Ref<scene::Object> OnObject, OffObject;
  float OffTime = 0;

 private:
  void onFirstFrame() override { startRoutine(switchLater()); }
  scene::Routine switchLater();
};

}  // namespace brindlemoor
