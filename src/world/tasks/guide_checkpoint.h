#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// A point on the guide's way. It fires once, when the guide walks in: the guide acts, stops or is sent on.
class AI_bot_checkpoint : public scene::Component {
 public:
  void CheckPointTask();

  Ref<scene::Object> bot;  ///< Whoever walked in, or `model` with `modelschange`.
  bool modelschange = false;
  Ref<scene::Object> model;
  Ref<scene::Object> Nextchkpoint;

  /// Played 1 s after the entry; the guide walks on 1 s after that. With none it walks on at once, and nothing from
  /// here to `horsecontrolspon` happens.
  std::string ActionAnim;
  Ref<scene::Object> Player;  ///< A farmer who reaches out at the action.
  bool need_to_change_position = false;
  Ref<scene::Object> Bot_spawn_position;
  bool enable_objects = false, disable_objects = false;
  scene::Objects On_objects, Off_objects;
  float On_time = 1, Off_time = 1;
  bool offagent = false;          ///< 1 s after `On_time`, gives the view back and stops the guide on the bot's parent.
  bool horsecontrolspon = false;  ///< 1 s after that, gives the controls back.

  bool success = false;  ///< Wins the level 3 s after the entry, as the last point or with `IsSuccess`.
  bool IsSuccess = false;
  bool lookat_ = false;  ///< The guide keeps facing `lookatobject`.
  Ref<scene::Object> lookatobject;
  bool forcestop = false;
  bool rotation_ = false;  ///< The guide is turned as `rot_obj` is.
  Ref<scene::Object> rot_obj;
  bool runon_checkpoint = false;
  bool othermode = false;  ///< `modelanim` and `thismodel` both play `Animation_`.
  Ref<scene::Object> modelanim, thismodel;
  std::string Animation_;
  bool nothold = false;  ///< `thismodel` puts down what it carries.

 private:
  void onTriggerEnter(scene::Object& other) override;
  void onLateFrame() override;
  void wait_for_animation();
  void next_waypoint();
  void on();
  void off();
  void test();
  void showcon();
  void succes();
};

}  // namespace brindlemoor
