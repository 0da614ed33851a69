/*
 * Puts an ad rectangle and the loading overlay in front of a piece of work. Both entry points
 * share `start` and differ just in the flag passed to the overlay.
 */
#include "flow/menus/ad_break.h"

#include "ads/ad_load.h"
#include "ads/ad_manager.h"

namespace brindlemoor {
namespace {

void start(scene::Component& caller, std::function<void()> then, bool sceneShift) {
  const scene::Action onComplete = caller.action([then = std::move(then)] {
    // Hidden before `then`, which may load another scene.
    AdManager::Instance->HideMrecAd();
    then();
  });
  AdManager::Instance->ShowMrecAd();
  AdLoad::Instance->ShowPanel(onComplete, sceneShift);
}

}  // namespace

void adBreak(scene::Component& caller, std::function<void()> then) { start(caller, std::move(then), false); }

void adBreakIntoScene(scene::Component& caller, std::function<void()> then) { start(caller, std::move(then), true); }

}  // namespace brindlemoor
