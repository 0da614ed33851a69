/*
 * Holds small independent effects, each driven by its own object's callbacks. The colour pulse is
 * the one with state to guard: enabling saves the colour and prepares the material, the first
 * frame after that starts the routine, and disabling puts the colour back and clears the flag for
 * the next round. The others write straight to a scale, rotation, fill, line or material.
 */
#include "presentation/object_effects.h"

#include "platform/ui/image.h"
#include "world/markers/indicators.h"

namespace brindlemoor {

void ColorChanger::onEnable() {
  constexpr int sourceAlpha = 5, oneMinusSourceAlpha = 10;
  material = get<render::Renderer>()->material();
  originalColor = material->color;
  // The pulse fades to alpha 0, which shows only if the material blends with what lies behind it.
  material->setInt("_SrcBlend", sourceAlpha);
  material->setInt("_DstBlend", oneMinusSourceAlpha);
  material->setInt("_ZWrite", 0);
  material->disableKeyword("_ALPHATEST_ON");
  material->enableKeyword("_ALPHABLEND_ON");
  material->renderQueue = render::Material::transparentQueue;
}

void ColorChanger::onFrame() {
  // The flag stays set even when pulse() ends at once for lack of time, so the routine is not
  // started again every frame.
  if (!isChangingColor) startRoutine(pulse());
}

void ColorChanger::onDisable() {
  // Without this the next onEnable would save a half-changed colour as the original.
  if (material) material->color = originalColor;
  stopAllRoutines();
  isChangingColor = false;
}

scene::Routine ColorChanger::pulse() {
  isChangingColor = true;
  // With no time for a change there is nothing to show, and the loop would never wait.
  while (colorChangeSpeed > 0) {
    // Each round begins again at the original colour. At 0.5 s a change, a round takes about 1.5
    // s.
    co_await change(originalColor, colors::green);
    co_await change(colors::green, colors::green.withAlpha(0));
    co_await change(colors::green.withAlpha(0), colors::green);
  }
}

scene::Routine ColorChanger::change(Color from, Color to) {
  for (float elapsed = 0; elapsed < colorChangeSpeed; elapsed += time::delta()) {
    material->color = math::lerp(from, to, elapsed / colorChangeSpeed);
    co_await nextFrame();
  }
  // The loop can stop short of the end: with frames of 0.2 s and 0.5 s to fill, it shows 0, 0.4
  // and 0.8 of the way.
  material->color = to;
}

void linecontrol::onFrame() { drawLineThrough(object(), points); }

void MaterialSwapper::SwapMaterial() {
  if (!newMaterial) return log::warning("New Material not set!");
  const auto renderers = applyToChildren
                             ? targetRenderer->object().getAllInChildren<render::Renderer>(scene::Search::ActiveOnly)
                             : std::vector{targetRenderer};
  for (const Ref<render::Renderer>& renderer : renderers) renderer->setMaterial(newMaterial);
  log::info("Material swapped successfully!");
}

void ImageFiller::onFirstFrame() { get<ui::Image>()->setFillAmount(0); }

void ImageFiller::onFrame() {
  const auto image = get<ui::Image>();
  image->setFillAmount(image->fillAmount() + time::delta() / 3);
}

scene::Routine test::grow() {
  for (float elapsed = 0; elapsed <= 1;) {
    // Sampled before time is added, so the first scale is the curve's value at 0.
    object().setLocalScale(Vec3(curve.evaluate(elapsed)));
    elapsed += time::delta();
    co_await nextFrame();
  }
}

void randomParticleRotation::onEnable() {
  // An axis that is not chosen adds 0 and keeps its angle.
  const auto turn = [](bool chosen) { return chosen ? 360 * scene::random().value() : 0; };
  object().setLocalEuler(object().localEuler() + Vec3{turn(x), turn(y), turn(z)});
}

}  // namespace brindlemoor
