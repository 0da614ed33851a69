#pragma once

#include "ads/ad_manager.h"
#include "platform/adverts/local_provider.h"
#include "platform/adverts/overlay.h"
#include "platform/consent/local_provider.h"
#include "support/game_test.h"

namespace brindlemoor {

/// A driver with its built-in defaults, over the stepped local providers.
class AdTest : public GameTest {
 protected:
  AdManager& makeDriver(const std::function<void(AdSettings&)>& change = {}) {
    return make<AdManager>([&](AdManager& driver) {
      if (change) change(driver.settings);
    });
  }
  /// One that has started, and has loaded whatever it preloads.
  AdManager& startDriver(const std::function<void(AdSettings&)>& change = {}) {
    AdManager& driver = makeDriver(change);
    run(0.75f);
    return driver;
  }
  static void preloadNothing(AdSettings& settings) { settings.preloadAdsOnInit = false; }

  /// The gaps, in whole seconds, between the moments at which `count` rises during that much real time.
  std::vector<int> gapsBetweenRises(const std::function<int()>& count, float seconds) {
    std::vector<int> gaps;
    double last = time::realNow();
    const double end = last + seconds;
    for (int seen = count(); time::realNow() < end; step()) {
      if (std::exchange(seen, count()) != count())
        gaps.push_back(int(time::realNow() - std::exchange(last, time::realNow())));
    }
    return gaps;
  }

  void minimiseAndRestore() {
    for (const bool foreground : {false, true}) {
      device::host().setForeground(foreground);
      step();
    }
  }
  void choose(adverts::Choice choice) { tap(overlay().pointOf(choice).value()); }

  adverts::Simulation& network() { return *setup.providers.adverts; }
  consent::Simulation& consent() { return *setup.providers.consent; }
  static adverts::Overlay& overlay() { return scene::service<adverts::Overlay>(); }
};

}  // namespace brindlemoor
