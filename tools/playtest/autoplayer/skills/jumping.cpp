#include "modes/jump/jump_course.h"
#include "modes/jump/jump_mode_manager.h"
#include "playtest/autoplayer/rider.h"
#include "world/markers/indicators.h"

namespace brindlemoor::playtest {
namespace {

/// Lines up with the obstacle that the arrow points at, and jumps whatever comes in the way.
class Jumping : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!JumpModeManager::Instance || !hasReins(view)) return false;
    if (bars.empty()) bars = scene::findAll<JumpBar>();
    steerTowards(view, hands, approach(view, *JumpModeManager::Instance->HorseDirectionArrow->target));
    for (const Ref<JumpBar>& bar : bars) {
      if (bar->AddHit && !bar->hasBeenHit) jumpIfAt(view, hands, bar->object(), 3.5f, 0.6f);
    }
    return true;
  }

  Vec3 approach(const View& view, const scene::Object& obstacle) {
    constexpr float runUp = 11, berth = 8;
    const Vec3 seen = obstacle.toLocal(view.position);
    const float aside = std::abs(seen.x);
    // From beside or behind it, there is no way in but to ride back and turn.
    if (seen.z < -runUp || (aside < 2 && seen.z < 3)) {
      isGoingBack = false;
    } else if (seen.z > -aside * 0.7f) {
      isGoingBack = true;
    }
    if (isGoingBack)
      return obstacle.toWorld(
          {std::copysign(std::max(aside - 6, berth), seen.x), 0, std::max(seen.z - 10, -runUp - 3)});
    return obstacle.toWorld({0, 0, std::min(seen.z + 5, 8 - 2.5f * std::min(aside, 7.0f))});
  }

  std::vector<Ref<JumpBar>> bars;
  bool isGoingBack = false;
};

const Teach<Jumping> taught(Rank::Jumping);

}  // namespace
}  // namespace brindlemoor::playtest
