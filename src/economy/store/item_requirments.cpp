/*
 * Fills the level popup with the required items and sells them for coins one by one, or all
 * together for a video. Ownership is a 1 in the store under each item's key, and the ticks, buy
 * buttons and completion mark are derived from it. The popup's widgets belong to GameManager,
 * while icons, prices and keys come from this component, and both sides are matched by item index.
 */
#include "economy/store/item_requirments.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "flow/level/game_manager.h"
#include "platform/store/store.h"

namespace brindlemoor {
namespace {

void showOwned(int item) {
  GameManager::Instance->buy_Buttons[item]->object().setActive(false);
  GameManager::Instance->ItemRequirmentTick[item]->object().setActive(true);
}

// The free offer and the completion mark exclude each other, so one call settles both.
void showComplete(bool complete) {
  GameManager::Instance->FreeButton->object().setActive(!complete);
  GameManager::Instance->RuquirmentDon->object().setActive(complete);
}

}  // namespace

void ItemRequirments::UpdateUI() {
  if (!IsItemRequired) return;
  GameManager& popup = *GameManager::Instance;
  // The loops below index without bounds checks, so all seven lists are measured first. With three
  // required items and only two prices, the shortest is 2 and the popup is left unfilled.
  const std::size_t shortest =
      std::min({popup.BuyItems.size(), popup.buy_Buttons.size(), popup.ItemRequirmentPrice.size(),
                popup.ItemRequirmentTick.size(), RequiredIcons.size(), PriceItems.size(), KeysItems.size()});
  if (int(shortest) < TotalRequired_Items)
    return log::error("One or more arrays are shorter than TotalRequired_Items!");

  for (int item = 0; item < TotalRequired_Items; ++item) {
    popup.BuyItems[item]->object().setActive(true);
    popup.BuyItems[item]->setSprite(RequiredIcons[item]);
    popup.ItemRequirmentPrice[item]->setText(std::to_string(PriceItems[item]));
    // The buttons outlive a single filling, so old listeners are removed to keep one tap to one
    // purchase.
    popup.buy_Buttons[item]->listeners.clear();
    // The index is captured by value, which gives each button its own item after the loop has
    // moved on.
    popup.buy_Buttons[item]->listeners.add(*this, [this, item] { Buywithcoins(item); });
  }
  popup.FreeButton->listeners.clear();
  popup.FreeButton->listeners.add(*this, &ItemRequirments::BuyFree);
  CheckAllReadyBuy();
}

void ItemRequirments::Buywithcoins(int index) {
  // The checked lookup rejects a bad index before anything changes, which lets the lines below use
  // plain indexing.
  if (!ScoreManager::canAfford(PriceItems.at(index))) return GameManager::Instance->ShowNotEnoughCoins();
  showOwned(index);
  ScoreManager::instance->Subpoint(PriceItems[index]);
  store::set(KeysItems[index], 1);
  // Runs after the key is saved, since the check reads the store and would otherwise miss the item
  // just bought.
  CheckIfAllItemsBought();
}

void ItemRequirments::BuyFree() {
  // Items already owned are simply written as 1 again. The popup is then redrawn from the store.
  const auto grantEverything = [this] {
    for (int item = 0; item < TotalRequired_Items; ++item) store::set(KeysItems[item], 1);
    CheckAllReadyBuy();
  };
  WatchVideo::WatchRewardedVideo("ItemRequired_Reward", action(grantEverything),
                                 GameManager::Instance->action(&GameManager::ShowVideoNotAvailable));
}

void ItemRequirments::CheckAllReadyBuy() {
  for (int item = 0; item < TotalRequired_Items; ++item) {
    if (store::get(KeysItems[item]) == 1) showOwned(item);
  }
  showComplete(ownsEverything());
}

// Only ever switches to the complete state; while something is still to be bought, the popup stays
// as it is.
void ItemRequirments::CheckIfAllItemsBought() {
  if (ownsEverything()) showComplete(true);
}

bool ItemRequirments::ownsEverything() const {
  // Looks at the first TotalRequired_Items keys alone, so the list must hold at least that many.
  // With none required, the answer is true.
  return std::all_of(KeysItems.begin(), KeysItems.begin() + TotalRequired_Items,
                     [](const std::string& key) { return store::get(key) == 1; });
}

}  // namespace brindlemoor
