/*
 * Runs a state machine in which the current state's OnUpdate names its successor on each running
 * frame, and ChangeState exits the old state before entering the new one.
 */
#include "world/utility/finite_state_machine.h"

namespace brindlemoor {

void FiniteStateMachine::InitializeStateMachine(std::shared_ptr<State> initialState, bool exitCurrentState) {
  if (!exitCurrentState) currentState.reset();
  ChangeState(initialState);
  // ChangeState doesn't set the flag when it enters a state, so it is raised here.
  isRunning = initialState != nullptr;
}

void FiniteStateMachine::ChangeState(std::shared_ptr<State> nextState) {
  if (!nextState) return StopStateMachine();
  if (currentState) currentState->OnExit();
  currentState = nextState;
  nextState->OnEnter();
}

void FiniteStateMachine::onFrame() {
  if (!isRunning) return;
  // Held here, since the state may replace itself while it runs.
  const std::shared_ptr<State> running = currentState;
  if (std::shared_ptr<State> next = running->OnUpdate(); next != running) ChangeState(std::move(next));
}

}  // namespace brindlemoor
