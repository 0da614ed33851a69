#pragma once

#include "economy/offers/menu_offers.h"
#include "scenes/theme/theme.h"

namespace brindlemoor {
class DailyReward;
class MainMenu;
}  // namespace brindlemoor

namespace brindlemoor::scenes {

/// The video offers with their counts, their sounds and their result popup, but as yet no buttons.
AdsWatch& addOffers(theme::Node popups);
/// The main menu's store: those offers, three to a page. Gives its backdrop.
ui::Image& addStorePages(theme::Node popups, MainMenu& menu, AdsWatch& offers);
/// The ladder, and the panel that follows a collection.
DailyReward& addDailyLadder(theme::Node popups, ui::Image& menuPanel);

theme::MessagePopup addNoVideoPopup(theme::Node popups);
/// Three, six or ten coins in a heap, for a `size` of 1, 2 or 3.
ui::Sprite coinHeapSprite(int size);

}  // namespace brindlemoor::scenes
