#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// Starts analytics and crash reporting once in a run. Persistent; the first copy wins.
class AnalyticsInitializer : public scene::Component {
 public:
  static inline Ref<AnalyticsInitializer> Instance;

  void InitializeAnalytics();

 private:
  void onCreate() override;
};

}  // namespace brindlemoor
