/*
 * Tweens image fill, alpha, anchored position and scale on real time, starting when a component is
 * enabled and resetting when it is disabled. Tweens are bound to the component's object, so
 * cancelling by object also reaches those that other components bound to it. Fades, moves and
 * scalings get their timing from one shared method; the fill sets its own.
 */
#include "presentation/value_tweens.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brindlemoor {

void FillAmountTween::onCreate() { image = get<ui::Image>(); }

void FillAmountTween::onEnable() {
  // Set before the early return, so the image shows startValue during the delay and also when
  // playOnEnable is off.
  setFill(startValue);
  if (!image || !playOnEnable) return;
  tween::cancel(object());
  tween::value(*this, startValue, endValue, duration, [this](float amount) { setFill(amount); })
      .boundTo(object())
      .delay(delay)
      .ease(easeType)
      .realTime();
}

void FillAmountTween::onDisable() {
  tween::cancel(object());
  setFill(startValue);
}

void FillAmountTween::setFill(float amount) {
  if (image) image->setFillAmount(amount);
}

void ValueTweenComponent::play(const tween::Tween& tween, bool pingPong) {
  tween.boundTo(object()).delay(Delay).ease(EaseType).realTime();
  if (pingPong) tween.loops(tween::forever, tween::Loop::Yoyo);
}

void FadeTween::onFirstFrame() {
  resetAlpha();
  if (start) play(fadeTo(1, Time));
}

// This zero-length fade bypasses play(), so Delay does not hold it back.
void FadeTween::resetAlpha() { fadeTo(startvalue, 0).boundTo(object()); }

tween::Tween FadeTween::fadeTo(float alpha, float duration) {
  if (const Ref<ui::Graphic> graphic = get<ui::Graphic>()) return tween::fade(*this, *graphic, alpha, duration);
  return tween::fade(*this, object().getOrAdd<ui::CanvasGroup>(), alpha, duration);
}

void MoveTween::onFirstFrame() {
  Sposition = object().localPosition();
  if (onstart) move();
}

void MoveTween::onDisable() {
  // Hidden again before its first frame, it has not moved and has nowhere to go back to.
  if (Sposition) object().setLocalPosition(*Sposition);
  tween::cancel(object());
}

void MoveTween::move() {
  const Ref<ui::Rect> rect = get<ui::Rect>();
  const auto anchored = [this, rect] { return Vec3(rect->anchoredPosition(), object().localPosition().z); };
  // FPosition mixes two spaces: x and y are anchored, z is local. The local position is read again
  // after anchoring, so writing z keeps the new x and y.
  const auto place = [this, rect](Vec3 position) {
    rect->setAnchoredPosition(Vec2(position));
    object().setLocalPosition({Vec2(object().localPosition()), position.z});
  };
  play(tween::property<Vec3>(*this, object(), anchored, place, FPosition, Time), loop);
}

void ScaleTween::onFirstFrame() {
  object().setLocalScale(Sscale);
  if (start) scale();
}

void ScaleTween::onDisable() {
  tween::cancel(object());
  object().setLocalScale(Sscale);
}

}  // namespace brindlemoor
