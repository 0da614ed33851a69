#pragma once

#include <vector>

#include "platform/scene/service.h"
#include "platform/tween/tween.h"

namespace brindlemoor::tween {

/// Puts a value at a share of its way: 0 is the start and 1 the end, and it may lie beyond either.
using Apply = std::function<void(float share)>;

/// One tween or sequence, behind its handles.
struct State {
  bool isAlive() const { return !killed && owner && (!hasTarget || target); }
  bool isActive() const { return isAlive() && !finished; }
  /// With its delay and all its repetitions.
  double length() const;
  /// Brings it to `seconds` after its making.
  void seek(double seconds);

  Ref<scene::Component> owner;
  Ref<scene::Object> target;
  bool hasTarget = false;
  bool bound = false;

  double duration = 0;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loopCount = 1;
  Loop loopKind = Loop::Restart;
  bool realTime = false;

  std::function<Apply()> begin;  ///< Reads the starting value. Empty for a sequence and a delayed call.
  std::vector<std::shared_ptr<State>> steps;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  std::uint64_t madeInFrame = 0;
  double elapsed = 0;
  bool inSequence = false;
  bool killed = false;

 private:
  void show(int lap, double t);
  void showSteps(double seconds);
  void rewind();

  Apply apply;
  /// Of the steps at the front that have finished in the lap shown.
  std::vector<double> passedLengths;
  int shownLap = 0;
  bool started = false;
  bool finished = false;
};

/// Runs every tween of the application, in order of making.
class Player : public scene::Service {
 public:
  std::shared_ptr<State> add(scene::Component& owner, scene::Object* target, float seconds);
  void onPhase(scene::Phase phase) override;

  std::vector<std::shared_ptr<State>> running;

 private:
  static void advance(State& tween);
};

}  // namespace brindlemoor::tween
