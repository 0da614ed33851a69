/*
 * Adapts interface components to `property` by wrapping a getter and a setter around each. The
 * component's object goes along as the target, so the tween stops when that object is gone, while
 * the lambdas reach the component itself through a captured `Ref`. The getter runs once, when the
 * tween begins, and the setter at each step.
 */
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brindlemoor::tween {

Tween anchoredPosition(scene::Component& owner, ui::Rect& target, Vec2 to, float seconds) {
  const Ref<ui::Rect> rect = target;
  const auto get = [rect] { return rect->anchoredPosition(); };
  // Not clamped, so a back ease really carries the rectangle past its goal.
  const auto set = [rect](Vec2 position) { rect->setAnchoredPosition(position); };
  return property<Vec2>(owner, target.object(), get, set, to, seconds);
}

Tween fade(scene::Component& owner, ui::Graphic& target, float to, float seconds) {
  const Ref<ui::Graphic> graphic = target;
  const auto get = [graphic] { return graphic->alpha(); };
  // A back ease leaves the range: fading from 0 to 1 with `OutBack` reaches about 1.09 halfway,
  // which is held at 1.
  const auto set = [graphic](float alpha) { graphic->setAlpha(math::clamp01(alpha)); };
  return property<float>(owner, target.object(), get, set, to, seconds);
}

Tween fade(scene::Component& owner, ui::CanvasGroup& target, float to, float seconds) {
  const Ref<ui::CanvasGroup> group = target;
  const auto get = [group] { return group->alpha; };
  const auto set = [group](float alpha) { group->alpha = math::clamp01(alpha); };
  return property<float>(owner, target.object(), get, set, to, seconds);
}

Tween fill(scene::Component& owner, ui::Image& target, float to, float seconds) {
  const Ref<ui::Image> image = target;
  const auto get = [image] { return image->fillAmount(); };
  const auto set = [image](float amount) { image->setFillAmount(amount); };
  return property<float>(owner, target.object(), get, set, to, seconds);
}

}  // namespace brindlemoor::tween
