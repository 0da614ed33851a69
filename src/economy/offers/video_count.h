#pragma once

// What the offers that count videos have in common.

#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

namespace ui {
class Image;
class Text;
}  // namespace ui

inline constexpr const char* allModesUnlockedKey = "UnlockallMode";

/// An offer that is granted when enough videos have been watched for it.
struct VideoCount {
  /// Shows the saved count on the label, if there is one.
  void showProgress() const;
  /// Asks for a video. One that is watched is counted, and runs `grant` if that makes enough.
  void watch(scene::Component& owner, std::function<void()> grant, scene::Action notAvailable) const;

  const char* placement;
  std::string counterKey;
  int needed;
  Ref<ui::Text> label;
  const char* labelPrefix = "";
  bool startsOver = false;  ///< After each grant. Otherwise it counts on, and every further video grants again.
  int* mirror = nullptr;    ///< A field of the owner that follows the saved count.
};

/// Shows a popup with that picture on its first child. Without a popup or a text, that step is left out.
void showOfferResult(const Ref<ui::Image>& popup, const ui::Sprite& picture, const Ref<ui::Text>& text,
                     std::string message);
/// Plays the confetti burst on a popup's first child.
void celebrate(const Ref<ui::Image>& popup);

}  // namespace brindlemoor
