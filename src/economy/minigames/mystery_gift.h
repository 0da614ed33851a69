#pragma once

#include "platform/audio/source.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

struct M_Reward {
  /// "500", "Coin Rain", "Spin Wheel", "Suit", "0" or "sprint"; any other word grants nothing.
  std::string rewardType;
  ui::Sprite rewardSprite;
};

/// A row of closed boxes, of which the player picks one. It all runs on real time, and starts over at each showing.
class MistryGift : public scene::Component {
 public:
  std::vector<Ref<ui::Button>> mysteryButtons;
  std::vector<Ref<ui::Image>> rewardImages;  ///< One for each box.
  ui::Sprite questionMarkSprite;
  Ref<scene::Object> Popup;
  Ref<scene::Object> CompletePopup;  ///< The image on its first child shows `Congrats` or `Opps`.
  ui::Sprite Congrats, Opps;
  Ref<ui::Text> Popup_txt;
  std::vector<M_Reward> rewards;  ///< At least as many as there are boxes.
  Ref<scene::Object> centerTarget;
  Ref<audio::Source> audioSource;
  audio::Clip mysteryBoxOpenSound;
  std::vector<render::TexturePtr> HorseTexture;  ///< Entries 1 to 5 can be won.
  render::MaterialPtr HorseMaterial;
  std::vector<Ref<render::SkinnedMeshRenderer>> HorseMeshRenderer;
  std::vector<std::string> HorseTexturesKeys;
  scene::Objects Coinsvalts;
  bool isRevealed = false;
  std::vector<int> values{5, 1, 2, 3, 4};

 private:
  void onEnable() override;
  void pick(int index);
  void reveal(int index, std::string prize);
  void grant(const std::string& prize);
  void unlockSkin();
  void showResult(std::string text, const ui::Sprite& picture);

  std::vector<Vec3> boxPlaces;  ///< As the scene laid them out.
};

}  // namespace brindlemoor
