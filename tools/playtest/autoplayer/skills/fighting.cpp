#include "flow/names.h"
#include "modes/fight/cage_health.h"
#include "platform/physics/queries.h"
#include "playtest/autoplayer/skill.h"
#include "playtest/autoplayer/traveller.h"

namespace brindlemoor::playtest {
namespace {

/// Turns to the enemy that is upon it, or to a marked cage, and kicks as fast as a thumb taps. It takes the attack
/// lessons, and otherwise never uses a special attack.
class Fighting : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!view.stick) return takeLesson(view, hands);
    const View::Button* attack = view.button("Attack");
    const std::optional<Vec3> foe = attack ? nearestFoe(view) : std::nullopt;
    if (!foe) return false;

    const float yaw = math::yawOf(*foe - view.position);
    const float aside = std::abs(math::deltaAngle(view.yaw, yaw));
    if (aside > 30) steer(view, hands, yaw, 0.3f);
    // The sweep of a kick reaches one at its side too.
    if (aside < 110 && time::realNow() >= nextTap && hands.tap(attack)) nextTap = time::realNow() + tapSeconds;
    return true;
  }

  static bool takeLesson(const View& view, Hands& hands) {
    if (time::scale() > 0) return false;
    return hands.tap(view.settledButton("Attack")) || hands.tap(view.settledButton("Thunder"));
  }

  static std::optional<Vec3> nearestFoe(const View& view) {
    std::optional<Vec3> nearest;
    const bool isAtGoal = !view.goals.empty() && view.distanceTo(view.goals.front()->position()) < 2;
    for (const Ref<scene::Object>& near : physics::overlapSphere(view.position + math::up, kickReach)) {
      const auto cage = near->get<cagehealth>();
      if (!near->hasTag(tags::enemy) && !(isAtGoal && cage && cage->Healthbar->isLive())) continue;
      if (nearest && view.distanceTo(*nearest) <= view.distanceTo(near->position())) continue;
      nearest = near->position();
    }
    return nearest;
  }

  static constexpr float kickReach = 3.1f;
  static constexpr double tapSeconds = 0.28;
  double nextTap = 0;
};

const Teach<Fighting> taught(Rank::Fighting);

}  // namespace
}  // namespace brindlemoor::playtest
