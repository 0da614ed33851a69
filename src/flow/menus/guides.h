#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Image;
}

/// Shows the menu's hints until the first press of Play.
class Onboarding : public scene::Component {
 public:
  scene::Objects OnBoardingItems;

 private:
  void onFirstFrame() override;
};

/// A guide that shows once in the life of a saved game.
class GameProgression : public scene::Component {
 public:
  std::string key;
  Ref<scene::Object> Arrow;  ///< Optional.
  scene::Objects OnItems, OffItems;
  Ref<ui::Image> fade_;
  bool scrolreact = false;  ///< Keeps the scroll view on `SR` still while the guide shows.
  Ref<scene::Object> SR;

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
