/*
 * Builds the scene in which the player picks a mode and then a level. One holder object carries
 * both controllers, `modeselection` for the page of mode cards and `CLManager` for the page of
 * level grids, and the functions here create the widgets and store them in the controllers'
 * fields. The two pages are sibling groups on one canvas, with the level page hidden at first.
 * Clicks go straight to controller methods, so a level button passes its zero-based index to
 * `LevelSelect`.
 */
#include "art/sound/sounds.h"
#include "flow/menus/second_level_grid.h"
#include "flow/menus/second_mode_panel.h"
#include "flow/player_data.h"
#include "platform/animation/props.h"
#include "scenes/levels/catalogue.h"
#include "scenes/screens/farm_view.h"
#include "scenes/screens/hints.h"
#include "scenes/screens/mode_cards.h"
#include "scenes/screens/offer_panels.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

// Distance between the centres of neighbouring level tiles, both ways. The tiles are 220 wide,
// which leaves a gap of 30.
constexpr float pitch = 250;
// `mostLevels` sets the length of the icon and scroll lists that all modes share, not the size of
// a grid. A level index of 20 or more would have no entry in either list.
constexpr int rows = 2, mostLevels = 20;

ui::Button& addCard(Node page, modeselection& panel, int mode, void (modeselection::*choose)()) {
  ui::Button& card = onClick(addModeCard(page, mode), panel, choose);
  // An amount of 1 gives a scale of 1.04, so the card swells by four hundredths at most for
  // amounts up to 1.
  animation::addPulse(card.object(), {.seconds = 1.4f},
                      [](scene::Object& prop, float amount) { prop.setLocalScale(Vec3(1 + 0.04f * amount)); });
  return card;
}

/// A mode that the player has earned is opened on this panel by the guide that announces it.
Ref<ui::Image> lockOf(Node page, const ui::Button& card, int mode, const char* key) {
  if (PlayerData::IsModeUnlocked(mode)) {
    addGuide(page, key,
             addHint(page, at(modeCardX(mode), -235), fmt::format("{} is open!", modeInfos[mode].name), at(0, -210)));
  }
  // Relies on `addModeCard` making the lock image the card's first child. Anything put in front of
  // it there would be taken for the lock.
  return card.object().child(0).get<ui::Image>();
}

void addModePage(scene::Object& page, modeselection& panel) {
  addPageTitle(page, "Choose a Mode");
  panel.FAmilymode = addCard(page, panel, ModeIndex::Family, &modeselection::familymode);
  panel.Farmingmode = addCard(page, panel, ModeIndex::Farm, &modeselection::Farmmode);
  panel.Racemode = addCard(page, panel, ModeIndex::Race, &modeselection::Racemmode);
  panel.Freemode = addCard(page, panel, ModeIndex::Free, &modeselection::freemode);
  // The family mode has no lock field, so its card is not looked up here. Each key must belong to
  // the same mode as the card and index beside it.
  panel.lockimageFarming = lockOf(page, *panel.Farmingmode, ModeIndex::Farm, modeselection::farmLockKey);
  panel.lockimageRacing = lockOf(page, *panel.Racemode, ModeIndex::Race, modeselection::raceLockKey);
  panel.lockimage = lockOf(page, *panel.Freemode, ModeIndex::Free, modeselection::freeLockKey);
  onClick(addIconButton(page, "Back", ui::Icon::Back, topLeft(86, 80)), panel, &modeselection::back_to_inapp);
}

