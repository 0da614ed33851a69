// The panels that open before and during play.

#include "economy/coins/score_manager.h"
#include "presentation/music.h"
#include "presentation/popup_tweens.h"
#include "scenes/hud/hud.h"
#include "scenes/screens/audio_switches.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

// How many cards the item popup is built with, and so how many entries each of the driver's item
// lists gets.
constexpr int mostRequiredItems = 3;

void addInfoBox(const Hud& hud, GameManager& driver) {
  const Dialog info = addDialog(*hud.pausing, "InfoBox", "Your task", {960, 680}, tone::green);
  addImage(info.panel, "Icon", {}, top(0, 175).sized(150));
  driver.InfoText = addText(info.panel, "", at(0, -25).sized(820, 230), 50);
  onClick(addButton(info.panel, "OK", bottom(0, 115)), driver, &GameManager::ShowItemsRuquirments);
  driver.InfoBox = info.backdrop.object();
}

void addItemPopup(const Hud& hud, GameManager& driver) {
  const Dialog popup = addDialog(*hud.pausing, "ItemRequirmentPop", "You will need", {960, 760}, tone::blue);
  std::vector<Ref<ui::Image>> cards;
  for (int item = 0; item < mostRequiredItems; ++item) {
    // All cards start at one spot; the callback below spreads them when the popup is shown.
    ui::Image& card = addImage(popup.panel, "Card", cardSprite(), at(0, 65).sized(260, 380));
    ui::Button& buy = addButton(card, coinSprite(), "Buy", bottom(0, 70).sized(220, 92), tone::amber);
    cards.emplace_back(card);
    driver.BuyItems.emplace_back(hidden(addImage(card, "Item", {}, top(0, 135).sized(180))));
    driver.buy_Buttons.emplace_back(buy);
    // The price is the button's own caption, so a price written there replaces "Buy".
    driver.ItemRequirmentPrice.push_back(buy.object().getInChildren<ui::Text>());
    driver.ItemRequirmentTick.emplace_back(hidden(addImage(card, "Tick", tickSprite(), bottom(0, 72).sized(96))));
  }
  // The list of cards is a local, so it is captured by value; the driver is captured by reference
  // and must outlive the popup.
  whenShown(popup.backdrop.object(), [cards, &driver] {
    // activeSelf looks at the item's own switch, which still answers when its card is off from an
    // earlier showing.
    const auto inUse = [](const Ref<ui::Image>& item) { return item->object().activeSelf(); };
    // Counts the items that have been switched on. They must be the first ones, without gaps: if
    // only the first and third were on, the count of 2 would show cards one and two and leave the
    // third off.
    const int count = int(std::ranges::count_if(driver.BuyItems, inUse));
    for (int item = 0; item < mostRequiredItems; ++item) {
      cards[item]->object().setActive(item < count);
      // At a step of 285, cards 260 wide lie 25 apart.
      cards[item]->rect().setAnchoredPosition({spread(item, count, 285), 65});
    }
  });

  // Shared by two buttons, which must take turns; Done starts hidden. Centred at 80 it reaches
  // left to -190, leaving room for Home.
  const Place wide = bottom(80, 125).sized(540, 124);
  driver.FreeButton = addButton(popup.panel, videoSprite(), "Get all free", wide, tone::blue);
  driver.RuquirmentDon = hidden(onClick(addButton(popup.panel, "Done", wide), driver, &GameManager::InfoOK));
  onClick(addIconButton(popup.panel, "Home", ui::Icon::Home, bottom(-280, 125)), driver, &GameManager::Home);
  scene::find<ScoreManager>()->TotalcoinsText.emplace_back(addCoinCounter(popup.backdrop).amount);
  driver.ItemRequirmentPop = popup.backdrop.object();
}

void addPauseBox(const Hud& hud, GameManager& driver) {
  const Dialog pause = addDialog(*hud.pausing, "PauseBox", "Paused", {900, 600}, tone::amber);
  driver.InfoTextPause = addText(pause.panel, "", at(0, 60).sized(760, 230), 46);
  onClick(addIconButton(pause.panel, "Home", ui::Icon::Home, bottom(-290, 125), tone::blue), driver,
          &GameManager::Home);
  onClick(addButton(pause.panel, "Resume", bottom(0, 125)), driver, &GameManager::Resume);
  onClick(addIconButton(pause.panel, "Restart", ui::Icon::Replay, bottom(290, 125)), driver, &GameManager::Restart);
  driver.PauseBox = pause.backdrop.object();
}

void addSettingBox(const Hud& hud, GameManager& driver) {
  const Dialog dialog = addDialog(*hud.popups, "SettingBox", "Settings", {800, 600}, tone::blue);
  auto& settings = dialog.backdrop.object().add<Setting_managment>();
  settings.mainscene = true;
  addAudioSwitches(dialog.panel, settings);
  onClick(addButton(dialog.panel, "OK", bottom(0, 115)), driver, &GameManager::ConfirmSetting);
  driver.SettingBox = dialog.backdrop.object();
}

}  // namespace

// The last three share the pausing layer, and siblings built later are drawn over earlier ones.
void addPlayPanels(Hud& hud, GameManager& driver) {
  addSettingBox(hud, driver);
  addInfoBox(hud, driver);
  addItemPopup(hud, driver);
  addPauseBox(hud, driver);
}

// Must run before rewardManagerOf, which copies the no-video popup from the driver. The canvas
// lies one layer above the pausing panels, so a notice can appear over them.
void addNotices(GameManager& driver) {
  ui::Canvas& canvas = addScreen("Notices", layer::pausing + 1);
  const MessagePopup notice = addMessagePopup(canvas, "WatchVideoPop", "📺", "");
  driver.WatchVideoPop = notice.backdrop.object();
  // A notice tells and goes: it closes by itself a few seconds after it is shown.
  notice.backdrop.object().add<ScaleDownAndDisable>().MainPopup = notice.backdrop.object();
  driver.WatchVideoText = notice.text;
  driver.VideoNotAvailable = messageSprite("📺");
  driver.NotEnoughCoins = messageSprite("💰");

  const MessagePopup noVideo =
      addMessagePopup(canvas, "VideoNotAvailPopup", "📺", "Video not available.\nPlease try again later.");
  onClick(noVideo.ok, driver, &GameManager::NotAvilableOff);
  driver.VideoNotAvailPopup = noVideo.backdrop.object();
}

}  // namespace brindlemoor::scenes
