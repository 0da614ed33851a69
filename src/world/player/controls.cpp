#include "world/player/controls.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

void Controls::Hide() {
  Playercontrols = false;
  scene::setActive({Joystic_Ui, Attack_btn, Sprint_btn, Jump_btn, SprintEffect}, false);
}

void Controls::Show() {
  Playercontrols = true;
  Joystic_Ui->setActive(true);
  // The attack lesson hands the special attacks over itself.
  if (GameManager::Instance->isLevel(ModeIndex::Family, {3})) {
    Attack_btn->setActive(true);
  } else {
    GameManager::Instance->LevelType();
  }
  scene::setActive({Sprint_btn, Jump_btn}, true);
}

}  // namespace brindlemoor
