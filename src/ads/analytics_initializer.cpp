/*
 * Keeps one persistent component and has it switch on analytics and crash reporting, but only from
 * the callback of the dependency check and only when that reports them available. A fault or
 * another status is logged and nothing is switched on.
 */
#include "ads/analytics_initializer.h"

#include "platform/analytics/analytics.h"

namespace brindlemoor {

void AnalyticsInitializer::onCreate() {
  // A later copy leaves before it can start a second check.
  if (Instance && Instance != this) return object().destroy();
  Instance = this;
  object().makePersistent();
  InitializeAnalytics();
}

void AnalyticsInitializer::InitializeAnalytics() {
  analytics::checkDependencies([](const analytics::DependencyCheck& check) {
    if (check.fault) return log::error("❌ The analytics dependency check failed: {}", *check.fault);
    if (check.status != analytics::DependencyStatus::Available) {
      return log::error("❌ The analytics dependencies were not resolved: {}", analytics::nameOf(check.status));
    }
    analytics::setCollectionEnabled(true);
    analytics::reportUncaughtExceptionsAsFatal(true);
    analytics::setCrashCollectionEnabled(true);
    log::info("✅ Analytics and crash reporting are initialized.");
  });
}

}  // namespace brindlemoor
