/*
 * Answers the main menu's buttons by swapping panels, changing scenes or opening links. A panel
 * takes the place of the main one through showInstead, so each opening method needs its closing
 * one to bring the main panel back. Play and the settings go through an ad break, which receives
 * the rest of the work as an action. Escape leads to the exit question, which shows the medium
 * rectangle for as long as it is open.
 */
#include "flow/menus/main_menu.h"

#include "ads/ad_manager.h"
#include "ads/store_links.h"
#include "flow/menus/ad_break.h"
#include "flow/names.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "presentation/music.h"
#include "presentation/sound.h"

namespace brindlemoor {

void MainMenu::onFirstFrame() {
  time::setScale(1);
  Instance = this;
  after(1.5f, &MainMenu::LoadMenuAds);
}

void MainMenu::LoadMenuAds() {
  if (!AdManager::Instance->IsRewardedReady()) AdManager::Instance->LoadRewardedAd();
}

// The key counts as held on every frame of a press. Once the exit panel is up, the test below
// finds it active, so one long press opens it only once.
void MainMenu::onFrame() {
  if (!input::held(input::Key::Escape)) return;
  const bool panelIsOpen = ExitCanvas->object().activeSelf() || reward_panle->activeInHierarchy() ||
                           reward_collectpanle->activeInHierarchy() || SettingCanvas->object().activeInHierarchy();
  if (!panelIsOpen) ShowExitCanvas();
}

void MainMenu::showInstead(ui::Image& panel, bool shown) {
  panel.object().setActive(shown);
  MainPanel->object().setActive(!shown);
}

void MainMenu::PlayLevel() {
  ButtonClickSound();
  adBreakIntoScene(*this, [] {
    scene::load(scene_names::playerStore);
    store::set(keys::firstPlay, 1);
  });
}

void MainMenu::f_SkinPanel() { scene::load(scene_names::skinStore); }

void MainMenu::Open_Store() {
  ButtonClickSound();
  showInstead(*StoreCanvas, true);
}

void MainMenu::Close_Store() {
  ButtonClickSound();
  showInstead(*StoreCanvas, false);
}

void MainMenu::ShowSettingCanvas() {
  ButtonClickSound();
  adBreak(*this, [this] {
    // The music player is handed this menu's two buttons before the panel that shows them opens.
    MusicOn& player = *Backgroundmusic->get<MusicOn>();
    player.Music_b = music_b;
    player.Sounds_b = sound_b;
    showInstead(*SettingCanvas, true);
  });
}

void MainMenu::setting_confirm() {
  ButtonClickSound();
  showInstead(*SettingCanvas, false);
}

// This goes beyond progress: missing keys read 0, so the coins drop to 0, and sound and music
// return to on, which is saved as 0.
void MainMenu::Reset() {
  ButtonClickSound();
  store::eraseAll();
}

void MainMenu::ShowExitCanvas() {
  ButtonClickSound();
  showInstead(*ExitCanvas, true);
  AdManager::Instance->ShowMrecAd();
}

void MainMenu::NOExit() {
  // Pairs with ShowMrecAd in ShowExitCanvas; without it the ad would stay over the main panel.
  AdManager::Instance->HideMrecAd();
  ButtonClickSound();
  showInstead(*ExitCanvas, false);
}

void MainMenu::YesExit() {
  ButtonClickSound();
  device::quit();
}

void MainMenu::RateUS() {
  ButtonClickSound();
  device::openLink(store_links::gamePage());
}

void MainMenu::More() {
  ButtonClickSound();
  device::openLink(store_links::publisherSearch());
}

void MainMenu::Privacy_Policy() { device::openLink(store_links::privacyPage()); }

// Only closes the popup; it does not open it.
void MainMenu::Notavailablepopup() { NotAvailablePopup->object().setActive(false); }

void MainMenu::ButtonClickSound() { playIfSoundOn(get<audio::Source>(), ButonClick, 0.5f); }

void MenuManager::onFirstFrame() {
  MainCanvas->setActive(true);
  store::set("loading", 1);
}

}  // namespace brindlemoor
