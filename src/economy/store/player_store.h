#pragma once

#include "platform/audio/clip.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace render {
class Camera;
}
namespace ui {
class Button;
}

/// The store in which the player chooses the horse's coat. The coat reaches the levels on the shared material.
class InAppPurchase : public scene::Component {
 public:
  static inline Ref<InAppPurchase> Instance;

  /// Shows a coat on the horse, with the buttons that buy or select it.
  void NextButton(int index);
  void f_UnlockButton();
  void watch_video_to_unlock_player();
  void Select_player();
  /// 500 coins for a video.
  void Get1000();
  void f_PlayButton();
  void backtomenu();

  void PriceUIUpdate();
  /// Puts the selected coat back on the horse.
  void Set_selected_texture();
  /// Ticks the selected coat alone.
  void update_image();
  /// Offers Play for a shown coat that is owned, and the purchase for one that is not.
  void TexturePlayer();
  void ShowTarget(Ref<scene::Object> target);
  void HideTarget(Ref<scene::Object> target);
  void ButtonClickSound();
  /// The horse calls, unless something else is sounding.
  void animationsplay();

  Ref<render::Camera> MainCamera;
  Ref<scene::Object> MainPlayer;
  std::vector<render::TexturePtr> Playertextures;
  std::vector<render::MaterialPtr> PlayerMaterials;  ///< The first is the shared one.
  scene::Objects ps;                                 ///< Where each coat stands; the first child is its view point.
  audio::Clip ButtonSound, Duck_sound, Purchaseclip, incorrectClip;
  std::vector<std::string> PlayerKey;
  int CurrentObject = 0;  ///< The coat that is shown.
  std::vector<int> TexturePrice;
  scene::Objects TexturePriceBar;
  Ref<ui::Button> UnlockButton, Unlock_with_watch_video, Selectbtn, PlayButton;
  Ref<scene::Object> not_coin_canvas, VideoNotAvailpopup, CollectCoins, imagefade;
  scene::Objects PlayerTick_images;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  int selectedCoat() const;
  bool ownsShownCoat() const;
  void showPrice(int coat);
  void showOffer(bool forSale);
  void unlockShownCoat();
  void refuse(scene::Object& popup);
  void watchVideo(const char* placement, std::function<void()> reward);
};

/// Moves a camera a share of the way to a view point: `rate` times this frame's step.
void glideTowards(scene::Object& camera, const scene::Object& viewPoint, float rate);

}  // namespace brindlemoor
