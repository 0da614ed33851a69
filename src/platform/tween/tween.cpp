/*
 * Builds the tweens that `Player` steps and gives out weak handles to them. A maker registers a
 * `State` and usually leaves it a `begin` function, which runs once when the delay is over, reads
 * the starting value and returns the function that applies later shares. The chained setters
 * change that same state, so they work as long as the player or a sequence still owns it. Ending a
 * tween from here only marks it; the player drops it when it next clears its list.
 */
#include "platform/tween/tween.h"

#include "platform/scene/scene.h"
#include "platform/tween/player.h"

namespace brindlemoor::tween {
namespace {

using scene::Component;
using scene::Object;

Player& player() { return scene::service<Player>(); }

Tween start(Component& owner, Object* target, float seconds, std::function<Apply()> begin) {
  const auto tween = player().add(owner, target, seconds);
  tween->begin = std::move(begin);
  return Tween(tween);
}

/// Not clamped, and exact at the end.
template <class T>
T along(T from, T to, float share) {
  // Rounding in the sum could miss `to` by a hair, so a share of 1 returns it directly.
  return share == 1 ? to : from + (to - from) * share;
}

Tween turnTo(Component& owner, Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
             float seconds, Turn turn) {
  return start(owner, &target, seconds, [=]() -> Apply {
    Vec3 from = get(), end = to;
    for (int axis = 0; axis < 3; ++axis) {
      // An angle of 0 may read back as a hair under 360, which must not add or cost a whole turn.
      if (from[axis] > 359.99f) from[axis] -= 360;
      // From 350 to 10 the end becomes 370, so the angle climbs 20 degrees instead of falling 340.
      // With `WholeAngle` the end stays as given, and 0 to 720 makes two turns.
      if (turn == Turn::Shortest) end[axis] = from[axis] + math::deltaAngle(from[axis], to[axis]);
    }
    return [=](float share) { set(along(from, end, share)); };
  });
}

}  // namespace

Tween Tween::ease(Ease ease) const {
  if (const auto tween = state.lock()) tween->ease = ease;
  return *this;
}

Tween Tween::delay(float seconds) const {
  if (const auto tween = state.lock()) tween->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::loops(int count, Loop kind) const {
  if (const auto tween = state.lock()) {
    // Any negative count means `forever`, and 0 still plays once.
    tween->loopCount = count < 0 ? forever : std::max(count, 1);
    tween->loopKind = kind;
  }
  return *this;
}

Tween Tween::realTime() const {
  if (const auto tween = state.lock()) tween->realTime = true;
  return *this;
}

Tween Tween::boundTo(Object& object) const {
  if (const auto tween = state.lock()) {
    // A tween made without a target, such as one from `value`, gets one here and from then on also
    // dies with that object.
    tween->target = object;
    tween->hasTarget = tween->bound = true;
  }
  return *this;
}

Tween Tween::onStart(std::function<void()> call) const {
  if (const auto tween = state.lock()) tween->onStart = std::move(call);
  return *this;
}

Tween Tween::onComplete(std::function<void()> call) const {
  if (const auto tween = state.lock()) tween->onComplete = std::move(call);
  return *this;
}

bool Tween::isActive() const {
  const auto tween = state.lock();
  return tween && tween->isActive();
}

void Tween::kill() const {
  if (const auto tween = state.lock()) tween->killed = true;
}

Sequence Sequence::append(const Tween& next) const {
  const auto whole = state.lock();
  const auto step = next.state.lock();
  if (!whole || !step) return *this;
  // The player skips and drops a tween marked like this, so the sequence's list keeps it alive and
  // the sequence's clock drives it.
  step->inSequence = true;
  // An endless step would give the sequence an infinite duration and never let the next one begin.
  if (step->loopCount == forever) step->loopCount = 1;
  // The length is taken now, so set the step's delay and loops before appending it. A delay of 0.5
  // and two loops of 1 second add 2.5.
  whole->duration += step->length();
  whole->steps.push_back(step);
  return *this;
}

Tween value(Component& owner, float from, float to, float seconds, std::function<void(float)> set) {
  const Apply apply = [=](float share) { set(along(from, to, share)); };
  // Both ends are known already, so `begin` has nothing to read and hands back the finished
  // function.
  return start(owner, nullptr, seconds, [apply] { return apply; }).ease(Ease::Linear);
}

template <class T>
Tween property(Component& owner, Object& target, std::function<T()> get, std::function<void(T)> set, T to,
               float seconds) {
  // `from = get()` is evaluated when `begin` runs, not when the tween is made, so changes during
  // the delay count.
  return start(owner, &target, seconds,
               [=]() -> Apply { return [set, to, from = get()](float share) { set(along(from, to, share)); }; });
}
// The template's body is in this file alone, so other files can link only against these three
// types.
template Tween property(Component&, Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween property(Component&, Object&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween property(Component&, Object&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);

Tween move(Component& owner, Object& target, Vec3 to, float seconds) {
  return property<Vec3>(
      owner, target, [&target] { return target.position(); }, [&target](Vec3 at) { target.setPosition(at); }, to,
      seconds);
}

Tween moveY(Component& owner, Object& target, float to, float seconds) {
  // Reads x and z again at each step, so something else may move the object sideways meanwhile.
  const auto setHeight = [&target](float y) { target.setPosition({target.position().x, y, target.position().z}); };
  return property<float>(
      owner, target, [&target] { return target.position().y; }, setHeight, to, seconds);
}

Tween moveLocal(Component& owner, Object& target, Vec3 to, float seconds) {
  return property<Vec3>(
      owner, target, [&target] { return target.localPosition(); }, [&target](Vec3 at) { target.setLocalPosition(at); },
      to, seconds);
}

Tween rotate(Component& owner, Object& target, Quat to, float seconds) {
  return start(owner, &target, seconds, [&target, to]() -> Apply {
    return [&target, to, from = target.rotation()](float share) { target.setRotation(math::slerp(from, to, share)); };
  });
}

Tween rotate(Component& owner, Object& target, Vec3 to, float seconds, Turn turn) {
  return turnTo(
      owner, target, [&target] { return target.euler(); },
      [&target](Vec3 angles) { target.setRotation(math::euler(angles)); }, to, seconds, turn);
}

Tween rotateLocal(Component& owner, Object& target, Vec3 to, float seconds, Turn turn) {
  return turnTo(
      owner, target, [&target] { return target.localEuler(); },
      [&target](Vec3 angles) { target.setLocalEuler(angles); }, to, seconds, turn);
}

Tween scale(Component& owner, Object& target, Vec3 to, float seconds) {
  return property<Vec3>(
      owner, target, [&target] { return target.localScale(); }, [&target](Vec3 size) { target.setLocalScale(size); },
      to, seconds);
}

Tween punchScale(Component& owner, Object& target, Vec3 punch, float seconds, int vibrations, float elasticity) {
  const auto swing = [vibrations, elasticity](float share) {
    // The factor `1 - share` fades the swing and brings it to rest at the end. With two vibrations
    // the peak at 0.25 is 0.75 and the dip at 0.75 is -0.25, which an elasticity of 0.5 halves to
    // -0.125.
    const float wave = std::sin(share * math::pi * float(std::max(vibrations, 1))) * (1 - share);
    return wave < 0 ? wave * math::clamp01(elasticity) : wave;
  };
  const auto begin = [&target, punch, swing]() -> Apply {
    return [=, &target, rest = target.localScale()](float share) { target.setLocalScale(rest + punch * swing(share)); };
  };
  // The wave has its own timing, which the default out-quad would bend.
  return start(owner, &target, seconds, begin).ease(Ease::Linear);
}

// Starts with a duration of 0, which `append` extends. Left empty, it completes at its first step
// after any delay.
Sequence sequence(Component& owner) { return Sequence(player().add(owner, nullptr, 0)); }

Tween delayedCall(Component& owner, float realSeconds, std::function<void()> call) {
  // Without a `begin` there is nothing to apply; the duration merely passes and `onComplete` makes
  // the call.
  return start(owner, nullptr, realSeconds, {}).realTime().onComplete(std::move(call));
}

void cancel(const Object& object) {
  // Only flags are set, so the list keeps its size even when a callback calls this in the middle
  // of the player's pass.
  for (const auto& tween : player().running) tween->killed |= tween->bound && tween->target == &object;
}

bool isTweening(const Object& object) {
  return std::ranges::any_of(player().running, [&](const auto& tween) {
    return tween->bound && tween->target == &object && tween->isActive();
  });
}

void killAll(const Object& object) {
  // Unlike `cancel` this ignores `bound`, so it also reaches tweens that have the object merely as
  // their target.
  for (const auto& tween : player().running) tween->killed |= tween->target == &object;
}

}  // namespace brindlemoor::tween
