/*
 * Decides how the adverts, consent and analytics providers run, and registers them with the scene.
 * `threaded` is read in `provide`, so it has to be set before that call.
 */
#include "app/local_providers.h"

#include "platform/adverts/local_provider.h"
#include "platform/adverts/overlay.h"
#include "platform/analytics/recorder.h"
#include "platform/consent/local_provider.h"
#include "platform/store/store.h"

namespace brindlemoor::app {

// Each new instance makes its own simulations, but copies of it share them through the pointers.
LocalProviders::LocalProviders()
    : adverts(std::make_shared<adverts::Simulation>()), consent(std::make_shared<consent::Simulation>()) {
  consent->decision = consent::Decision::Allowed;
}

LocalProviders LocalProviders::live() {
  LocalProviders providers;
  providers.threaded = true;
  // Undoes the `Allowed` that the constructor has just set.
  providers.consent->decision = consent::Decision::Unanswered;
  return providers;
}

void LocalProviders::provide() const {
  const worker::Pacing pacing = threaded ? worker::Pacing::Threaded : worker::Pacing::Stepped;
  scene::provide<adverts::Overlay>();
  scene::provide<adverts::Provider, adverts::LocalProvider>(pacing, adverts);
  scene::provide<consent::Provider, consent::LocalProvider>(pacing, store::folder(), consent);
  scene::provide<analytics::Recorder>(pacing, store::folder());
}

}  // namespace brindlemoor::app
