#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

namespace ui {
class Image;
}

/// The promotion on the success panel: shows our other games in turn, one a level, and opens their store pages.
class SuccessBanner : public scene::Component {
 public:
  static inline scene::RunState<int> BannerNo{0};  ///< The next banner to show.

  Ref<ui::Image> BannerImage;
  std::vector<ui::Sprite> BannerSprites;
  std::vector<std::string> Bannerurl;  ///< Store application ids, parallel to the sprites.

  /// Does nothing while no banner has been shown.
  void BannerLink();

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
