#include "scenes/levels/catalogue.h"

#include "platform/data/data.h"
#include "scenes/screens/mode_cards.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

std::string iconOfLevel(int mode, int id) {
  try {
    return data::load(levelFileName(mode, id))["icon"].text();
  } catch (const std::runtime_error&) {
    return modeInfos[mode].icon;  // What is wrong with the file is said when the level is chosen.
  }
}

GameMode describeMode(int mode) {
  const ModeInfo& info = modeInfos[mode];
  Level levels{.count = info.levelCount, .lockImage = lockSprite(), .SkipLevelImage = videoSprite()};
  for (int id = 0; id < info.levelCount; ++id) {
    levels.levelIcon.push_back(levelTileSprite(mode, iconOfLevel(mode, id), id));
  }
  return {info.name, std::move(levels), true, modeCardSprite(mode)};
}

struct Catalogue : scene::Service {
  Catalogue() {
    for (int mode = 0; mode < ModeIndex::count; ++mode) modes->gameModes.push_back(describeMode(mode));
  }

  std::shared_ptr<GameData> modes = std::make_shared<GameData>();
};

}  // namespace

std::string levelFileName(int mode, int id) {
  return fmt::format("levels/{}/{:02}.yaml", modeInfos.at(mode).folder, id);
}

std::shared_ptr<const GameData> gameData() { return scene::service<Catalogue>().modes; }

}  // namespace brindlemoor::scenes
