#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/tween/ease.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// A label that counts up each time it is enabled.
class NumberTween : public scene::Component {
 public:
  /// Counts again.
  void moreAnimation();

  tween::Ease easeType = tween::Ease::Linear;
  float delay = 0;
  float animationDuration = 2;
  int startValue = 0;
  int endValue = 100;
  Ref<ui::Text> numberText;
  bool totalText = false;  ///< Counts to the saved "TotalCoins" instead.
  audio::Clip coins;
  int currentValue = 0;

 private:
  void onEnable() override;
  void show(int value);
};

}  // namespace brindlemoor
