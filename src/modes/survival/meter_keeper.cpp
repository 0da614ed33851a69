/*
 * Drains and refills meters and shows what follows from them. A meter that runs dry takes the
 * player's controls away and opens its popup; `recover` undoes both once there is something in it
 * again. `isDepleted` links the two, so each change happens once and not in every frame.
 */
#include "modes/survival/meter_keeper.h"

#include "ads/watch_video.h"
#include "flow/level/game_manager.h"
#include "platform/tween/tween.h"
#include "world/player/controls.h"

namespace brindlemoor {
namespace {

constexpr float fadeSeconds = 0.5f, noticeSeconds = 2, refillPerSecond = 30;

}  // namespace

void MeterKeeper::EnablePlayerControls(bool enable) {
  if (const auto controls = playerControls ? playerControls->get<Controls>() : nullptr) {
    enable ? controls->Show() : controls->Hide();
  }
}

void MeterKeeper::ShowWarning(const Ref<scene::Object>& panel, const Ref<ui::Text>& text, std::string message) {
  if (!panel || !text) return;
  text->setText(std::move(message));
  auto& group = panel->getOrAdd<ui::CanvasGroup>();
  panel->setActive(true);
  // Starts from invisible, whatever an earlier fade left behind.
  group.alpha = 0;
  tween::fade(*this, group, 1, fadeSeconds);
}

void MeterKeeper::HideWarning(const Ref<scene::Object>& panel) {
  if (!panel) return;
  const auto group = panel->get<ui::CanvasGroup>();
  if (!group) return panel->setActive(false);
  // The panel stays active until the fade ends, and the callback holds its own reference, since
  // the parameter may be gone by then.
  tween::fade(*this, *group, 0, fadeSeconds).onComplete([panel] { panel->setActive(false); });
}

void MeterKeeper::begin(const Meter& meter) {
  set(meter, meter.most);
  scene::setActive({meter.bar}, true);
  scene::setActive({meter.popup, refillMessagePanel}, false);
}

void MeterKeeper::drain(const Meter& meter) {
  if (meter.current > 0) {
    set(meter, std::max(meter.current - meter.drainPerMinute / 60 * time::delta(), 0.0f));
    // Also catches a meter that was filled by other means since it ran dry.
    return recover(meter);
  }
  // Reached on the call after the one that emptied the meter; later calls stop here while it stays
  // empty.
  if (std::exchange(meter.isDepleted, true)) return;
  EnablePlayerControls(false);
  scene::setActive({meter.popup}, true);
  if (meter.popupText) meter.popupText->setText(fmt::format("Watch the video to refill your {}.", meter.need));
}

// Takes the meter by value, because the routine lives on after the call and a reference to a
// temporary would not.
scene::Routine MeterKeeper::refill(Meter meter, float amount, bool announce) {
  const float start = meter.current, target = std::clamp(start + amount, 0.0f, meter.most);
  // A gain of 100 would take 3.3 s and is cut to 2 s; a gain of 10 is stretched from 0.33 s to 0.5
  // s.
  const float duration = std::clamp((target - start) / refillPerSecond, 0.5f, 2.0f);
  for (float passed = 0; passed < duration;) {
    passed += time::delta();
    set(meter, math::lerp(start, target, passed / duration));
    // Each step is worked out from `start`, so a drain made in between is overwritten by the next
    // one.
    co_await nextFrame();
  }
  set(meter, target);
  recover(meter);

  if (announce) startRoutine(ShowRefillMessage(noticeSeconds));
}

scene::Routine MeterKeeper::ShowRefillMessage(float duration) {
  if (!refillMessagePanel || !refillMessageText) co_return;
  ShowWarning(refillMessagePanel, refillMessageText, "Your thirst and hunger have been refilled!");
  co_await seconds(duration);
  HideWarning(refillMessagePanel);
}

void MeterKeeper::offerVideo(std::string_view placement, std::function<void()> watched) {
  WatchVideo::WatchRewardedVideo(placement, action(std::move(watched)),
                                 action([] { GameManager::Instance->ShowVideoNotAvailable(); }));
}

void MeterKeeper::set(const Meter& meter, float value) {
  meter.current = value;
  // The bar takes a share, such as 0.25 for 25 of 100, so `most` must not be zero.
  if (meter.fill) meter.fill->setFillAmount(value / meter.most);
}

void MeterKeeper::recover(const Meter& meter) {
  if (!meter.isDepleted || meter.current <= 0) return;
  meter.isDepleted = false;
  EnablePlayerControls(true);
  scene::setActive({meter.popup}, false);
}

}  // namespace brindlemoor
