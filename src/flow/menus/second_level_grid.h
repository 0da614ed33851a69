#pragma once

#include <optional>

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

namespace ui {
class Button;
class Image;
class ScrollBar;
}  // namespace ui

/// Scrolls the second level grid to a mode's frontier.
class ScoreValueSet : public scene::Component {
 public:
  void ValueSet(int mode);

  Ref<ui::ScrollBar> Scroller;
  int levelMode1 = 0, levelMode2 = 0, currentMode = 0;
  std::vector<float> Value;  ///< A position of the bar for each frontier level.
};

/// The level grid behind the second mode panel. The gameplay scene does not read its keys.
class CLManager : public scene::Component {
 public:
  using Buttons = std::vector<Ref<ui::Button>>;

  static inline Ref<CLManager> Instance;

  void InitializeLevels();
  void SetupMode(const Buttons& buttons, const std::vector<ui::Sprite>& icons, int savedLevel);
  void LevelSelect(int selectedLevel);
  void SkipLevel();
  /// Erases the whole saved game and starts this scene again.
  void reset();
  void ButtonClick();

  int levelID_M1 = 0, levelID_M2 = 0, levelID_M3 = 0, levelID_M4 = 0;
  std::string Mode1Key = "M1", Mode2Key = "M2", Mode3Key = "M3", Mode4Key = "M4";
  std::vector<ui::Sprite> levelIcons;  ///< Shared by all modes.
  ui::Sprite lockImage;
  Ref<ui::Image> levelPanel_Mode_1, levelPanel_Mode_2, levelPanel_Mode_3, levelPanel_Mode_4;
  Buttons LevelBtn_1, LevelBtn_2, LevelBtn_3, LevelBtn_4;  ///< The first child of each is its skip mark.
  int curruntmode = 0;
  Ref<scene::Object> levelselection;  ///< Carries the scroll view.
  Ref<ScoreValueSet> scorelValueSet;
  Ref<scene::Object> VideoNotAvailpopup;
  audio::Clip Click;

 private:
  /// The fields of one mode.
  struct Grid {
    int& frontier;
    const char* frontierKey;
    const std::string& choiceKey;
    ui::Image& panel;
    const Buttons& buttons;
  };

  void onCreate() override;
  void onFirstFrame() override { time::setScale(1); }
  /// Nothing for a number that is no mode.
  std::optional<Grid> gridOf(int mode);
  void skip();

  Ref<audio::Source> audioSource;
};

/// Records the level after the one that was finished, and the highest of all.
class CLProgress : public scene::Component {
 public:
  void UpdateLevel(const std::string& key, int currentLevel);
};

}  // namespace brindlemoor
