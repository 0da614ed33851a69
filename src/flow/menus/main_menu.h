#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
class Canvas;
class Image;
}  // namespace ui

/// The main menu's buttons, and the way out by Escape.
class MainMenu : public scene::Component {
 public:
  static inline Ref<MainMenu> Instance;

  void PlayLevel();
  void f_SkinPanel();
  void Open_Store();
  void Close_Store();
  void ShowSettingCanvas();
  void setting_confirm();
  /// Erases the whole saved game.
  void Reset();

  void ShowExitCanvas();
  void NOExit();
  void YesExit();

  void RateUS();
  void More();
  void Privacy_Policy();

  void Notavailablepopup();
  void show(Ref<scene::Object> g) { g->setActive(true); }
  void Hide(Ref<scene::Object> g) { g->setActive(false); }
  void ButtonClickSound();

  Ref<ui::Canvas> MainCanvas;
  Ref<ui::Image> ExitCanvas, SettingCanvas, StoreCanvas, MainPanel, NotAvailablePopup;
  audio::Clip ButonClick;
  Ref<scene::Object> reward_panle, reward_collectpanle;
  Ref<scene::Object> Backgroundmusic;  ///< Carries the music player.
  Ref<ui::Button> music_b, sound_b;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void LoadMenuAds();
  /// Shows a panel in place of the main one, or the other way round.
  void showInstead(ui::Image& panel, bool shown);
};

/// Brings the menu's canvas up.
class MenuManager : public scene::Component {
 public:
  Ref<scene::Object> MainCanvas;

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
