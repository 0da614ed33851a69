/*
 * Switches objects on and off, at once or spread out in time by coroutines that wait between
 * steps.
 */
#include "world/utility/switchers.h"

namespace brindlemoor {

scene::Routine SwitchOffLater::switchOffAfter(float delay) {
  co_await seconds(delay);
  object().setActive(false);
}

void on_off_items::ItemChange_end() {
  scene::setActive(OffItems_end, false);
  scene::setActive(OnItems_end, true);
}

void ObjectEnable::ObjectEnableDisable() {
  scene::setActive(EnableObjects, true);
  scene::setActive(DisableObjects, false);
}

scene::Routine OnWaitOnOff::reveal() {
  co_await seconds(1);
  // Three covers at 1.3 s appear after 1, 2.3 and 3.6 s; a shorter Disablecovers just runs out.
  for (std::size_t i = 0; i < covers.size(); ++i) {
    if (covers[i]) covers[i]->setActive(true);
    if (i < Disablecovers.size() && Disablecovers[i]) Disablecovers[i]->setActive(false);
    co_await seconds(generatetime);
  }
}

}  // namespace brindlemoor
