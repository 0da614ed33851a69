#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace brindlemoor::ui {
class PointerArea;
struct Touch;
}  // namespace brindlemoor::ui

namespace brindlemoor::touch {

/// A thumb stick that fills its object's rectangle. W A S D and the arrows push it too, while a finger could reach it.
class StickBase : public scene::Component {
 public:
  Ref<scene::Object> knob;  ///< A child that follows the push. Optional.
  float travel = 0.6f;      ///< How far from the middle the push is full, as a share of half the width.
  /// When false it takes neither fingers nor keys, and only holds what other controls write to it.
  bool takesInput = true;

 protected:
  enum class Source { Finger, Keys };

  void onCreate() override;
  void onDisable() override { release(); }

 private:
  /// Called in every frame while it is held; the push is at most 1 long.
  virtual void onPush(Vec2 push, Source source) = 0;
  virtual void onRelease() = 0;

  void onFrame() override;
  void follow(const ui::Touch& touch);
  void hold(Vec2 push, Source source);
  void showPush(Vec2 push);
  void release();

  Ref<ui::PointerArea> area;
  std::optional<int> finger;
  Vec2 fingerPush;
  bool held = false;
};

}  // namespace brindlemoor::touch
