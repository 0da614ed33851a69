#include "modes/jump/jump_mode_manager.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

void JumpModeManager::Play(const audio::Clip& Sound) { GameManager::Instance->playSound(Sound); }

void JumpModeManager::ShowUi() {
  Controls_ui->object().setActive(true);
  // The first course hands its buttons over one by one.
  if (GameManager::Instance->ID == 1) {
    scene::setActive({Jumpbutton2, Jumpbutton, STOPbutton, Rightbutton, Leftbutton}, false);
  } else {
    STOPbutton->setActive(true);
  }
}

}  // namespace brindlemoor
