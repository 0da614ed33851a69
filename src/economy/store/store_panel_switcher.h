#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
}

/// Turns the pages of the main menu's store.
class StorePanelSwitcher : public scene::Component {
 public:
  void PreviousPanel();
  void NextPanel();

  scene::Objects panels;
  Ref<ui::Button> leftArrow, rightArrow;
  int currentIndex = 0;

 private:
  void onFirstFrame() override;
  void showPage(int page);
};

}  // namespace brindlemoor
