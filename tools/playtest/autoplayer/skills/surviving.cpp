#include "art/valley/valley.h"
#include "flow/level/game_manager.h"
#include "platform/minimap/minimap.h"
#include "playtest/autoplayer/skill.h"
#include "playtest/autoplayer/traveller.h"
#include "world/tasks/eating.h"

namespace brindlemoor::playtest {
namespace {

/// Lives in a level that has meters and no end: goes to the grass or the water that is marked, and between meals
/// hunts the enemies on the minimap, or tours the valley, for as long as its health is good. A race comes first.
class Surviving : public Skill {
  bool act(const View& view, Hands& hands) override {
    const Ref<GameManager>& driver = GameManager::Instance;
    if (!view.stick || !driver || !driver->FoodBar->activeInHierarchy()) return false;

    const auto meal =
        std::ranges::find_if(view.goals, [](const auto& goal) { return bool(goal->template get<EatObject>()); });
    const auto flag = std::ranges::find_if(view.goals, [](const auto& goal) { return goal->name() == "RaceFlag"; });
    if (flag != view.goals.end()) {
      traveller.goTo(view, hands, (*flag)->position());
    } else if (meal != view.goals.end()) {
      if (view.button("Action") && view.distanceTo((*meal)->position()) < 4) return false;
      traveller.goTo(view, hands, (*meal)->position());
    } else if (driver->HealthBar->find("Fill")->get<ui::Image>()->fillAmount() > goodHealth) {
      roam(view, hands);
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

  static constexpr float goodHealth = 0.6f;
  static constexpr double outingSeconds = 45;
  Traveller traveller;
  math::Random choices{7};
  Ref<scene::Object> quarry;
  Vec3 sight;
  double nextLook = 0, outingEnds = 0;
};

const Teach<Surviving> taught(Rank::Surviving);

}  // namespace
}  // namespace brindlemoor::playtest
