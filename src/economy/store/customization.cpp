/*
 * Lets the player try on, buy and select textures in three categories that share one set of
 * buttons, and switches between their tabs and the coat's. Opening a tab restores the saved look,
 * aims the camera and records the category's number. Tapping a swatch puts its texture on the
 * material without saving it, and offers either selection or purchase. Both ways of paying end in
 * unlock(), which saves the ownership and then selects the texture. Ownership and selection live
 * in the store under the category's keys, while the swatch being tried is held in a field of the
 * component.
 */
#include "economy/store/customization.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "economy/store/player_store.h"
#include "platform/audio/source.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace brindlemoor {
namespace {

using Category = Customization::Category;

constexpr float cameraRate = 2;

// The size of the texture list is the limit, so a saved index beyond it falls back to 0 and the
// lookup in wear() stays in range.
int selectedIn(const Category& category) { return category.keys.selected(int(category.textures.size())); }

void wear(const Category& category, int index) { category.material->texture = category.textures.at(index); }

void showPrice(const Category& category, int index) {
  showPriceUnlessOwned(*category.badges.at(index), category.keys.ownership(index), category.prices.at(index));
}

}  // namespace

// The initialisers follow the order of the fields in Category. Its reference members bind to this
// component's own fields, so a Category can be built afresh for each call and still write to the
// same lists and working index.
Category Customization::hair() {
  return {0,
          hairKeys,
          "PlayerHair_Reward",
          HatTextures,
          Hat_m,
          HatTextures_prices,
          HatTextures_pricesBar,
          Hair_tick_images,
          Hat_colors,
          Hat_Camera_position,
          Temp_index};
}

Category Customization::tail() {
  return {1,
          tailKeys,
          "PlayreTail_Reward",
          GlassTextures,
          Glass_m,
          GlassTextures_prices,
          GlassTextures_pricesBar,
          Tail_tick_images,
          Glasses_colors,
          Glasses_Camera_position,
          Temp_index_tail};
}

Category Customization::seat() {
  return {2,
          seatKeys,
          "PlayerSeat_Reward",
          SeatTextures,
          Seat_m,
          SeatTextures_prices,
          SeatTextures_pricesBar,
          Seat_tick_images,
          Seat_colors,
          Seat_Camera_position,
          Temp_index_Seat};
}

void Customization::onFirstFrame() {
  for (const Category& category : categories()) {
    // The first texture is owned from the start, so the fallback index 0 always names something
    // the player has.
    store::set(category.keys.ownership(0), 1);
    wear(category, selectedIn(category));
    category.ticks.at(selectedIn(category))->setActive(true);
  }
  Seat_m->setColor("_Color", {0.5f, 0.5f, 0.5f, 1});
}

void Customization::onFrame() {
  // Endposition is dereferenced here, so it has to be set before Lerp is switched on, as openTab()
  // and customization() do.
  if (Lerp) glideTowards(*Camera, *Endposition, cameraRate);
}

// Hides every purchase and select button, because they belong to a swatch tapped earlier. Exactly
// one of the four panels can match the argument, which gives that tab its "on" sprite and the
// others their "off" sprite.
void Customization::showTab(const Ref<scene::Object>& swatches) {
  PlayerSelection->ButtonClickSound();
  scene::setActive({Select_btn, Buy_btn, WatchVideo_Buy_btn, WatchVideo_Buy2_btn, SelectTexture_btn, Buy_btn_Texture},
                   false);
  SelectionPanel->setActive(true);
  const auto mark = [&](const Ref<scene::Object>& panel, ui::Button& tab, const ui::Sprite& on, const ui::Sprite& off) {
    panel->setActive(panel == swatches);
    tab.get<ui::Image>()->setSprite(panel == swatches ? on : off);
  };
  mark(Player_colors, *PlayerTextureBtn, PlayerSlectedTextureSprite, PlayerUnSlectedTextureSprite);
  mark(Hat_colors, *PlayerHairBtn, PlayerSelectedHireSprite, PlayerUnSelectedHireSprite);
  mark(Glasses_colors, *PlayerTailBtn, PlayerSelectedTailSprite, PlayerUnSelectedTailSprite);
  mark(Seat_colors, *PlayerSeatBtn, PlayerSelectedSeatSprite, PlayerUnSelectedSeatSprite);
  // Drops a texture that was only being tried, so that it does not stay on the horse when the tab
  // changes.
  SetSelected_Textures();
  PlayBtn_playerselection->setActive(true);
}

// Enables PlayerSelection again, which openTab() disables for the other three tabs.
void Customization::Player_Texture_Selection() {
  showTab(Player_colors);
  PlayerSelection->setEnabled(true);
  PlayerSelection->PriceUIUpdate();
  Set_Camera_Player_positions();
}

