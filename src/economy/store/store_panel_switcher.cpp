/*
 * Pages through the store's panels with two arrows, which call into one method that shows the page
 * and stops at both ends.
 */
#include "economy/store/store_panel_switcher.h"

#include "economy/store/outfit_keys.h"
#include "flow/menus/main_menu.h"
#include "platform/ui/control.h"

namespace brindlemoor {

void StorePanelSwitcher::onFirstFrame() {
  showPage(currentIndex);
  leftArrow->listeners.add(*this, &StorePanelSwitcher::PreviousPanel);
  rightArrow->listeners.add(*this, &StorePanelSwitcher::NextPanel);
}

void StorePanelSwitcher::PreviousPanel() {
  if (currentIndex > 0) showPage(currentIndex - 1);
}

void StorePanelSwitcher::NextPanel() {
  if (currentIndex < std::ssize(panels) - 1) showPage(currentIndex + 1);
}

// Takes a valid page, as the callers check the range. It also clicks on the first frame, so
// MainMenu::Instance must exist by then.
void StorePanelSwitcher::showPage(int page) {
  currentIndex = page;
  showOnly(panels, page);
  MainMenu::Instance->ButtonClickSound();
  leftArrow->setInteractable(page > 0);
  rightArrow->setInteractable(page < std::ssize(panels) - 1);
}

}  // namespace brindlemoor
