#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// Marks a target on the HUD: an icon over it while it is in view and no hill hides it, an arrow toward it while it
/// is out of view, and how far the player is from it.
class IconShow : public scene::Component {
 public:
  void SetIcon(const ui::Sprite& sprite);
  /// Makes `NewPlayerModel` the level's player.
  void ChangePlayer();

  Ref<ui::Image> iconImage;
  ui::Sprite defaultIcon;
  Ref<scene::Object> target;  ///< Its own object unless set.
  float offset = 3;           ///< Metres from the target up to the icon.
  float visibleDistance = 70;
  bool enableOffScreenArrow = true;
  Ref<ui::Image> arrowImage;
  float arrowEdgePadding = 80;  ///< Pixels.
  float arrowScale = 1;
  Ref<ui::Text> distanceText;
  bool showMetersSuffix = true;
  Vec3 distanceTextOffsetIcon{4, 72, 0};  ///< Pixels.
  Ref<scene::Object> player;
  Ref<render::Camera> mainCamera;  ///< The level's main camera as it was at the first frame.
  bool NewPlayer = false;          ///< Calls `ChangePlayer` after 2 s.
  Ref<scene::Object> NewPlayerModel;
  float distance = 0;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override { hideEverything(); }

  void followLevelPlayer();
  void showIcon();
  void showArrow();
  void hideEverything();

  Ref<scene::Object> lastPlayer;
  Vec3 distanceTextOffsetArrow;
};

}  // namespace brindlemoor
