#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// What the keepers of hunger and thirst share: meters that drain, take the controls away while they are empty, and
/// fill up smoothly.
class MeterKeeper : public scene::Component {
 public:
  void EnablePlayerControls(bool enable);
  /// These fade a panel in and out, and skip what is missing.
  void ShowWarning(const Ref<scene::Object>& panel, const Ref<ui::Text>& text, std::string message);
  void HideWarning(const Ref<scene::Object>& panel);

  Ref<scene::Object> refillMessagePanel;
  Ref<ui::Text> refillMessageText;
  Ref<scene::Object> playerControls;  ///< Carries the animal's `Controls`.

 protected:
  static constexpr float lowLevel = 15;

  /// The fields of one meter.
  struct Meter {
    const char* need;
    const float& most;
    float& current;
    const float& drainPerMinute;
    bool& isDepleted;
    Ref<scene::Object> bar;
    Ref<ui::Image> fill;
    Ref<scene::Object> popup;
    Ref<ui::Text> popupText;
  };

  void begin(const Meter& meter);
  void drain(const Meter& meter);
  scene::Routine refill(Meter meter, float amount, bool announce);
  /// Asks for the video that pays for a refill.
  void offerVideo(std::string_view placement, std::function<void()> watched);

 private:
  void set(const Meter& meter, float value);
  void recover(const Meter& meter);
  scene::Routine ShowRefillMessage(float duration);
};

}  // namespace brindlemoor