void Customization::openTab(const Category& category) {
  showTab(category.swatches);
  PlayerSelection->Unlock_with_watch_video->object().setActive(false);
  PlayerSelection->setEnabled(false);
  Endposition = category.cameraPoint;
  Lerp = true;
  // selection() finds its category by this number, so it must be set before a swatch of this tab
  // can be selected or unlocked.
  Item_num = category.number;
  // Badges and prices are looked up by texture index, so both lists need at least as many entries
  // as there are textures.
  for (int index = 0; index < std::ssize(category.textures); ++index) showPrice(category, index);
}

void Customization::Set_texture_hat(int index) {
  preview(hair(), index, &Customization::Buy_Player_Hair, &Customization::Watchvideo_Buy_Player_Hair);
}

void Customization::Set_texture_glasses(int index) {
  preview(tail(), index, &Customization::Buy_Player_Tail, &Customization::Watchvideo_Buy_Player_Tail);
}

void Customization::Set_texture_Seat(int index) {
  preview(seat(), index, &Customization::Buy_Player_Seat, &Customization::Watchvideo_Buy_Player_Seat);
}

// Shows a texture without saving it. An owned one gets the select button; any other gets the coin
// and video buttons, wired to the two member functions passed in.
void Customization::preview(const Category& category, int index, Purchase withCoins, Purchase withVideo) {
  PlayerSelection->ButtonClickSound();
  PlayBtn_playerselection->setActive(false);
  // Writes through the reference into the component's field, even though the category itself is
  // const. The purchase reads it later from a Category built anew.
  category.workingIndex = index;
  wear(category, index);
  showPrice(category, index);
  const bool owned = store::get(category.keys.ownership(index)) == 1;
  Select_btn->setActive(owned);
  if (owned) return scene::setActive({Buy_btn, WatchVideo_Buy_btn, WatchVideo_Buy2_btn}, false);
  for (const auto& [holder, purchase] : {std::pair(Buy_btn, withCoins), std::pair(WatchVideo_Buy_btn, withVideo)}) {
    holder->setActive(true);
    // The three categories share these buttons. Without the clearing, a tap would also run the
    // purchases added by earlier previews.
    holder->get<ui::Button>()->listeners.clear();
    holder->get<ui::Button>()->listeners.add(*this, purchase);
  }
}

void Customization::buy(const Category& category) {
  PlayerSelection->ButtonClickSound();
  const int price = category.prices.at(category.workingIndex);
  // Checked before any coins are taken, so a refused purchase changes neither the balance nor the
  // ownership.
  if (!ScoreManager::canAfford(price)) {
    get<audio::Source>()->playOneShot(incorrectClip);
    return PlayerSelection->not_coin_canvas->setActive(true);
  }
  ScoreManager::instance->Subpoint(price);
  unlock(category);
}

void Customization::watchVideoFor(const Category& category) {
  PlayerSelection->ButtonClickSound();
  // The category is captured by value because the caller's one is a temporary that is gone by the
  // time the video ends. The copy's references still lead to the component's fields, so the
  // working index is read when the reward runs.
  WatchVideo::WatchRewardedVideo(category.placement, action([this, category] { unlock(category); }),
                                 action([this] { VideoNotAvailpopup->setActive(true); }));
}

void Customization::unlock(const Category& category) {
  // Saved first, because showPrice() reads the ownership back to decide whether the badge is
  // hidden.
  store::set(category.keys.ownership(category.workingIndex), 1);
  showPrice(category, category.workingIndex);
  scene::setActive({Buy_btn, WatchVideo_Buy_btn, WatchVideo_Buy2_btn}, false);
  get<audio::Source>()->playOneShot(Purchaseclip);
  selection();
}

void Customization::selection() {
  // Item_num doubles as the position in categories(), so the order there must match the numbers 0,
  // 1 and 2 given in hair(), tail() and seat().
  const Category category = categories().at(Item_num);
  store::set(category.keys.selection, category.workingIndex);
  wear(category, category.workingIndex);
  showOnly(category.ticks, category.workingIndex);
  Select_btn->setActive(false);
  PlayBtn_playerselection->setActive(true);
}

void Customization::SetSelected_Textures() {
  // Goes back to the saved indices and leaves the working ones alone, so a preview ends on the
  // horse but its index is kept.
  for (const Category& category : categories()) wear(category, selectedIn(category));
  PlayerSelection->Set_selected_texture();
}

void Customization::customization() {
  Customization_panle->setActive(true);
  PLayerSelection_panle->setActive(false);
  PlayerSelection->setEnabled(false);
  // Aims at the general view point before the gliding starts on the next line.
  Set_Camera_Player_positions();
  Lerp = true;
}

void Customization::Back() {
  Customization_panle->setActive(false);
  PLayerSelection_panle->setActive(true);
  PlayerSelection->setEnabled(true);
}

// Brings the store back to the coat panel with Play on offer, after unlockShownCoat() has saved
// and selected a coat.
void Customization::player_choosed() {
  for (const Ref<ui::Button>& tab : {Select_Players, Select_hair, Select_Tail}) tab->setInteractable(true);
  scene::setActive({PlayBtn_playerselection, Player_colors}, true);
  scene::setActive({Hat_colors, Glasses_colors, Seat_colors}, false);
}

}  // namespace brindlemoor
