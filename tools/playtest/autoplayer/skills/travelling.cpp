/*
 * Keeps to one goal for as long as the view lists it, and gives it up when the player has stood
 * there for `patience` seconds and it is still listed.
 */
#include "playtest/autoplayer/skill.h"
#include "playtest/autoplayer/traveller.h"

namespace brindlemoor::playtest {
namespace {

/// Rides or walks to the nearest marker. One at which nothing happens is left for the others.
class Travelling : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!view.stick || view.goals.empty()) return false;
    if (std::ranges::count(view.goals, goal) == 0) choose(view);
    const bool arrived = traveller.goTo(view, hands, goal->position());
    // Restarting the clock on each turn under way makes the patience count from the arrival.
    if (!arrived) underWayAt = time::now();
    if (time::now() - underWayAt > patience) {
      visited.push_back(goal);
      choose(view);
    }
    return true;
  }

  void choose(const View& view) {
    const auto isNew = [this](const Ref<scene::Object>& each) { return std::ranges::count(visited, each) == 0; };
    // Forgetting the visits once no goal is new guarantees that the search below finds one, given
    // that `act` has ruled out an empty list.
    if (std::ranges::none_of(view.goals, isNew)) visited.clear();
    goal = *std::ranges::find_if(view.goals, isNew);
    underWayAt = time::now();
  }

  static constexpr double patience = 6;
  Traveller traveller;
  Ref<scene::Object> goal;
  scene::Objects visited;
  double underWayAt = 0;
};

const Teach<Travelling> taught(Rank::Travelling);

}  // namespace
}  // namespace brindlemoor::playtest
