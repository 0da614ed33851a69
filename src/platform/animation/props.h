#pragma once

#include "platform/animation/animator.h"

// Animators for things without a skeleton. Each adds one to the object and calls `pose` in every frame it is enabled.
namespace brindlemoor::animation {

/// Puts a prop or an element of the interface in the state that `amount` (0..1) stands for.
using PropPose = std::function<void(scene::Object& prop, float amount)>;

/// Goes evenly from 0 to 1 and stays there: a gate opening, an apple falling. It is added disabled; enabling starts it.
Animator& addOneShot(scene::Object& prop, float seconds, PropPose pose);

/// Eases to 1 while a bool is set and to 0 while it is not: the minimap on "mapshow". Runs on real time.
Animator& addToggle(scene::Object& prop, std::string parameter, bool startsOn, float seconds, PropPose pose);

struct Pulse {
  float seconds = 1;      ///< From 0 up to 1 and back.
  std::string parameter;  ///< If named, it pulses only while this bool is set.
  std::string stopState;  ///< If named, playing this state brings it to rest for good.
};
/// Swells and ebbs for ever: a button that asks to be pressed. Runs on real time.
Animator& addPulse(scene::Object& prop, const Pulse& pulse, PropPose pose);

}  // namespace brindlemoor::animation
