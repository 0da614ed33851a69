#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Canvas;
class Image;
}  // namespace ui

/// The persistent loading overlay that covers an ad break. The newest copy wins.
class AdLoad : public scene::Component {
 public:
  static inline Ref<AdLoad> Instance;

  float timeBeforeLoad = 1;       ///< Seconds with an empty bar.
  float LoadingTime = 1;          ///< Seconds in which the bar fills.
  float timeafterLoad = 1;        ///< Seconds with a full bar.
  Ref<ui::Canvas> loadingCanvas;  ///< On this object's first child.
  Ref<ui::Image> loadingFiller;

  /// Shows the overlay, fills the bar on game time, then runs `onComplete`. With `SceneShift` the overlay stays up
  /// for the next scene's `CheckActiveLoading` to hide. If the caller is gone by then, the overlay just hides.
  void ShowPanel(scene::Action onComplete, bool SceneShift);
  /// Hides the overlay.
  void Initialize();
  void StartFiller();
  void SetFiller(float passedTime);

 private:
  void onCreate() override;
};

/// Hides a loading overlay that was left up across the load of its scene.
class CheckActiveLoading : public scene::Component {
 public:
  Ref<scene::Object> LoadingCanvas;  ///< Optional; the overlay's first child otherwise.

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
