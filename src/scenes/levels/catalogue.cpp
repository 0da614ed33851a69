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

// The marks lie over the whole tile. One that a video opens is veiled in the video's purple, so that it does not pass
// for a level that is open already.
ui::Sprite lockMark() { return lockSprite().pinned(ui::anchor::topRight, {-26, -24}, Vec2(64)); }

ui::Sprite skipMark() {
  const ui::Shape veil{.color = tone::purple.light.withAlpha(0.3f),
                       .bottomColor = tone::purple.dark.withAlpha(0.6f),
                       .radius = 34,
                       .outline = 7,
                       .outlineColor = tone::purple.edge};
  return ui::Sprite::shape(veil).with(videoSprite().pinned(ui::anchor::topRight, {-30, -26}, {84, 67}));
}

GameMode describeMode(int mode) {
  const ModeInfo& info = modeInfos[mode];
  Level levels{.count = info.levelCount, .lockImage = lockMark(), .SkipLevelImage = skipMark()};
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
