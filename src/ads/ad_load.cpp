/*
 * Drives the loading overlay with timers that all hang on the overlay object. `ShowPanel` empties
 * the bar and starts two timers at once, one that leads to the fill and one that ends the whole
 * run. The end runs the completion and hides the overlay, unless a scene change follows;
 * `CheckActiveLoading` then hides it through the static `Instance`.
 */
#include "ads/ad_load.h"

#include "platform/scene/timer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brindlemoor {

void AdLoad::onCreate() {
  if (Instance) Instance->object().destroy();
  Instance = this;
  object().makePersistent();
  Initialize();
}

void AdLoad::Initialize() { loadingCanvas->object().setActive(false); }

void AdLoad::ShowPanel(scene::Action onComplete, bool SceneShift) {
  loadingFiller->setFillAmount(0);
  loadingCanvas->object().setActive(true);
  scene::Timer::start(*this, timeBeforeLoad, [this] { StartFiller(); });
  // Counted from the same moment as the timer above: with the defaults the fill runs from second 1
  // to 2, and this fires at second 3.
  scene::Timer::start(*this, timeBeforeLoad + LoadingTime + timeafterLoad, [this, onComplete, SceneShift] {
    // A caller that is gone loads no scene, so nobody else would take the overlay down.
    const bool staysUp = SceneShift && !onComplete.isOrphaned();
    onComplete();
    if (!staysUp) Initialize();
  });
}

void AdLoad::StartFiller() {
  scene::Timer::start(*this, LoadingTime, nullptr, [this](float passedTime) { SetFiller(passedTime); });
}

void AdLoad::SetFiller(float passedTime) { loadingFiller->setFillAmount(math::progress(passedTime, LoadingTime)); }

void CheckActiveLoading::onFirstFrame() {
  if (!AdLoad::Instance) return;
  (LoadingCanvas ? *LoadingCanvas : AdLoad::Instance->object().child(0)).setActive(false);
}

}  // namespace brindlemoor
