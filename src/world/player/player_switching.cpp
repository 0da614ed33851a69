/*
 * Hands a level over between horse, farmer and wagon by switching objects and changing what the
 * game manager and the minimap hold as the player. Each component starts its change in its first
 * frame, so enabling it is the request; mounting and hitching finish after a delay. The instances
 * of the game manager and the minimap are used unchecked and must exist by then.
 */
#include "world/player/player_switching.h"

#include "flow/level/game_manager.h"
#include "platform/animal/animal.h"
#include "platform/animal/wagon.h"
#include "platform/minimap/minimap.h"
#include "platform/physics/rigid_body.h"
#include "world/camera/orbit_camera.h"
#include "world/markers/icon_show.h"
#include "world/player/controls.h"
#include "world/player/player_active.h"

namespace brindlemoor {
namespace {

void handOver(const Ref<scene::Object>& player, const Ref<render::Camera>& camera) {
  GameManager::Instance->MainCamera = camera;
  GameManager::Instance->Player = player;
  minimap::Minimap::Instance->player = player;
}

}  // namespace

void player_chamger::onCreate() {
  if (Controls::Instance) Controls::Instance->Hide();
}

void player_chamger::onFirstFrame() {
  if (ifwagonisplayer) parkWagon();
  Horsecontrols->setActive(false);
  if (!LastCutscene) scene::setActive({humancontrols, Rpgcam->object()}, true);
  handOver(Farmer, Rpgcam);
  GameManager::Instance->get<PlayerActive>()->activeplayer = Farmer;

  // He is switched off while he is moved, so he becomes active again only at the spawn pose.
  Farmer->setActive(false);
  Farmer->setPose(spawn_pos->pose());
  Farmer->setActive(true);
  const auto orbit = Rpgcam->get<RPGCamera>();
  orbit->x = orbit->target->localEuler().y;

  if (!horse) Horseplayer->setActive(false);
  if (Horseparentnull) Horseplayer->setParent(nullptr);
  // Off comes before on, so an object in both lists ends up on. HorseRiddingOn uses the opposite
  // order, and there it ends up off.
  scene::setActive(OffItems, false);
  scene::setActive(OnItems, true);
}

// Relies on the order of the team's children: first the horses, then the wagon, with the animal as
// the first child of the horses. Freezing the body keeps the team in place once its controllers
// are off.
void player_chamger::parkWagon() {
  scene::Object& horses = Horseplayer->child(0);
  horses.get<animal::PullingHorses>()->setEnabled(false);
  horses.get<physics::RigidBody>()->freezePosition = true;
  Horseplayer->child(1).get<animal::WagonController>()->setEnabled(false);
  horses.child(0).get<animal::Animal>()->setEnabled(false);
}

void HorseRiddingOn::onFirstFrame() {
  GameManager::Instance->fadein();
  after(0.5f, &HorseRiddingOn::PlayerChanged);
}

void HorseRiddingOn::PlayerChanged() {
  Horseplayer->setPose(HorsePosition->pose());
  scene::setActive({Horseplayer, HorseControler}, true);
  handOver(Horseplayer, HorseCamera);
  if (AI_Mate) AI_Mate->setActive(true);
  Controls::Instance->Show();
  if (IconShow) IconShow->mainCamera = HorseCamera;
  scene::setActive(EnableObject, true);
  scene::setActive(DisableObject, false);
  Farmer->setActive(false);
  // The component goes with its object, so each one serves a single change.
  object().destroy();
}

void add_wegan::onFirstFrame() {
  if (setpos) wg->setPose(pos->pose());
  after(starttime, &add_wegan::shiftcontrols);
}

void add_wegan::shiftcontrols() {
  GameManager& driver = *GameManager::Instance;
  // As a child at the wagon's own pose, the camera point travels with the wagon from here on. The
  // game manager's Player is not changed; only the minimap follows the wagon instead.
  camerapoint->setParent(&*wagon);
  camerapoint->setPose(wagon->pose());
  wg->setActive(true);
  driver.Animal_btns.at(GameManager::Slot::attack)->setActive(false);
  driver.Animal_btns.at(GameManager::Slot::jump)->setActive(false);
  driver.Player->get<animal::Rider>()->setEnabled(true);
  minimap::Minimap::Instance->player = wagon;
  Next->setActive(true);
  if (Rider) Rider->setActive(true);
}

}  // namespace brindlemoor
