#pragma once

#include "economy/store/outfit_keys.h"
#include "platform/audio/clip.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

namespace ui {
class Button;
}
class InAppPurchase;

/// The four tabs of the store: it hands the coats to `InAppPurchase`, and sells manes, tails and saddles itself.
/// In its names "Hat" is the mane and "Glass" the tail.
class Customization : public scene::Component {
 public:
  /// The fields of the manes, the tails or the saddles. The lists run in parallel.
  struct Category {
    int number;
    OutfitKeys keys;
    const char* placement;
    std::vector<render::TexturePtr>& textures;
    render::MaterialPtr& material;
    std::vector<int>& prices;
    scene::Objects &badges, &ticks;
    Ref<scene::Object>&swatches, &cameraPoint;
    int& workingIndex;  ///< The swatch last tapped.
  };

  static inline Ref<Customization> Instance;

  Category hair();
  Category tail();
  Category seat();

  void Player_Texture_Selection();
  void Select_Hat() { openTab(hair()); }
  void Select_Glasses() { openTab(tail()); }
  void Select_Seats() { openTab(seat()); }

  void Set_texture_hat(int index);
  void Set_texture_glasses(int index);
  void Set_texture_Seat(int index);

  void Buy_Player_Hair() { buy(hair()); }
  void Buy_Player_Tail() { buy(tail()); }
  void Buy_Player_Seat() { buy(seat()); }
  void Watchvideo_Buy_Player_Hair() { watchVideoFor(hair()); }
  void Watchvideo_Buy_Player_Tail() { watchVideoFor(tail()); }
  void Watchvideo_Buy_Player_Seat() { watchVideoFor(seat()); }

  /// Selects the previewed texture of the category whose tab was opened last.
  void selection();
  void Select_Player() { selection(); }
  void customization();
  void Back();
  /// For the store, when a coat has been unlocked.
  void player_choosed();
  /// Ends every preview, the coat's too.
  void SetSelected_Textures();

  void Set_Camera_Player_positions() { Endposition = Customization_angle; }
  void Set_Camera_Hair_positions() { Endposition = Hat_Camera_position; }
  void Set_Camera_Tail_positions() { Endposition = Glasses_Camera_position; }
  void Set_Camera_Seat_positions() { Endposition = Seat_Camera_position; }

  std::vector<render::TexturePtr> HatTextures, GlassTextures, SeatTextures;
  render::MaterialPtr Hat_m, Glass_m, Seat_m;
  std::vector<int> HatTextures_prices, GlassTextures_prices, SeatTextures_prices;
  scene::Objects HatTextures_pricesBar, GlassTextures_pricesBar, SeatTextures_pricesBar;
  scene::Objects Hair_tick_images, Tail_tick_images, Seat_tick_images;
  Ref<scene::Object> SelectionPanel, Player_colors, Hat_colors, Glasses_colors, Seat_colors;
  int Item_num = 0;  ///< The number of the category whose tab was opened last.

  Ref<ui::Button> PlayerTextureBtn, PlayerHairBtn, PlayerTailBtn, PlayerSeatBtn;
  ui::Sprite PlayerSlectedTextureSprite, PlayerUnSlectedTextureSprite;
  ui::Sprite PlayerSelectedHireSprite, PlayerUnSelectedHireSprite;
  ui::Sprite PlayerSelectedTailSprite, PlayerUnSelectedTailSprite;
  ui::Sprite PlayerSelectedSeatSprite, PlayerUnSelectedSeatSprite;
  Ref<ui::Button> Select_Players, Select_hair, Select_Tail, Select_Seat;

  Ref<scene::Object> Select_btn, Buy_btn, WatchVideo_Buy_btn, PlayBtn_playerselection;
  Ref<scene::Object> SelectTexture_btn, Buy_btn_Texture, WatchVideo_Buy2_btn;  ///< The coat's; only ever hidden here.
  Ref<scene::Object> Customization_panle, PLayerSelection_panle, VideoNotAvailpopup;

  Ref<scene::Object> Camera;
  bool Lerp = false;  ///< The camera glides to `Endposition`.
  Ref<scene::Object> Endposition;
  Ref<scene::Object> Customization_angle, Hat_Camera_position, Glasses_Camera_position, Seat_Camera_position;

  Ref<InAppPurchase> PlayerSelection;
  audio::Clip Purchaseclip, incorrectClip;

 private:
  using Purchase = void (Customization::*)();

  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
  std::array<Category, 3> categories() { return {hair(), tail(), seat()}; }
  void showTab(const Ref<scene::Object>& swatches);
  void openTab(const Category& category);
  void preview(const Category& category, int index, Purchase withCoins, Purchase withVideo);
  void buy(const Category& category);
  void watchVideoFor(const Category& category);
  void unlock(const Category& category);

  int Temp_index = 0, Temp_index_tail = 0, Temp_index_Seat = 0;
};

}  // namespace brindlemoor
