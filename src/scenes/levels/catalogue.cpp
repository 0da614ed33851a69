#include "scenes/levels/catalogue.h"

#include "platform/data/data.h"
#include "platform/worker/parallel.h"
#include "scenes/screens/mode_cards.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

std::string iconOfLevel(const std::filesystem::path& folder, int mode, int id) {
  try {
    return data::load(folder, levelFileName(mode, id))["icon"].text();
  } catch (const std::runtime_error&) {
    return modeInfos[mode].icon;  // What is wrong with the file is said when the level is chosen.
  }
}

/// Of every level, mode by mode. The files are read on all cores.
std::vector<std::vector<std::string>> iconsOfLevels() {
  const std::filesystem::path folder = scene::service<data::Folder>().path;
  std::vector<std::pair<int, int>> levels;
  std::vector<std::vector<std::string>> icons(ModeIndex::count);
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    icons[mode].resize(modeInfos[mode].levelCount);
    for (int id = 0; id < modeInfos[mode].levelCount; ++id) levels.emplace_back(mode, id);
  }
  worker::inParallel(int(levels.size()), [&](int level) {
    const auto [mode, id] = levels[level];
    icons[mode][id] = iconOfLevel(folder, mode, id);
  });
  return icons;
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

GameMode describeMode(int mode, const std::vector<std::string>& icons) {
  const ModeInfo& info = modeInfos[mode];
  Level levels{.count = info.levelCount, .lockImage = lockMark(), .SkipLevelImage = skipMark()};
  for (int id = 0; id < info.levelCount; ++id) levels.levelIcon.push_back(levelTileSprite(mode, icons[id], id));
  return {info.name, std::move(levels), true, modeCardSprite(mode)};
}

struct Catalogue : scene::Service {
  Catalogue() {
    const std::vector<std::vector<std::string>> icons = iconsOfLevels();
    for (int mode = 0; mode < ModeIndex::count; ++mode) modes->gameModes.push_back(describeMode(mode, icons[mode]));
  }

  std::shared_ptr<GameData> modes = std::make_shared<GameData>();
};

}  // namespace

std::string levelFileName(int mode, int id) {
  return fmt::format("levels/{}/{:02}.yaml", modeInfos.at(mode).folder, id);
}

std::shared_ptr<const GameData> gameData() { return scene::service<Catalogue>().modes; }

}  // namespace brindlemoor::scenes
