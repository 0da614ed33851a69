#include "platform/tween/player.h"

#include <limits>

#include "platform/scene/scene.h"

namespace brindlemoor::tween {
namespace {

/// Steps add up to a hair less than the round time they stand for; that must not cost a frame.
constexpr double slack = 1e-5;

/// By value, since a callback may replace itself.
void call(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

double State::length() const {
  if (duration <= 0) return delay;
  return loopCount == forever ? std::numeric_limits<double>::infinity() : delay + duration * loopCount;
}

void State::seek(double seconds) {
  if (!isActive() || seconds + slack < delay) return;
  if (!std::exchange(started, true)) {
    call(onStart);
    if (!isAlive()) return;
    if (begin && !apply) apply = begin();
  }
  if (seconds + slack < length()) {
    const double laps = std::max(seconds - delay, 0.0) / duration;
    show(int(laps), laps - std::floor(laps));
    return;
  }
  show(std::max(loopCount, 1) - 1, 1);
  finished = true;
  if (isAlive()) call(onComplete);
}

void State::show(int lap, double t) {
  if (apply) {
    const bool backwards = loopKind == Loop::Yoyo && lap % 2 == 1;
    const float share = eased(ease, float(backwards ? 1 - t : t));
    apply(loopKind == Loop::Incremental ? float(lap) + share : share);
    return;
  }
  if (std::exchange(shownLap, lap) != lap) {
    showSteps(duration);
    passedLengths.clear();
    for (const auto& step : steps) step->rewind();
  }
  showSteps(t * duration);
}

void State::showSteps(double seconds) {
  // The steps that have finished in this lap are passed over by their lengths, and those that lie ahead have not
  // begun, nor have those after them.
  for (const double length : passedLengths) seconds -= length;
  for (std::size_t i = passedLengths.size(); i < steps.size() && isAlive() && seconds + slack >= 0; ++i) {
    State& step = *steps[i];
    step.seek(seconds);
    const double length = step.length();
    if (i == passedLengths.size() && step.finished) passedLengths.push_back(length);
    seconds -= length;
  }
}

/// The starting value stays, so every repetition of a sequence takes the same way.
void State::rewind() {
  started = finished = false;
  shownLap = 0;
  passedLengths.clear();
  for (const auto& step : steps) step->rewind();
}

std::shared_ptr<State> Player::add(scene::Component& owner, scene::Object* target, float seconds) {
  auto tween = running.emplace_back(std::make_shared<State>());
  tween->owner = owner;
  tween->target = target;
  tween->hasTarget = target != nullptr;
  tween->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
  tween->madeInFrame = time::frameCount();
  return tween;
}

void Player::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Tweens) return;
  // What the callbacks start gets its first step too, so that it is never drawn before it has taken its place.
  std::size_t next = 0;
  for (int round = 0; round < 2; ++round) {
    for (const std::size_t count = running.size(); next < count; ++next) advance(*running[next]);
  }
  std::erase_if(running, [](const auto& tween) { return tween->inSequence || !tween->isActive(); });
}

void Player::advance(State& tween) {
  if (tween.inSequence || !tween.isActive()) return;
  if (tween.madeInFrame != time::frameCount()) tween.elapsed += tween.realTime ? time::realDelta() : time::delta();
  try {
    tween.seek(tween.elapsed);
  } catch (const std::exception& failure) {
    tween.killed = true;
    scene::reportFailure(tween.owner.get(), failure);
  }
}

}  // namespace brindlemoor::tween
