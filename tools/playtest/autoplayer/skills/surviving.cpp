#include "art/valley/valley.h"
#include "flow/level/game_manager.h"
#include "platform/minimap/minimap.h"
#include "playtest/autoplayer/skill.h"
#include "playtest/autoplayer/traveller.h"
#include "world/tasks/eating.h"

namespace brindlemoor::playtest {
namespace {

/// The share of its health that the player has left, or 1 where there is no bar.
float healthLeft() {
  const Ref<GameManager>& driver = GameManager::Instance;
  if (!driver || !driver->HealthBar->activeInHierarchy()) return 1;
  return driver->HealthBar->find("Fill")->get<ui::Image>()->fillAmount();
}

/// Whether this is a level with meters and no end, where the player is steered now.
bool isOutInTheWild(const View& view) {
  const Ref<GameManager>& driver = GameManager::Instance;
  return view.stick && driver && driver->FoodBar->activeInHierarchy();
}

/// Where the enemies on the minimap are.
std::vector<Vec3> enemiesInSight() {
  std::vector<Vec3> enemies;
  for (const minimap::Minimap::Blip& blip : minimap::Minimap::Instance->blips()) {
    if (blip.marker->object().hasTag(tags::enemy)) enemies.push_back(blip.marker->object().position());
  }
  return enemies;
}

/// Below this share of its health a careful player picks no fight, and keeps out of the way of the enemies.
constexpr float goodHealth = 0.6f;

/// A hurt animal in a level that never ends rides away from any enemy that comes near, before it can bite, toward
/// whichever place of the valley is clear of them.
class Retreating : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!isOutInTheWild(view) || healthLeft() > goodHealth) return false;
    std::vector<Vec3> near = enemiesInSight();
    std::erase_if(near, [&view](Vec3 enemy) { return view.distanceTo(enemy) > dangerMetres; });
    if (near.empty()) return false;
    // Hemmed in by those that bite, a careful player kicks its way out rather than pushing against them.
    if (glm::distance(view.position, lastPlace) > hemmedMetres) {
      lastPlace = view.position;
      lastMoveAt = time::now();
    }
    if (time::now() - lastMoveAt > hemmedSeconds) return false;
    if (time::now() >= nextChoice) {
      nextChoice = time::now() + 1;
      refuge = safestPlace(view, near);
    }
    traveller.goTo(view, hands, refuge, 3);
    return true;
  }

  /// The place that keeps furthest from the enemies, not too far off, and not past them.
  static Vec3 safestPlace(const View& view, const std::vector<Vec3>& enemies) {
    Vec3 best = view.position;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const art::Place& place : art::valley().places()) {
      const Vec3 way = math::flat(place.position - view.position);
      const float length = glm::length(way);
      if (length < 10) continue;
      float clearance = std::numeric_limits<float>::infinity();
      bool pastAnEnemy = false;
      for (Vec3 enemy : enemies) {
        clearance = std::min(clearance, glm::length(math::flat(place.position - enemy)));
        const Vec3 toEnemy = math::flat(enemy - view.position);
        pastAnEnemy |= glm::dot(way, toEnemy) > 0.3f * length * glm::length(toEnemy);
      }
      const float score = clearance - 0.4f * length;
      if (!pastAnEnemy && score > bestScore) std::tie(best, bestScore) = std::tuple(place.position, score);
    }
    return best;
  }

  /// A little beyond the distance at which an enemy gives chase.
  static constexpr float dangerMetres = 22;
  /// Getting no further than this in that time while it rides away.
  static constexpr float hemmedMetres = 0.5f;
  static constexpr double hemmedSeconds = 1.5;
  Traveller traveller;
  Vec3 refuge, lastPlace;
  double nextChoice = 0, lastMoveAt = 0;
};

/// Lives in a level that has meters and no end: goes to the grass or the water that is marked, and between meals
/// hunts the enemies on the minimap, or tours the valley, for as long as its health is good; once hurt, it waits at
/// home, where it started. A race comes first.
class Surviving : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!isOutInTheWild(view)) return false;
    if (!home) home = view.position;

    const auto meal =
        std::ranges::find_if(view.goals, [](const auto& goal) { return bool(goal->template get<EatObject>()); });
    const auto flag = std::ranges::find_if(view.goals, [](const auto& goal) { return goal->name() == "RaceFlag"; });
    if (flag != view.goals.end()) {
      traveller.goTo(view, hands, (*flag)->position());
    } else if (meal != view.goals.end()) {
      if (view.button("Action") && view.distanceTo((*meal)->position()) < 4) return false;
      traveller.goTo(view, hands, (*meal)->position());
    } else if (healthLeft() > goodHealth) {
      roam(view, hands);
    } else {
      quarry = {};
      traveller.goTo(view, hands, *home, 3);
    }
    return true;
  }

  void roam(const View& view, Hands& hands) {
    if (time::now() >= nextLook) {
      nextLook = time::now() + 1;
      const std::vector<minimap::Minimap::Blip> blips = minimap::Minimap::Instance->blips();
      const auto enemy =
          std::ranges::find_if(blips, [](const auto& blip) { return blip.marker->object().hasTag(tags::enemy); });
      if (!quarry && enemy != blips.end()) quarry = enemy->marker->object();
    }
    if (quarry) {
      traveller.goTo(view, hands, quarry->position(), 3);
    } else if (time::now() >= outingEnds || traveller.goTo(view, hands, sight, 3)) {
      outingEnds = time::now() + outingSeconds;
      sight = choices.pick(art::valley().places()).position;
    }
  }

  static constexpr double outingSeconds = 45;
  Traveller traveller;
  math::Random choices{7};
  Ref<scene::Object> quarry;
  Vec3 sight;
  std::optional<Vec3> home;
  double nextLook = 0, outingEnds = 0;
};

const Teach<Retreating> retreats(Rank::Retreating);
const Teach<Surviving> survives(Rank::Surviving);

}  // namespace
}  // namespace brindlemoor::playtest
