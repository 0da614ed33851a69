#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Canvas;
}

/// Covers the screen for a moment: a second of game time up to opaque, and a second back to clear.
class fade : public scene::Component {
 public:
  static inline Ref<fade> Instance;
  Ref<ui::Canvas> canvasgroup;  ///< The overlay; the group on its object holds the alpha.
  bool fade_in = false;         ///< Set it to start a fade.
  bool fade_out = false;

 private:
  void onCreate() override { Instance = this; }
  void onFrame() override;
  void show_fade() { fade_in = true; }
  void No_fade() { fade_out = true; }
};

}  // namespace brindlemoor
