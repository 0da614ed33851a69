/*
 * Runs a label from the start value to the end value at each enabling; the saved total is read at
 * that moment, so later gains do not move the goal.
 */
#include "economy/coins/number_tween.h"

#include "platform/store/store.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

void NumberTween::onEnable() {
  if (!numberText) return log::error("Please assign a Text component to the Number Text field.");
  if (totalText) endValue = store::get("TotalCoins");
  moreAnimation();
}

void NumberTween::moreAnimation() {
  // Without this the old text would stand until `delay` is over.
  show(startValue);
  tween::value(*this, float(startValue), float(endValue), animationDuration,
               [this](float value) { show(math::roundToEven(value)); })
      .boundTo(numberText->object())
      .delay(delay)
      .ease(easeType);
}

void NumberTween::show(int value) {
  currentValue = value;
  numberText->setText(std::to_string(value));
}

}  // namespace brindlemoor
