/*
 * Starts tweens that repeat without further work per frame. The rotation between two angles is
 * tied to being enabled and is undone on disable, while the others are set up once, on the first
 * frame.
 */
#include "presentation/looping_tweens.h"

#include "platform/render/renderer.h"
#include "platform/ui/image.h"

namespace brindlemoor {

void RotateAnimation::onEnable() {
  if (!objectToAnimate) objectToAnimate = object();
  // The tween is given only its target, so the object must stand at its initial rotation first.
  objectToAnimate->setLocalEuler(initialRotation);
  rotationTween = tween::rotateLocal(*this, *objectToAnimate, finalRotation, duration)
                      .delay(wait)
                      .ease(easeType)
                      .loops(tween::forever, loopType)
                      .realTime();
}

void RotateAnimation::onDisable() {
  // Killed before the reset, or the tween could turn the object again afterwards.
  rotationTween.kill();
  if (objectToAnimate) objectToAnimate->setLocalEuler(initialRotation);
}

void UIRotatorIcon::onFirstFrame() {
  const Vec3 fullTurn{0, 0, clockwise ? 360 : -360};
  tween::rotateLocal(*this, rotatingImage->object(), fullTurn, rotationDuration, tween::Turn::WholeAngle)
      .ease(tween::Ease::Linear)
      .loops(tween::forever);
}

void LightRectPopupMover::onFirstFrame() {
  const Vec3 middle = object().position();
  const float x = width / 2, z = height / 2;
  // Neighbours in this list share a side, so the path never cuts across. The first move leads from
  // the middle to the first corner.
  popupPositions = {middle + Vec3(-x, 0, -z), middle + Vec3(-x, 0, z), middle + Vec3(x, 0, z), middle + Vec3(x, 0, -z)};
  const tween::Sequence round = tween::sequence(*this);
  for (const Vec3& corner : popupPositions) {
    round.append(tween::move(*this, object(), corner, duration).ease(tween::Ease::InOutQuad));
  }
  if (loop) round.loops(tween::forever);
}

void WaterFlowScroller::onFirstFrame() {
  rend = get<render::Renderer>();
  const Vec2 step = math::normalized(flowSpeed);
  // Without a speed there is no direction, and the duration below would divide by zero.
  if (step == Vec2(0)) return;
  const auto offset = [this] { return rend->material()->getTextureOffset(texturePropertyName); };
  const auto slide = [this](Vec2 to) { rend->material()->setTextureOffset(texturePropertyName, to); };
  // A speed of (0.03, 0.04) gives a step of (0.6, 0.8) in 20 s. Incremental loops carry on from
  // there, where a restart would make the texture jump.
  tween::property<Vec2>(*this, object(), offset, slide, offset() + step, 1 / glm::length(flowSpeed))
      .ease(tween::Ease::Linear)
      .loops(tween::forever, tween::Loop::Incremental);
}

}  // namespace brindlemoor
