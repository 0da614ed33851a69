/*
 * Lists the levels from the catalogue's counts and finds them by word, asking the disk which ones
 * have a file.
 */
#include "playtest/level_id.h"

#include "app/folders.h"
#include "scenes/levels/catalogue.h"

namespace brindlemoor::playtest {

using scenes::modeInfos;

std::string LevelId::name() const { return fmt::format("{}:{}", modeInfos.at(mode).folder, id); }

bool LevelId::exists() const {
  return std::filesystem::exists(app::shippedDataFolder() / scenes::levelFileName(mode, id));
}

std::vector<LevelId> allLevels() {
  std::vector<LevelId> levels;
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    for (int id = 0; id < modeInfos[mode].levelCount; ++id) levels.push_back({mode, id});
  }
  return levels;
}

std::vector<LevelId> existingLevels() {
  std::vector<LevelId> levels = allLevels();
  std::erase_if(levels, [](LevelId level) { return !level.exists(); });
  return levels;
}

std::optional<std::vector<LevelId>> levelsNamed(std::string_view word) {
  std::optional<std::vector<LevelId>> named;
  for (const LevelId level : allLevels()) {
    // A full name is answered even when the level has no file, unlike a folder's name, which gives
    // existing levels only.
    if (word == level.name()) return std::vector{level};
    if (word != modeInfos[level.mode].folder) continue;
    // Made at the first match, so a known mode without files gives an empty list and an unknown
    // word gives none.
    if (!named) named.emplace();
    if (level.exists()) named->push_back(level);
  }
  return named;
}

}  // namespace brindlemoor::playtest
