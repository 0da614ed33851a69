/*
 * Builds small controllers whose clips yield one number, which the caller's pose function turns
 * into a look. The one-shot and the pulse compute that number from a clip's progress, while the
 * toggle has two constant clips and leaves the movement to the fade between them. Switching by a
 * bool relies on the order of the clips.
 */
#include "platform/animation/props.h"

#include "platform/scene/object.h"

namespace brindlemoor::animation {
namespace {

// The value is constant, so the change seen on entering such a clip comes from its fade-in.
Clip still(std::string name, float value, float fadeIn = 0.2f) {
  return {.name = std::move(name), .value = [value](const Moment&) { return value; }, .fadeIn = fadeIn};
}

/// Switches between the first two clips.
void switchBy(Controller& controller, const std::string& parameter) {
  // The clip for "off" must be at index 0 and the one for "on" at index 1 before this is called.
  const std::string &off = controller.clips[0].name, &on = controller.clips[1].name;
  controller.parameters = {parameter};
  controller.transitions = {{off, on, parameter, true}, {on, off, parameter, false}};
}

Animator& addTo(scene::Object& prop, Controller controller, bool realTime) {
  Animator& animator = prop.add<Animator>(std::make_shared<Controller>(std::move(controller)));
  animator.realTime = realTime;
  return animator;
}

}  // namespace

Animator& addOneShot(scene::Object& prop, float seconds, PropPose pose) {
  const Clip clip{"Play", seconds, End::Hold, {}, [](const Moment& moment) { return moment.progress; }};
  Animator& animator = addTo(prop, {.clips = {clip}, .apply = std::move(pose)}, false);
  animator.setEnabled(false);
  return animator;
}

Animator& addToggle(scene::Object& prop, std::string parameter, bool startsOn, float seconds, PropPose pose) {
  Controller controller{.clips = {still("Off", 0, seconds), still("On", 1, seconds)}, .apply = std::move(pose)};
  switchBy(controller, parameter);
  Animator& animator = addTo(prop, std::move(controller), true);
  animator.setBool(parameter, startsOn);
  return animator;
}

Animator& addPulse(scene::Object& prop, const Pulse& pulse, PropPose pose) {
  // Half a cosine wave turned over: progress 0 gives 0, 0.25 gives 0.5, 0.5 gives 1, and 1 is back
  // at 0, so the loop has no jump.
  const auto swell = [](const Moment& moment) { return 0.5f - 0.5f * std::cos(2 * math::pi * moment.progress); };
  Controller controller{.clips = {{"Pulse", pulse.seconds, End::Loop, {}, swell}}, .apply = std::move(pose)};
  if (!pulse.parameter.empty()) {
    // Put in front, because switchBy takes the first clip for "off" and the pulse must then be the
    // second.
    controller.clips.insert(controller.clips.begin(), still("Rest", 0));
    switchBy(controller, pulse.parameter);
  }
  // No transition names this clip, so the parameter cannot lead out of it.
  if (!pulse.stopState.empty()) controller.clips.push_back(still(pulse.stopState, 0));
  return addTo(prop, std::move(controller), true);
}

}  // namespace brindlemoor::animation
