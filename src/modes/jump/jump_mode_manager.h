#pragma once

#include "platform/animal/animal.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace brindlemoor {

class Target;

/// What the jump courses share: the player's jumper, its controls, its camera and the crowd's voice.
class JumpModeManager : public scene::Component {
 public:
  static inline Ref<JumpModeManager> Instance;

  void Play(const audio::Clip& Sound);
  void HideUi() { Controls_ui->object().setActive(false); }
  void ShowUi();

  Ref<Target> HorseDirectionArrow;
  Ref<animal::Animal> Player;  ///< Its first child is the success camera.
  Ref<scene::Object> Rider;
  Ref<render::Camera> PlayerCam;
  audio::Clip PickSound, ConffetiSound, Crowd_hooting, Crowd_Shock;
  Ref<ui::Canvas> Controls_ui;
  Ref<scene::Object> Jumpbutton, Jumpbutton2, STOPbutton, Rightbutton, Leftbutton;
  Ref<ui::Text> requiredhits, hits;

 private:
  void onCreate() override { Instance = this; }
};

}  // namespace brindlemoor
