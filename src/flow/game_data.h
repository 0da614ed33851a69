#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace brindlemoor {

/// The levels of one mode, as the level grid shows them.
struct Level {
  int count = 0;
  std::vector<ui::Sprite> levelIcon;
  ui::Sprite lockImage;
  ui::Sprite SkipLevelImage;
};

struct GameMode {
  std::string modeName;
  Level levels;
  bool isAvailable = true;  ///< Winning the last level of the mode before it unlocks it.
  ui::Sprite modeButtonSprite;
};

/// What the level selection and the level driver both know about the modes.
struct GameData {
  std::vector<GameMode> gameModes;  ///< By `ModeIndex`.
};

}  // namespace brindlemoor
