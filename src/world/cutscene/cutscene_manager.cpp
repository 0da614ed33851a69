/*
 * Runs an intro or outro as a row of camera shots. `onFirstFrame` sets the stage, and `check`,
 * called as each shot's path ends, either fades towards the next camera or calls `finish`. The
 * skip video leads to `finish` too, so its first test is whether the object is still active, and
 * its last step switches the object off.
 */
#include "world/cutscene/cutscene_manager.h"

#include "ads/watch_video.h"
#include "flow/level/game_manager.h"
#include "platform/device/device.h"
#include "presentation/fade.h"
#include "world/player/controls.h"

namespace brindlemoor {

void Cutscene_Manager::onFirstFrame() {
  GameManager& driver = *GameManager::Instance;
  if (cutsceneType == outro) {
    driver.HideGameGUI();
    driver.StickHide();
    driver.hideAttack();
    Controls::Instance->Hide();
    driver.MainCamera->object().setActive(false);
    driver.showMiniMap(false);
    driver.HideCanvas();
  } else if (!Skip) {
    Skip = driver.SkipButton;
    scene::setActive({Skip->object(), driver.SKipBox}, true);
    Skip->listeners.add(*this, &Cutscene_Manager::skipcutscene);
  }
  scene::setActive(OffItems, false);
  scene::setActive(OnItems, true);
  device::keepAwake();
}

void Cutscene_Manager::check() {
  // With three cameras, `i` = 2 is the last: 3 >= 3 finishes. An empty list finishes at once.
  if (i + 1 >= int(Total_Cams.size())) return finish();
  fade::Instance->object().setActive(true);
  after(1, &Cutscene_Manager::nextcamon);
}

void Cutscene_Manager::nextcamon() {
  Total_Cams.at(i)->object().setActive(false);
  Total_Cams.at(++i)->object().setActive(true);
}

void Cutscene_Manager::skipcutscene() {
  // Only the first callback ends the intro; the second shows a notice and the shots play on.
  WatchVideo::WatchRewardedVideo("SkipCutScene_Reward", action(&Cutscene_Manager::finish),
                                 action([] { GameManager::Instance->VideoNotAvailableText->setActive(true); }));
}

void Cutscene_Manager::finish() {
  // The last shot may run out while the video that skips it is starting.
  if (!object().activeSelf()) return;
  GameManager& driver = *GameManager::Instance;
  if (cutsceneType == outro) {
    driver.LevelCompleted();
  } else {
    driver.ShowInfoBox();
    // The button may be the level driver's own, so the listener must not stay on it.
    Skip->listeners.remove(*this, &Cutscene_Manager::skipcutscene);
    Skip->object().setActive(false);
    driver.MainCamera->setEnabled(true);
  }
  driver.SKipBox->setActive(false);
  scene::setActive(OffItems_end, false);
  scene::setActive(OnItems_end, true);
  device::allowSleep();
  object().setActive(false);
}

}  // namespace brindlemoor
