/*
 * Times camera cuts inside a level by switching cameras and objects on and off. `startShot`
 * schedules `stopcutscene`, which gives the view and controls back. The closing shot chains its
 * steps by delays up to reporting success, and the last component makes a single swap after a
 * wait.
 */
#include "world/cutscene/shots.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "platform/physics/collider.h"
#include "world/camera/orbit_camera.h"
#include "world/player/controls.h"

namespace brindlemoor {

void ingamecutscene::onFirstFrame() {
  if (onstart) startShot();
}

void ingamecutscene::onTriggerEnter(scene::Object& other) {
  if (onstart || !other.hasTag(tags::farmer)) return;
  // With the collider off, walking in again cannot start a second shot.
  get<physics::BoxCollider>()->setEnabled(false);
  startShot();
  // `stopcutscene` needs this to turn whoever walked in.
  Player = other;
}

void ingamecutscene::startShot() {
  Controls::Instance->Hide();
  Cutscenecam->object().setActive(true);
  Maincam->setEnabled(false);
  after(time_, &ingamecutscene::stopcutscene);
  GameManager::Instance->showMiniMap(false);
}

void ingamecutscene::stopcutscene() {
  Maincam->setEnabled(true);
  Cutscenecam->object().setActive(false);
  Controls::Instance->Show();
  GameManager::Instance->showMiniMap(true);
  if (next) {
    if (rpg_rotation) GameManager::Instance->MainCamera->get<RPGCamera>()->x = 335.4913f;
    // At his own height, so that a goal uphill does not tip him over.
    Player->lookAt({next->position().x, Player->position().y, next->position().z});
    next->setActive(true);
  }
  // Each shot plays once.
  object().destroy();
}

void lastcamerasuccess::onFirstFrame() {
  GameManager::Instance->fadein();
  after(1, &lastcamerasuccess::move);
  Controls::Instance->Hide();
  Builder->play("hamer_end");
}

void lastcamerasuccess::move() {
  Player->setActive(false);
  Horsesecond->setActive(true);
  stillcam->object().setActive(true);
  maincam->object().setActive(false);
  Ai->setActive(true);
  // Both delays count from here, 1 s after the start, so the cameras change at 5.5 s and success
  // follows at 7 s.
  after(4.5f, &lastcamerasuccess::OnCam);
  after(6, &lastcamerasuccess::success);
}

void lastcamerasuccess::OnCam() {
  stillcam->object().setActive(false);
  Horsesecond->child(0).setActive(true);
}

void lastcamerasuccess::success() { reportSuccess(); }

scene::Routine FirstSceneCameraOnOf::switchLater() {
  co_await seconds(OffTime);
  OnObject->setActive(true);
  OffObject->setActive(false);
}

}  // namespace brindlemoor
