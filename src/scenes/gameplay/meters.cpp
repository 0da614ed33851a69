/*
 * Fits the hunger and thirst meters with warning strips and popups, and hands the bars, texts and
 * panels to a SurvivalManager. The helpers write straight into the manager's own references, so it
 * has its notices and popups once addMeters returns.
 */
#include "modes/survival/survival_manager.h"
#include "scenes/gameplay/fighting.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// A hidden strip under the banner.
void addNotice(const Hud& hud, Ref<scene::Object>& panel, Ref<ui::Text>& text, std::string emoji, int row, Color edge) {
  // Row 0 sits at 150 and row 1 at 250; the cards are 90 high, which leaves a gap of 10.
  ui::Image& card = addImage(*hud.gauges, "Notice", cardSprite(edge), top(0, 150 + float(row) * 100).sized(900, 90));
  addEmoji(card, std::move(emoji), left(62, 0).sized(62));
  text = addText(card, "", at(40, 0).sized(760, 64), 38);
  panel = hidden(card).object();
}

void addEmptyPopup(const Stage& stage, SurvivalManager& meters, Ref<scene::Object>& popup, Ref<ui::Text>& text,
                   std::string title, std::string emoji, void (SurvivalManager::*later)()) {
  const Dialog dialog = addDialog(*stage.hud.popups, "EmptyMeter", std::move(title), {960, 620}, tone::amber);
  addEmoji(dialog.panel, std::move(emoji), top(0, 185).sized(160));
  text = addText(dialog.panel, "", at(0, -25).sized(820, 120), 46);
  onClick(addIconButton(dialog.panel, "Home", ui::Icon::Home, bottom(-355, 120)), stage.driver, &GameManager::Home);
  // The handler is passed in because hunger and thirst each have their own, while the refill
  // button calls the same method from both popups.
  onClick(addButton(dialog.panel, "Later", bottom(-130, 120).sized(280, 124), tone::wood), meters, later);
  onClick(addButton(dialog.panel, videoSprite(), "Refill", bottom(225, 120), tone::blue), meters,
          &SurvivalManager::OnWatchVideoForRefill);
  popup = dialog.backdrop.object();
}

}  // namespace

void addMeters(Stage& stage) {
  const Hud& hud = stage.hud;
  // The manager sits on the thirst bar's holder, which starts hidden, so it does not run until
  // that bar is shown.
  auto& meters = stage.driver.ThrustBar->add<SurvivalManager>();
  meters.playerControls = stage.driver.CarCanvas->object();
  meters.hungerBarContainer = stage.driver.FoodBar;
  meters.thirstBarContainer = stage.driver.ThrustBar;
  meters.hungerSlider = hud.foodFill;
  meters.thirstSlider = hud.thirstFill;

  addNotice(hud, meters.hungerWarningPanel, meters.hungerWarningText, "🥕", 0, palette::berry);
  addNotice(hud, meters.thirstWarningPanel, meters.thirstWarningText, "💧", 1, palette::berry);
  // Shares row 0 with the hunger warning.
  addNotice(hud, meters.refillMessagePanel, meters.refillMessageText, "😊", 0, palette::leaf);
  addEmptyPopup(stage, meters, meters.hungerDepletedPopup, meters.hungerPopupMessageText, "So hungry!", "🥕",
                &SurvivalManager::OnHungerLaterButton);
  addEmptyPopup(stage, meters, meters.thirstDepletedPopup, meters.thirstPopupMessageText, "So thirsty!", "💧",
                &SurvivalManager::OnThirstLaterButton);
}

}  // namespace brindlemoor::scenes
