/*
 * Shows the next banner from a counter that outlives the component, and opens the link that
 * belongs to it.
 */
#include "ads/success_banner.h"

#include "ads/store_links.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"

namespace brindlemoor {

void SuccessBanner::onFirstFrame() {
  if (*BannerNo >= int(BannerSprites.size())) *BannerNo = 0;
  if (!BannerSprites.empty()) BannerImage->setSprite(BannerSprites[(*BannerNo)++]);
}

void SuccessBanner::BannerLink() {
  // The counter has already moved past the banner on screen: after the first one it is 1, so index
  // 0 is opened.
  const int shown = *BannerNo - 1;
  if (shown >= 0 && shown < int(Bannerurl.size())) device::openLink(store_links::promotion(Bannerurl[shown]));
}

}  // namespace brindlemoor
