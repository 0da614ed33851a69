/*
 * Lets the player pick a mode and swaps between the mode panel and the level grid. The lock keys
 * in the store decide which buttons can be used. A chosen mode is saved under modeKey, from which
 * CLManager reads it when it builds the grid. Free mode has no grid step and goes straight to the
 * loading scene.
 */
#include "flow/menus/second_mode_panel.h"

#include "ads/ad_load.h"
#include "flow/menus/second_level_grid.h"
#include "flow/names.h"
#include "platform/animation/animator.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace brindlemoor {
namespace {

constexpr const char* openFarmAtOnce = "FarmingModeClick";

void highlight(const ui::Button& button, bool on) {
  if (const auto animator = button.get<animation::Animator>()) animator->setEnabled(on);
}

void afterOverlayIfAny(const scene::Action& then, bool sceneShift) {
  AdLoad::Instance ? AdLoad::Instance->ShowPanel(then, sceneShift) : then();
}

}  // namespace

void modeselection::onCreate() {
  Instance = this;
  audioSource = get<audio::Source>();
  CL = scene::find<CLManager>();
}

void modeselection::onFirstFrame() {
  time::setScale(1);
  if (store::get(openFarmAtOnce) == 1) {
    Farmmode();
    // Clearing the flag makes the shortcut work once; the next visit starts on the mode panel.
    store::set(openFarmAtOnce, 0);
  }
  UnlockMode();
}

// The order decides the highlight, because each open mode takes it from the others. With Farm and
// Free open and Race locked, Free keeps it.
void modeselection::UnlockMode() {
  applyLock(farmLockKey, *Farmingmode, *lockimageFarming);
  applyLock(freeLockKey, *Freemode, *lockimage);
  applyLock(raceLockKey, *Racemode, *lockimageRacing);
}

void modeselection::applyLock(const char* key, ui::Button& button, ui::Image& lock) {
  // A locked mode loses only its own highlight. Its lock image and its button stay as the scene
  // set them up.
  if (store::get(key) != 1) return highlight(button, false);
  lock.object().setActive(false);
  button.setInteractable(true);
  for (const auto& each : {FAmilymode, Farmingmode, Freemode, Racemode}) highlight(*each, each == &button);
}

void modeselection::openAfterBreak(Mode mode) {
  AdLoad::Instance->ShowPanel(action([this, mode] { ActivateMode(mode); }), false);
}

void modeselection::freemode() {
  store::set(modeKey, Free);
  scene::load(scene_names::loading);
}

void modeselection::ActivateMode(int modeIndex) {
  modeslection->setActive(false);
  levelselection->setActive(true);
  // Must come before InitializeLevels, which reads the mode back from the store and would
  // otherwise show the previous one.
  store::set(modeKey, modeIndex);
  CL->InitializeLevels();
}

void modeselection::back_to_inapp() {
  afterOverlayIfAny(action([] { scene::load(scene_names::playerStore); }), true);
}

void modeselection::back_to_Modes() { afterOverlayIfAny(action(&modeselection::ShowModeSelection), false); }

void modeselection::ShowModeSelection() {
  modeslection->setActive(true);
  levelselection->setActive(false);
}

}  // namespace brindlemoor
