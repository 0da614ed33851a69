#pragma once

#include <array>
#include <memory>
#include <string>

#include "flow/game_data.h"
#include "flow/names.h"

namespace brindlemoor::scenes {

struct ModeInfo {
  const char* name;
  const char* folder;  ///< Under data/levels.
  int levelCount;
  const char* icon;
};

/// By `ModeIndex`.
inline constexpr std::array<ModeInfo, ModeIndex::count> modeInfos{
    {{"Family", "family", 20, "🐴"}, {"Farm", "farm", 20, "🚜"}, {"Race", "race", 15, "🏆"}, {"Free", "free", 1, "🌄"}}};

/// Relative to the data folder: "levels/farm/03.yaml".
std::string levelFileName(int mode, int id);

/// The modes with their level counts and the pictures of their buttons.
std::shared_ptr<const GameData> gameData();

}  // namespace brindlemoor::scenes
