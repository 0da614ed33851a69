#pragma once

#include "platform/animal/animal.h"
#include "platform/audio/source.h"
#include "platform/camera_rig/free_look.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// What the races of Race mode share: the player's racehorse, its controls and its camera.
class RaceModeManager : public scene::Component {
 public:
  static inline Ref<RaceModeManager> Instance;

  void Play(const audio::Clip& Sound);
  void HideUi() { Controls_ui->object().setActive(false); }
  void ShowUi();

  Ref<animal::Animal> Player;  ///< Its first child is the finish camera.
  Ref<scene::Object> Rider;
  Ref<scene::Object> RaceStarter_;
  audio::Clip PickSound, ConffetiSound, Crowd_hooting, Crowd_Shock;
  Ref<ui::Canvas> Controls_ui;
  Ref<camera_rig::FreeLook> freeLook;
  Ref<scene::Object> RaceCamera;
  Ref<scene::Object> RaceCameraEffect;  ///< Optional.
  Ref<ui::Text> totalracer;
  float farClip = 1500;
  Ref<scene::Object> Jumpbutton, Jumpbutton2, Sprintbutton, Rightbutton, Leftbutton;

 private:
  void onCreate() override { Instance = this; }
};

}  // namespace brindlemoor
