/*
 * Keeps a stack of playing clips, the current one last, and turns it into a prop's value or a
 * skeleton's pose. A tick measures the stride, follows due transitions, moves the clips' times on,
 * drops those that are fully covered and starts whatever comes after a finished clip. The pose
 * waits until `posture` is called, which blends the stack from oldest to newest and bends the
 * limbs to their pins. `posed` and `skinned` guard the cached results, so whatever changes the
 * pose must clear `posed`.
 */
#include "platform/animation/animator.h"

#include <utility>

#include "platform/animation/animators.h"
#include "platform/scene/scene.h"

namespace brindlemoor::animation {
namespace {

/// An action that begins while the model is still coming to a halt must not give way to that movement.
constexpr float secondsToHalt = 0.7f;
constexpr std::size_t mostBlended = 4;

float fraction(float value) { return value - std::floor(value); }

}  // namespace

// A controller without clips throws here. The entries point at clips inside the shared controller,
// so `controller` must outlive them and stay declared before the members built from it.
Animator::Animator(SharedController shared)
    : controller(std::move(shared)),
      playing{{&controller->clips.at(0)}},
      bools(controller->parameters.size()),
      pose(controller->skeleton),
      scratch(controller->skeleton) {}

void Animator::onCreate() { clock = scene::service<Animators>().nextClock(); }

void Animator::onEnable() {
  scene::service<Animators>().add(*this);
  meter.forget();
  moving = {};
}

const Clip* Animator::findClip(std::string_view name) const {
  const auto found = std::ranges::find(controller->clips, name, &Clip::name);
  return found == controller->clips.end() ? nullptr : &*found;
}

const Clip* Animator::clipOrWarn(std::string_view name) const {
  const Clip* clip = findClip(name);
  if (!clip) log::warning("The animator of '{}' has no state \"{}\".", object().name(), name);
  return clip;
}

int Animator::parameterOrWarn(std::string_view name) const {
  const auto found = std::ranges::find(controller->parameters, name);
  if (found != controller->parameters.end()) return int(found - controller->parameters.begin());
  log::warning("The animator of '{}' has no parameter \"{}\".", object().name(), name);
  return -1;
}

bool Animator::hasState(std::string_view state) const { return findClip(state) != nullptr; }

bool Animator::hasParameter(std::string_view parameter) const {
  return std::ranges::find(controller->parameters, parameter) != controller->parameters.end();
}

void Animator::play(std::string_view state) {
  if (const Clip* clip = clipOrWarn(state)) start(*clip, clip->fadeIn);
}

void Animator::crossFade(std::string_view state, float seconds) {
  if (const Clip* clip = clipOrWarn(state)) start(*clip, seconds);
}

void Animator::setBool(std::string_view parameter, bool value) {
  const int index = parameterOrWarn(parameter);
  if (index < 0 || bools[index] == value) return;
  bools[index] = value;
  transitionsDue = true;
}

bool Animator::getBool(std::string_view parameter) const {
  const int index = parameterOrWarn(parameter);
  return index >= 0 && bools[index];
}

void Animator::start(const Clip& clip, float fadeSeconds) {
  // A clip that holds or returns is stacked again and fades in over its own earlier run.
  if (&clip == playing.back().clip && clip.end == End::Loop) return;
  // There is nothing to fade from before the first frame: a foal that starts the level lying must not sink down.
  if (!ticked || fadeSeconds <= 0) playing.clear();
  // The entry that moves to the bottom is drawn in full, whatever its weight.
  if (playing.size() == mostBlended) playing.erase(playing.begin());
  playing.push_back({&clip, 0, playing.empty() ? 0 : fadeSeconds});
  transitionsDue = true;
  posed = false;
}

void Animator::tick() {
  const float seconds = realTime ? time::realDelta() : time::delta();
  if (controller->cadence) stride(seconds);
  followTransitions();
  // Set after the transitions, so that bools set before the first tick choose the opening state
  // without a fade.
  ticked = true;
  clock += seconds * speed;
  // Fades count plain seconds: at speed 0 the clips stand still, but a fade still completes.
  for (Playing& entry : playing) {
    entry.time += seconds * speed * entry.rate;
    entry.faded += seconds;
  }
  while (playing.size() > 1 && playing[1].weight() >= 1) playing.erase(playing.begin());

  const Playing& current = playing.back();
  const Clip& clip = *current.clip;
  const bool over = clip.end == End::Return && current.time >= clip.seconds;
  const bool movedOff = clip.givesWayAbove > 0 && moving.speed > clip.givesWayAbove && current.faded > secondsToHalt;
  if (over || movedOff) {
    const Clip* next = clip.next.empty() ? nullptr : clipOrWarn(clip.next);
    // `start` may erase or move the entries, so `current` is not valid after it; `clip` is, since
    // it lies in the controller.
    start(next ? *next : controller->clips.front(), clip.fadeIn);
  }
  if (seconds > 0) posed = false;
  if (controller->apply) applyToProp();
}

void Animator::stride(float seconds) {
  // The length of the matrix's third column is the model's scale along z.
  meter.measure(moving, object().pose(), glm::length(Vec3(object().matrix()[2])), seconds);
  moving.cadence = controller->cadence(moving);
  const float before = moving.phase, advance = moving.cadence * seconds;
  moving.phase = fraction(before + advance);
  if (advance <= 0 || !controller->landings || footfall.empty()) return;
  // `getBool` alone would warn about a controller that lacks this parameter.
  if (hasParameter(airborne) && getBool(airborne)) return;

  const Vec4 landings = controller->landings(moving);
  for (int foot = 0; foot < 4; ++foot) {
    // The window begins at `before` and wraps past 1. From 0.95 with an advance of 0.1, a landing
    // at 0.02 is 0.07 ahead and counts; one at 0.1 is 0.15 ahead and waits.
    if (landings[foot] >= 0 && fraction(landings[foot] - before) < advance) footfall(foot);
  }
}

void Animator::followTransitions() {
  // `start` sets the flag again, so a chain of transitions moves on by one state per tick.
  if (!std::exchange(transitionsDue, false)) return;
  for (const Transition& transition : controller->transitions) {
    // Without the exception for its own target, a transition from every state would restart a clip
    // that does not loop in each tick while its bool held.
    const bool applies = transition.from.empty() ? transition.to != currentState() : transition.from == currentState();
    if (applies && getBool(transition.parameter) == transition.value) return play(transition.to);
  }
}

Moment Animator::momentOf(const Playing& entry) const {
  const Clip& clip = *entry.clip;
  const bool loops = clip.end == End::Loop && clip.seconds > 0;
  // After 2.5 seconds, a loop of 1 second is at 0.5. A loop of no length must not reach the
  // division.
  const float progress = loops ? fraction(entry.time / clip.seconds) : math::progress(entry.time, clip.seconds);
  return {entry.time, progress, clock, moving, &object()};
}

void Animator::applyToProp() const {
  float value = 0;
  for (const Playing& entry : playing) {
    const float own = entry.clip->value ? entry.clip->value(momentOf(entry)) : 0;
    // Each entry covers the blend of all below it: values 0, 1 and 3 with both upper weights at
    // 0.5 give 0.5, then 1.75.
    value = &entry == &playing.front() ? own : math::lerp(value, own, entry.weight());
  }
  controller->apply(object(), value);
}

const Posture& Animator::posture() {
  if (std::exchange(posed, true)) return pose;
  skinned = false;
  for (const Playing& entry : playing) {
    Posture& target = &entry == &playing.front() ? pose : scratch;
    target.reset();
    if (entry.clip->pose) entry.clip->pose(momentOf(entry), target);
    if (&target == &scratch) pose.blend(scratch, entry.weight());
  }
  // Pins come after the blend, so that a cross-fade does not pull a hand off its goal. The order
  // of the skeleton's limbs must match the numbers of `Limb`.
  for (std::size_t limb = 0; limb < skeleton().limbs.size(); ++limb) solve(skeleton().limbs[limb], pins.at(limb));
  return pose;
}

void Animator::solve(const Chain& chain, const Pin& pin) {
  if (pin.goal.positionWeight <= 0 && pin.goal.rotationWeight <= 0 && pin.hintWeight <= 0) return;
  const Pose upper = pose.inModel(chain.upper), end = pose.inModel(chain.end);
  const Vec3 bend =
      math::lerp(upper.rotation * chain.bend, math::normalized(pin.hint - upper.position), pin.hintWeight);
  pose.reach(chain, math::lerp(end.position, pin.goal.position, pin.goal.positionWeight), bend);
  pose.setModelRotation(chain.end,
                        math::slerp(pose.inModel(chain.end).rotation, pin.goal.rotation, pin.goal.rotationWeight));
}

void Animator::setIkGoal(Limb limb, const IkGoal& goal) {
  pins[int(limb)].goal = {object().toLocal(goal.position), glm::conjugate(object().rotation()) * goal.rotation,
                          goal.positionWeight, goal.rotationWeight};
  posed = false;
}

void Animator::setIkHint(Limb limb, Vec3 position, float weight) {
  pins[int(limb)].hint = object().toLocal(position);
  pins[int(limb)].hintWeight = weight;
  posed = false;
}

Pose Animator::bonePose(std::string_view bone) {
  const std::optional<int> index = skeleton().find(bone);
  if (!index) throw std::invalid_argument(fmt::format("'{}' has no bone \"{}\"", object().name(), bone));
  const Pose local = posture().inModel(*index);
  return {object().toWorld(local.position), object().rotation() * local.rotation};
}

const std::vector<Mat4>& Animator::skinMatrices() {
  drawnInFrame = time::frameCount();
  // This comes before the test of `skinned`, which a new pose clears.
  const Posture& current = posture();
  if (!std::exchange(skinned, true)) current.skinMatrices(matrices);
  return matrices;
}

// Asked for in frame 10, it counts as drawn in frames 10 and 11, but not in 12.
bool Animator::isDrawn() const { return drawnInFrame && *drawnInFrame + 1 >= time::frameCount(); }

}  // namespace brindlemoor::animation
