/*
 * Builds the loading screen from the saved mode and level: a title, a tip and a progress bar over
 * the gallop view. LoadingScript is handed the display, the bar's fill and the name of the
 * gameplay scene, while a tween moves a second fill by itself.
 */
#include "flow/menus/loading_screens.h"
#include "flow/player_data.h"
#include "presentation/value_tweens.h"
#include "scenes/levels/catalogue.h"
#include "scenes/screens/farm_view.h"
#include "scenes/screens/logo.h"
#include "scenes/screens/mode_cards.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr std::array tips{
    "Follow the marker: it always points to your next task.",
    "On a keyboard, steer with W A S D or the arrows.",
    "Hold Shift to sprint, and press Space to jump.",
    "Pick up the coins on your way, and spend them in the stable.",
    "The little map shows where you are and where to go.",
    "Come back every day: the seventh gift is a new horse.",
    "Win the last level of a mode to open the next one.",
};

/// A different one for each level, and for each try at it.
const char* nextTip(int level) {
  static const scene::RunState<std::size_t> loads{0};
  // The count goes up after use. For level 3, the first load gives (0 + 6) % 7 = 6, the last tip,
  // and a second try gives (1 + 6) % 7 = 0, the first.
  return tips[((*loads)++ + std::size_t(level) * 2) % tips.size()];
}

}  // namespace

void buildLoading() {
  addLoadingCheck();
  addGallopView();
  // The mode comes first, because it indexes modeInfos and its levelCount is the bound for the
  // saved level.
  const int mode = savedIndex(keys::selectedMode, ModeIndex::count);
  const ModeInfo& info = modeInfos[mode];
  const int level = savedIndex(keys::selectedLevel, info.levelCount);

  ui::Canvas& screen = addScreen("Loading screen");
  scene::Object& display = addGroup(screen, "Loading", whole());
  addLogo(display, topLeft(270, 170), 0.44f);
  // Levels are saved from 0 and shown from 1. A mode with a single level gets no number.
  const std::string title = info.levelCount > 1 ? fmt::format("{} · Level {}", info.name, level + 1) : "Free Roam";
  addTitle(display, title, topRight(360, 110).sized(540, 110), modeTone(mode));

  // Narrow enough to stay clear of the medium rectangle.
  ui::Image& card = addImage(display, "Tip", cardSprite(), bottom(0, 172).sized(960, 120));
  addEmoji(card, "💡", left(66, 0).sized(76));
  addText(card, nextTip(level), whole(70, 10).moved(46, 0), 38);
  ui::Image& fill = addBar(display, "Bar", bottom(0, 68).sized(960, 56));
  fill.setFillAmount(0);
  // The load itself starts only after the advert's two seconds, and a second fill creeps ahead meanwhile.
  ui::Image& ahead = addImage(fill, "Ahead", fill.sprite(), whole());
  ahead.setColor(fill.color());
  auto& creep = ahead.object().add<FillAmountTween>();
  // Ends at 85 percent, so the bar never looks full on the tween's account.
  creep.duration = 2;
  creep.endValue = 0.85f;

  auto& loader = screen.object().add<LoadingScript>();
  loader.loadingObj = display;
  loader.loadingFiller = fill.object();
  loader.sceneToLoad = scene_names::gameplay;
}

}  // namespace brindlemoor::scenes
