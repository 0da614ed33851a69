#pragma once

// Components that show or hide parts of a popup. They move on game time.

#include <map>

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

namespace ui {
class Text;
}

/// Shrinks away some real time after it is shown, and closes its popup.
class ScaleDownAndDisable : public scene::Component {
 public:
  float duration = 4;
  float scaleDownTime = 0.5f;
  Ref<scene::Object> MainPopup;

 private:
  void onEnable() override;
  void scaleDown();
};

/// Fades a text in, holds it for some real time, fades it out and switches its own object off.
class TextFadeController : public scene::Component {
 public:
  Ref<ui::Text> uiText;
  float fadeDuration = 0.5f;
  float showDuration = 1;

 private:
  void onEnable() override;
  void fadeOut();
};

/// Pops a row of buttons in, one after another.
class ButtonListToggleAnimator : public scene::Component {
 public:
  scene::Objects buttonObjects;
  float delayBetween = 0.5f;
  float scaleUp = 1.2f;
  float scaleDuration = 0.3f;

 private:
  void onEnable() override;
  scene::Routine reveal();
  void popIn(scene::Object& button);

  std::map<const scene::Object*, Vec3> originalScales;
};

}  // namespace brindlemoor
