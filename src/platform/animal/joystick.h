#pragma once

#include "platform/touch/stick.h"

namespace brindlemoor::animal {

/// The animal's on-screen joystick. It writes its fields only while it is held and when it is let go or hidden, so
/// steering buttons may write them in between. One that only such buttons work has `takesInput` off.
class Joystick : public touch::StickBase {
 public:
  bool Pressed = false;
  Vec2 axisValue;  ///< x to the right, y ahead. Counts only while `Pressed`.

 private:
  void onPush(Vec2 push, Source) override {
    Pressed = true;
    axisValue = push;
  }
  void onRelease() override {
    Pressed = false;
    axisValue = {};
  }
};

}  // namespace brindlemoor::animal
