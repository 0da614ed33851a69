/*
 * Builds the scene in which the player picks a mode and then a level. buildLevelSelection makes
 * one LevelSelection, while the helpers above it put up the widgets, store them in its fields and
 * bind its methods to the buttons. Two pages share one canvas: the mode cards, and a level page
 * that starts hidden and takes its title and size from the card that was pressed. The unlock
 * offers run on AdsWatch and UnlockOnVideo, which sit on one object and share one result popup.
 * The cards must exist before the level page is built, since that page adds listeners to them.
 */
#include "flow/menus/level_selection.h"

#include "art/sound/sounds.h"
#include "economy/offers/mode_offers.h"
#include "flow/player_data.h"
#include "scenes/economy.h"
#include "scenes/levels/catalogue.h"
#include "scenes/screens/coin_bank.h"
#include "scenes/screens/farm_view.h"
#include "scenes/screens/hints.h"
#include "scenes/screens/mode_cards.h"
#include "scenes/screens/offer_panels.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr Vec2 tileSize{220, 164}, tileGap{22, 18};
constexpr int tilesInARow = 5;
/// The level panel hangs from here, under the banner.
constexpr float panelTop = 384;

// What a tile shows depends on its mode and level, so the face and the mark get no picture here,
// and the pulse is added but left switched off.
void buildLevelTile(scene::Object& tile) {
  tile.add<ui::Image>().rect().setSize(tileSize);
  tile.add<ui::Button>();
  addImage(tile, "Mark", {}, whole());
  pulse(tile, 0.88f).setEnabled(false);
}

void addLevelPage(Node screen, LevelSelection& selection) {
  scene::Object& page = hidden(addGroup(screen, "Levels", whole()));
  selection.levelsPanels = page;
  ui::Image& panel = addPanel(page, "Panel", at(0, panelTop));
  // With the pivot at the top, a new size moves the sides and the lower edge only, and the panel
  // stays hung from panelTop.
  panel.rect().setPivot(ui::anchor::top);
  ui::Text& title = addPageTitle(page, "");
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    // Every card's listener restyles the same title and panel. `info` is bound to the entry in
    // modeInfos and not to the loop's counter, so it still holds when the press comes, long after
    // the loop.
    selection.modeButton[mode]->onClick.add(selection, [&title, &panel, &info = modeInfos[mode]] {
      // Rounds up, so that a part-filled row counts: 12 levels give (12 + 4) / 5 = 3 rows, and a
      // panel of 5 * 242 + 110 = 1320 by 3 * 182 + 130 = 676.
      const int rows = (info.levelCount + tilesInARow - 1) / tilesInARow;
      title.setText(fmt::format("{} Levels", info.name));
      panel.rect().setSize(Vec2(tilesInARow, rows) * (tileSize + tileGap) + Vec2(110, 130));
    });
  }

  auto& grid = addGroup(panel, "Grid", top(0, 88)).add<ui::GridLayout>();
  grid.rect().setPivot(ui::anchor::top);
  grid.cellSize = tileSize;
  grid.spacing = tileGap;
  grid.columns = tilesInARow;
  selection.levelSelectionTemplate =
      hidden(scene::instantiate({"Level", buildLevelTile}, &grid.object())).get<ui::Button>();
  onClick(addIconButton(page, "Back", ui::Icon::Back, topLeft(86, 80)), selection, &LevelSelection::Back_TO_Mode);
  addGuide(page, "LevelGuide",
           addHint(page, at(-570, 214), "Each level\nyou win opens\nthe next.", at(-238, -170).sized(280, 170),
                   Pointing::Right));
}

/// Under a locked card. Gives the label that counts its videos.
ui::Text& addModeOffer(Node page, UnlockOnVideo& offers, int mode, void (UnlockOnVideo::*watch)()) {
  ui::Button& button = addButton(page, videoSprite(), "Unlock", at(modeCardX(mode), -318).sized(380, 96), tone::amber);
  ui::rectOf(button.object().child(0)).setSize({-220, -28}).setAnchoredPosition({-8, 6});
  onClick(button, offers, watch).object().setName(fmt::format("Unlock {}", modeInfos[mode].name));
  // Asks PlayerData itself instead of waiting for a message from the offer, so the button also
  // goes when the mode was opened in some other way.
  everyFrame(button.object(), [&button, mode] { button.object().setActive(!PlayerData::IsModeUnlocked(mode)); });
  return addText(addImage(button, "Count", wellSprite(), right(66, 5).sized(96, 54)), "", whole(6, 2), 36);
}

