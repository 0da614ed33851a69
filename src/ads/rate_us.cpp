/*
 * Runs the rating popup: picking a star enables the submit button, submitting swaps the star panel
 * for the feedback panel and stores that a rating was given, and both ways out go through close().
 */
#include "ads/rate_us.h"

#include "flow/level/game_manager.h"
#include "flow/names.h"
#include "platform/animation/animator.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"

namespace brindlemoor {

void RateUs::onFirstFrame() {
  MyAnim = get<animation::Animator>();
  Submit_Btn->setInteractable(false);
}

void RateUs::PickStar(int value) {
  MyAnim->play("StopRateUs");
  Submit_Btn->setInteractable(true);
  Rating = std::clamp(value, 0, int(Stars.size()));
  scene::setActive(Stars, false);
  // All stars went off first, so going from five to three leaves just the first three lit.
  scene::setActive({Stars.begin(), Stars.begin() + Rating}, true);
}

void RateUs::SubmitRating() {
  if (Rating > 3) GameManager::Instance->RateUs();
  star_Panel->setActive(false);
  feedback_Panel->setActive(true);
  store::set(keys::rated, 1);
}

void RateUs::Later() { close(); }

void RateUs::RatingDone() { close(); }

void RateUs::close() {
  object().setActive(false);
  GameManager::Instance->ShowSuccesspop();
}

}  // namespace brindlemoor
