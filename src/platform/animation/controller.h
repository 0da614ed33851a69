#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/motion.h"
#include "platform/animation/skeleton.h"

namespace brindlemoor::scene {
class Object;
}

namespace brindlemoor::animation {

/// What a clip knows when it is asked for a pose.
struct Moment {
  float time = 0;      ///< Seconds since the clip began; it goes on past the end of a loop.
  float progress = 0;  ///< Through the clip, or through this round of a loop, in 0..1.
  float clock = 0;     ///< Runs on across clips and differs from model to model, for breathing and looking about.
  Motion motion;
  const scene::Object* object = nullptr;
};

/// What follows the end of a clip.
enum class End { Loop, Hold, Return };

/// A named movement, and a state of an animator.
struct Clip {
  std::string name;
  float seconds = 1;
  End end = End::Loop;
  /// Poses a skeleton that is at rest. Called only for models that someone looks at.
  std::function<void(const Moment&, Posture&)> pose;
  /// For a prop: the number that `Controller::apply` is given. Cross-fades blend it.
  std::function<float(const Moment&)> value;
  float fadeIn = 0.2f;      ///< Seconds; a clip that returns fades out in the same time.
  float givesWayAbove = 0;  ///< If set, the clip returns early once the model moves faster than this.
  std::string next;         ///< Where it returns to; the default state if empty.
};

/// Leaves a state as soon as a bool has a value.
struct Transition {
  std::string from;  ///< Empty for every other state.
  std::string to;
  std::string parameter;
  bool value = true;
};

/// The states of one kind of model, shared by all its animators.
struct Controller {
  Skeleton skeleton;        ///< Empty for a prop.
  std::vector<Clip> clips;  ///< The first is the default state.
  std::vector<std::string> parameters;
  std::vector<Transition> transitions;  ///< The first that applies is taken.

  /// Strides a second for a motion, 0 when standing. Without it the animator measures no motion.
  std::function<float(const Motion&)> cadence;
  /// The phase of the stride at which each of up to four feet lands; negative for a foot that the model lacks.
  std::function<Vec4(const Motion&)> landings;

  /// For a prop: poses the object from the value of its clips.
  std::function<void(scene::Object&, float value)> apply;
};

using SharedController = std::shared_ptr<const Controller>;

}  // namespace brindlemoor::animation
