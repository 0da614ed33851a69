#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace brindlemoor {

class State : public std::enable_shared_from_this<State> {
 public:
  virtual ~State() = default;

  virtual void OnEnter() = 0;
  /// The state to be in next: `shared_from_this()` to stay, null to stop the machine.
  virtual std::shared_ptr<State> OnUpdate() = 0;
  virtual void OnExit() = 0;
};

/// Runs one state at a time, a step each frame.
class FiniteStateMachine : public scene::Component {
 public:
  void InitializeStateMachine(std::shared_ptr<State> initialState, bool exitCurrentState);
  /// Null stops the machine.
  void ChangeState(std::shared_ptr<State> nextState);
  /// The current state stays current and gets no exit.
  void StopStateMachine() { isRunning = false; }

  std::shared_ptr<State> currentState;
  bool isRunning = false;

 private:
  void onFrame() override;
};

}  // namespace brindlemoor
