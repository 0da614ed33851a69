#pragma once

#include "platform/scene/service.h"
#include "platform/ui/scroll_view.h"

namespace brindlemoor::ui {

/// Hands fingers, stand-in keys and the wheel to the controls.
class PointerRouter : public scene::Service {
 public:
  void add(Control& control);
  /// Lifts every finger off it.
  void remove(Control& control);

  void onPhase(scene::Phase phase) override;

 private:
  /// One finger, or one key, on one control.
  struct Hold {
    Ref<Control> control;
    Touch touch;
  };

  void releaseHidden();
  void fingerDown(const input::Pointer& pointer);
  void fingerMoved(const input::Pointer& pointer);
  void fingerUp(const input::Pointer& pointer);
  void followKeys();
  void turnWheel();

  void press(Control& control, const Touch& touch);
  void release(const Hold& hold, bool clicked);
  /// A copy, since whatever a control does may change the holds.
  std::vector<Hold> holdsOf(int finger) const;
  std::vector<Hold>::iterator findHold(const Control* control, int finger);

  std::vector<Ref<Control>> controls;
  std::vector<Hold> holds;
};

}  // namespace brindlemoor::ui
