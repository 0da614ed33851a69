/*
 * Keeps the saved video count of an offer and runs its grant when enough have been watched, and
 * offers the popup helpers for the result.
 */
#include "economy/offers/video_count.h"

#include <limits>

#include "ads/watch_video.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/confetti.h"

namespace brindlemoor {

void VideoCount::showProgress() const {
  const int watched = store::get(counterKey);
  if (mirror) *mirror = watched;
  if (label) label->setText(fmt::format("{}{}/{}", labelPrefix, watched, needed));
}

void VideoCount::watch(scene::Component& owner, std::function<void()> grant, scene::Action notAvailable) const {
  // Capped one below the largest int, so that adding 1 cannot overflow.
  const int watched = std::min(store::get(counterKey), std::numeric_limits<int>::max() - 1) + 1;
  // Copies the offer, since callers pass temporaries that are gone when the video ends. With 3
  // needed and 2 saved, this video makes 3 and grants; then 0 is saved if the offer starts over,
  // otherwise 3.
  const auto count = [offer = *this, watched, grant = std::move(grant)] {
    const bool enough = watched >= offer.needed;
    if (enough) grant();
    store::set(offer.counterKey, enough && offer.startsOver ? 0 : watched);
    offer.showProgress();
  };
  WatchVideo::WatchRewardedVideo(placement, owner.action(count), std::move(notAvailable));
}

void showOfferResult(const Ref<ui::Image>& popup, const ui::Sprite& picture, const Ref<ui::Text>& text,
                     std::string message) {
  if (popup) {
    popup->object().child(0).get<ui::Image>()->setSprite(picture);
    popup->object().setActive(true);
  }
  if (text) text->setText(std::move(message));
}

void celebrate(const Ref<ui::Image>& popup) {
  if (popup) popup->object().child(0).get<ConfettiBurstUI>()->PlayConfetti();
}

}  // namespace brindlemoor
