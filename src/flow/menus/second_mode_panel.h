#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
class Image;
}  // namespace ui
class CLManager;

/// The second mode panel. It has keys of its own, and numbers the modes in its own way.
class modeselection : public scene::Component {
 public:
  enum Mode { Family, Farm, Free, Race };

  static inline Ref<modeselection> Instance;
  static constexpr const char* modeKey = "Saved_Mode";
  static constexpr const char *farmLockKey = "Farmingmodelock", *freeLockKey = "modelock";
  static constexpr const char* raceLockKey = "racingmodelock";

  /// Opens the modes whose lock key is 1, and highlights the last of them.
  void UnlockMode();
  void familymode() { openAfterBreak(Family); }
  void Farmmode() { openAfterBreak(Farm); }
  void Racemmode() { openAfterBreak(Race); }
  void freemode();
  void ActivateMode(int modeIndex);
  void back_to_inapp();
  void back_to_Modes();
  void ShowModeSelection();
  void show(Ref<scene::Object> g) { g->setActive(true); }
  void Hide(Ref<scene::Object> g) { g->setActive(false); }
  void ButtonClick() {}

  Ref<ui::Button> FAmilymode, Farmingmode, Freemode, Racemode;  ///< Each may carry an animator that highlights it.
  Ref<ui::Image> lockimageFarming, lockimage, lockimageRacing;
  Ref<scene::Object> levelselection, modeslection;
  audio::Clip Click;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void openAfterBreak(Mode mode);
  void applyLock(const char* key, ui::Button& button, ui::Image& lock);

  Ref<CLManager> CL;
  Ref<audio::Source> audioSource;
};

}  // namespace brindlemoor
