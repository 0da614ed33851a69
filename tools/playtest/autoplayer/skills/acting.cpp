#include "playtest/autoplayer/skill.h"

namespace brindlemoor::playtest {
namespace {

/// Pulls up at a task point and presses its button. One that is offered far from the goal belongs to something else.
class Acting : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!view.button("Action")) return false;
    const bool isAtGoal = view.goals.empty() || view.distanceTo(view.goals.front()->position()) < widestPoint;
    if (!isAtGoal && view.stick) return false;
    if (time::realNow() >= nextTap && hands.tap(view.settledButton("Action"))) nextTap = time::realNow() + pause;
    return true;
  }

  static constexpr float widestPoint = 15;
  static constexpr double pause = 0.5;
  double nextTap = 0;
};

const Teach<Acting> taught(Rank::Acting);

}  // namespace
}  // namespace brindlemoor::playtest
