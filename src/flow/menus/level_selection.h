#pragma once

#include "flow/game_data.h"
#include "platform/audio/source.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
}

/// The mode buttons, and the grid of the chosen mode's levels.
class LevelSelection : public scene::Component {
 public:
  static inline Ref<LevelSelection> Instance;

  /// Locks and unlocks the mode buttons by the saved progress.
  void ModeUIButton();
  void SelectMode(int modeIndex);
  void GenerateLevelButtons(int modeIndex);
  void ClearLevelButtons();
  void StartLevel(int modeIndex, int levelIndex);
  void Back_TO_Mode();
  void Back_TO_Inapp();
  void ButtonClickSound();

  std::shared_ptr<const GameData> gameData;
  Ref<scene::Object> levelsPanels, ModesPanels, VideoNotAvailble;
  std::vector<Ref<ui::Button>> modeButton;  ///< By mode. The first child of each is its lock mark.
  Ref<ui::Button> levelSelectionTemplate;   ///< Built from a template. Its first child is the lock or skip mark.
  audio::Clip ButtonClick;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  ui::Button& addLevelButton(int mode, int level);
  void skipTo(int mode, int level);

  std::vector<Ref<ui::Button>> instantiatedButtons;
  Ref<audio::Source> audioSource;
};

}  // namespace brindlemoor
