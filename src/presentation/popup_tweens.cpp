/*
 * Chains tweens and delayed calls that begin whenever the object is enabled. The first two
 * components end by switching their own object off, so activating it again replays them. The
 * button list hides its buttons at once and reveals them from a routine.
 */
#include "presentation/popup_tweens.h"

#include "platform/ui/text.h"

namespace brindlemoor {
namespace {

constexpr float popFromShare = 0.5f;
constexpr float settleSeconds = 0.2f;

}  // namespace

void ScaleDownAndDisable::onEnable() {
  // The last showing left the scale at 0.
  object().setLocalScale(Vec3(1));
  tween::delayedCall(*this, duration, [this] { scaleDown(); });
}

void ScaleDownAndDisable::scaleDown() {
  tween::scale(*this, object(), Vec3(0), scaleDownTime).onComplete([this] {
    object().setActive(false);
    MainPopup->setActive(false);
  });
}

void TextFadeController::onEnable() {
  uiText->setAlpha(0);
  tween::fade(*this, *uiText, 1, fadeDuration).onComplete([this] {
    tween::delayedCall(*this, showDuration, [this] { fadeOut(); });
  });
}

void TextFadeController::fadeOut() {
  tween::fade(*this, *uiText, 0, fadeDuration).onComplete([this] { object().setActive(false); });
}

void ButtonListToggleAnimator::onEnable() {
  for (const auto& button : buttonObjects) {
    if (!button) continue;
    originalScales[button.get()] = button->localScale();
    button->setActive(false);
  }
  startRoutine(reveal());
}

scene::Routine ButtonListToggleAnimator::reveal() {
  for (std::size_t i = 0; i < buttonObjects.size(); ++i) {
    // Three buttons appear at 0.5, 1 and 1.5 s; an empty slot still takes its turn.
    co_await seconds(delayBetween);
    if (buttonObjects[i]) popIn(*buttonObjects[i]);
  }
}

void ButtonListToggleAnimator::popIn(scene::Object& button) {
  // onEnable must have stored this button's scale, or at() throws.
  const Vec3 rest = originalScales.at(&button);
  button.setActive(true);
  button.setLocalScale(rest * popFromShare);
  // A button with scale 1 appears at 0.5, grows to 1.2 in 0.3 s and settles at 1 in another 0.2 s.
  tween::scale(*this, button, rest * scaleUp, scaleDuration)
      .ease(tween::Ease::OutBack)
      .onComplete([this, &button, rest] { tween::scale(*this, button, rest, settleSeconds); });
}

}  // namespace brindlemoor
