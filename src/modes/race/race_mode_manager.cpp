#include "modes/race/race_mode_manager.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

void RaceModeManager::Play(const audio::Clip& Sound) { GameManager::Instance->playSound(Sound); }

void RaceModeManager::ShowUi() {
  Controls_ui->object().setActive(true);
  freeLook->lens.farClipPlane = farClip;
  // The first race hands its buttons over one by one.
  if (GameManager::Instance->ID == 0) {
    scene::setActive({Jumpbutton, Jumpbutton2, Sprintbutton, Rightbutton, Leftbutton}, false);
  }
}

}  // namespace brindlemoor
