/*
 * Decides from saved keys, on a component's first frame, whether guidance shows.
 */
#include "flow/menus/guides.h"

#include "flow/names.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace brindlemoor {

void Onboarding::onFirstFrame() { scene::setActive(OnBoardingItems, store::get(keys::firstPlay) != 1); }

void GameProgression::onFirstFrame() {
  if (store::get(key) != 0) return;
  if (scrolreact) SR->get<ui::ScrollView>()->setEnabled(false);
  fade_->object().setActive(true);
  scene::setActive(OffItems, false);
  scene::setActive(OnItems, true);
  if (Arrow) Arrow->setActive(true);
  // Stored as soon as the guide appears, so leaving halfway still counts as seen.
  store::set(key, 1);
}

}  // namespace brindlemoor