ui::Image& addGrid(Node view, CLManager& manager, int mode, CLManager::Buttons& buttons) {
  // Rounds up so that an odd last level still gets a column: 15 levels make (15 + 1) / 2 = 8
  // columns.
  const int count = modeInfos[mode].levelCount, columns = (count + rows - 1) / rows;
  ui::Image& grid =
      hidden(addImage(view, modeInfos[mode].name, {}, left(0, 0).sized(pitch * float(columns), pitch * rows)));
  // With the pivot on its left edge the grid starts at the left of the view and grows to the
  // right. Twenty levels make it 2500 wide in a window of 1500, and the rest is reached by
  // scrolling.
  grid.rect().setPivot(ui::anchor::left);
  grid.setEnabled(false);
  for (int level = 0; level < count; ++level) {
    // Levels run down a column before moving to the next: index 5 goes to column 5 / 2 = 2, row 5
    // % 2 = 1.
    const Place place = at(spread(level / rows, columns, pitch), -spread(level % rows, rows, pitch)).sized(220);
    ui::Button& button = addSpriteButton(grid, fmt::format("Level {}", level + 1), {}, place);
    const Sprite skip =
        tileSprite(tone::amber, " ", "Skip").with(videoSprite().pinned(ui::anchor::center, {0, 30}, {110, 88}));
    // The skip button covers the whole level button as its child. Unlike `LevelSelect`,
    // `SkipLevel` is given no index.
    onClick(addSpriteButton(button, "Skip", skip, whole()), manager, &CLManager::SkipLevel);
    // Pushed in level order, so the position in `buttons` is the level index.
    buttons.push_back(onClick(button, manager, &CLManager::LevelSelect, level));
  }
  return grid;
}

void addLevelPage(scene::Object& page, modeselection& panel, CLManager& manager) {
  ui::Image& frame = addPanel(page, "Panel", at(0, 20).sized(1620, 728));
  addPageTitle(page, "Choose a Level");
  // The window shows six columns of two rows, 1500 by 500.
  ui::ScrollView& view = addScrollView(frame, "Grids", at(0, 10).sized(1500, pitch * rows), {1500, pitch * rows});
  manager.levelselection = view.object();
  manager.lockImage = buttonSprite(tone::stone).with(lockSprite().scaled(0.5f));
  // The four grids lie over each other in one view and all start hidden, so no more than one
  // should be shown at a time. `Mode_3` is the free mode and `Mode_4` the race, the reverse of
  // their order on the mode page.
  manager.levelPanel_Mode_1 = addGrid(view, manager, ModeIndex::Family, manager.LevelBtn_1);
  manager.levelPanel_Mode_2 = addGrid(view, manager, ModeIndex::Farm, manager.LevelBtn_2);
  manager.levelPanel_Mode_3 = addGrid(view, manager, ModeIndex::Free, manager.LevelBtn_3);
  manager.levelPanel_Mode_4 = addGrid(view, manager, ModeIndex::Race, manager.LevelBtn_4);

  auto& scroller = manager.object().add<ScoreValueSet>();
  manager.scorelValueSet = scroller;
  scroller.Scroller = addScrollBar(frame, view, bottom(0, 80));
  for (int level = 0; level < mostLevels; ++level) {
    manager.levelIcons.push_back(levelTileSprite(ModeIndex::Family, "🐴", level));
    // Scroll position for each level: index 4 gives 0, index 9 gives (9 - 4) / (14 - 4) = 0.5 and
    // index 14 gives 1.
    scroller.Value.push_back(math::inverseLerp(4, mostLevels - 6, float(level)));
  }
  onClick(addIconButton(page, "Back", ui::Icon::Back, topLeft(86, 80)), panel, &modeselection::back_to_Modes);
}

}  // namespace

void buildSecondLevelSelection() {
  addLoadingCheck();
  addValleyView();
  ui::Canvas& screen = addScreen("Selection screen");
  scene::Object& modes = addGroup(screen, "Modes", whole());
  scene::Object& levels = hidden(addGroup(screen, "Levels", whole()));

  // The audio source, both controllers and the `ScoreValueSet` that `addLevelPage` adds through
  // `manager.object()` all share this object.
  scene::Object& holder = scene::create("SecondLevelSelection");
  holder.add<audio::Source>();
  auto& manager = holder.add<CLManager>();
  auto& panel = holder.add<modeselection>();
  manager.Click = panel.Click = art::sound(art::Sound::Click);
  panel.modeslection = modes;
  panel.levelselection = levels;
  addModePage(modes, panel);
  // The guides write the lock keys at their first frame, which comes after the panel's own.
  panel.after(0, &modeselection::UnlockMode);
  addLevelPage(levels, panel, manager);
  manager.VideoNotAvailpopup = addNoVideoPopup(addScreen("Popups", layer::popups)).backdrop.object();
}

}  // namespace brindlemoor::scenes
