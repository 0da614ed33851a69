// The grass and the water of Free mode.

#include "art/effects.h"
#include "platform/minimap/minimap.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/fights.h"
#include "world/markers/icon_show.h"
#include "world/tasks/eating.h"

namespace brindlemoor::scenes {
namespace {

/// Marks the nearest of its points while their meter has room for a whole helping.
class Signpost : public scene::Component {
 public:
  Ref<ui::Image> meter;
  std::vector<Ref<EatObject>> points;

 private:
  void onFrame() override {
    // The player is looked up afresh each frame, and a frame without one leaves the marks as they
    // were.
    const Ref<scene::Object>& player = GameManager::Instance->Player;
    if (!player) return;
    const auto distance = [&player](const Ref<EatObject>& point) {
      return glm::distance(point->object().position(), player->position());
    };
    // The nearest of an empty list is undefined, so `points` must hold something by the first
    // frame on which the meter is low. At exactly 0.5 nothing is wanted, while at 0.49 the nearest
    // point is.
    Ref<EatObject> wanted = meter->fillAmount() < 0.5f ? std::ranges::min(points, {}, distance) : nullptr;
    // A point whose task has begun is dropped without a turn for the next nearest, so no point is
    // marked while the player is busy at the nearest one.
    if (wanted && wanted->taskStarted) wanted = nullptr;
    // Marks are rewritten only on a change, the old one being put out before the new one is lit,
    // so at most one point stands out.
    if (wanted == marked) return;
    if (marked) mark(*marked, false);
    if (wanted) mark(*wanted, true);
    marked = wanted;
  }

  // Brings every point into line with `marked`, whereas `onFrame` touches only the two that
  // change. With nothing marked yet, all of them get the plain look.
  void onEnable() override {
    for (const Ref<EatObject>& point : points) mark(*point, point == marked);
  }

  // Both components are used unchecked, so every point in the list needs an `IconShow` and a
  // `Marker`.
  static void mark(const EatObject& point, bool marked) {
    point.get<IconShow>()->visibleDistance = marked ? 1000 : -1;
    point.get<minimap::Marker>()->clampsToRim = marked;
    point.get<minimap::Marker>()->size = marked ? 48 : 34;
  }

  Ref<EatObject> marked;
};

void addRefills(LevelBuilder& level, const data::Node& list, bool isDrink) {
  // Refusing an empty list here is what lets `Signpost` take the nearest point without a check.
  if (list.list().empty()) list.expected("at least one place");
  scene::Object& group = level.add(list.key());
  auto& signpost = group.add<Signpost>();
  signpost.meter = isDrink ? level.stage.hud.thirstFill : level.stage.hud.foodFill;
  for (const data::Node& entry : list.list()) {
    EatObject& meal = addMeal(level, entry, isDrink);
    meal.Thrsty_Refill = isDrink;
    meal.Hunger_Refill = !isDrink;
    meal.IsSpecialAttack = true;
    // A point with no next link would win the level.
    meal.NextParticle = group;
    // Starts as a copy of one list and is then extended by the other, so the things in both are
    // down to be enabled again for the next helping.
    meal.ReEnableObject = meal.OnOfftItems;
    for (const Ref<scene::Object>& food : meal.OffItemsAfterTime) meal.ReEnableObject.push_back(food);
    art::addSparkle(meal.object(), 1.2f).drawDistance = 40;
    meal.object().setActive(true);
    signpost.points.emplace_back(meal);
  }
}

}  // namespace

void sections::refills(LevelBuilder& level, const data::Node& section) {
  if (level.stage.mode != ModeIndex::Free) section.fail("only Free mode has meters to refill");
  addRefills(level, section["food"], false);
  addRefills(level, section["water"], true);
}

}  // namespace brindlemoor::scenes