ui::Button& addAllModesOffer(Node page, LevelSelection& selection, AdsWatch& offers) {
  ui::Button& button = addButton(page, videoSprite(), "Unlock all modes", at(0, -450).sized(640, 116), tone::purple);
  ui::rectOf(button.object().child(0)).setAnchoredPosition({44, 22});
  button.object().child(0).get<ui::Text>()->style = outlinedStyle(44, tone::purple.edge);
  offers.ModeVideoText = addLabel(button, "", at(44, -22).sized(440, 40), 28);
  onClick(onClick(button, selection, &LevelSelection::ButtonClickSound), offers, &AdsWatch::UnlockAllModes);
  // Any reward that brings the popup up runs ModeUIButton, so an unlock reaches the mode buttons
  // without the offers knowing about LevelSelection.
  whenShown(offers.videoWatchedPopup->object(), [&selection] { selection.ModeUIButton(); });
  everyFrame(button.object(), [&button] {
    // Family is left out because it has no offer here. The button stays while at least one of
    // these three is locked.
    constexpr std::array modes{ModeIndex::Farm, ModeIndex::Race, ModeIndex::Free};
    button.object().setActive(!std::ranges::all_of(modes, PlayerData::IsModeUnlocked));
  });
  return button;
}

void addModeOffers(Node page, Node popups, LevelSelection& selection) {
  AdsWatch& allModes = addOffers(popups);
  // Copies the popup, pictures and sounds from AdsWatch, so addOffers has to come first; both
  // kinds of offer then answer through the same popup.
  auto& offers = allModes.object().add<UnlockOnVideo>();
  offers.videoWatchedPopup = allModes.videoWatchedPopup;
  offers.videoWatchedText = allModes.videoWatchedText;
  offers.videoWatched = allModes.videoWatched;
  offers.videoNotAvailable = allModes.videoNotAvailble;
  offers.ButtonClips = selection.ButtonClick;
  offers.RewardClips = allModes.SuccessClip;
  offers.ErrorClips = allModes.WrongSound;
  offers.totalVideoFarmMode = economy().offers.farmMode;
  offers.totalVideoRacingMode = economy().offers.raceMode;
  offers.totalVideoFreeMode = economy().offers.freeMode;
  offers.FarmModeVideoText = addModeOffer(page, offers, ModeIndex::Farm, &UnlockOnVideo::UnlockFarmMode);
  offers.RacingVideoText = addModeOffer(page, offers, ModeIndex::Race, &UnlockOnVideo::UnlockRacingMode);
  offers.freeModeVideoText = addModeOffer(page, offers, ModeIndex::Free, &UnlockOnVideo::UnlockFreeMode);
  offers.UnlockAllModes = addAllModesOffer(page, selection, allModes);
}

}  // namespace

void buildLevelSelection() {
  addLoadingCheck();
  addValleyView();
  scene::Object& holder = scene::create("LevelSelection");
  holder.add<audio::Source>();
  auto& selection = holder.add<LevelSelection>();
  selection.gameData = gameData();
  selection.ButtonClick = art::sound(art::Sound::Click);

  ui::Canvas& screen = addScreen("Selection screen");
  scene::Object& page = addGroup(screen, "Modes", whole());
  selection.ModesPanels = page;
  addPageTitle(page, "Choose a Mode");
  // The push order makes a button's index equal to its mode, which addLevelPage relies on when it
  // reads modeButton[mode].
  for (int mode = 0; mode < ModeIndex::count; ++mode) selection.modeButton.push_back(addModeCard(page, mode));
  onClick(addIconButton(page, "Back", ui::Icon::Back, topLeft(86, 80)), selection, &LevelSelection::Back_TO_Inapp);
  addLevelPage(screen, selection);

  ui::Canvas& popups = addScreen("Popups", layer::popups);
  addModeOffers(page, popups, selection);
  addGuide(page, "ModeGuide",
           addHint(page, at(modeCardX(ModeIndex::Family), -235), "Your story begins\nwith the family.", at(0, -210)));
  selection.VideoNotAvailble = addNoVideoPopup(popups).backdrop.object();
  addCoinBank(addCoinCounter(screen));
}

}  // namespace brindlemoor::scenes
