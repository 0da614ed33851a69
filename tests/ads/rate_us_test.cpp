/*
 * Builds a rating popup by hand, picks a star count, submits it and checks the lit stars, the
 * panels, the stored rating flag and whether the store page was opened.
 */
#include "ads/rate_us.h"

#include "ads/store_links.h"
#include "flow/level/game_manager.h"
#include "flow/names.h"
#include "platform/animation/props.h"
#include "platform/ui/control.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

void wire(RateUs& popup) {
  scene::Object& box = popup.object();
  animation::addPulse(box, {.stopState = "StopRateUs"}, [](scene::Object&, float) {});
  popup.Submit_Btn = box.addChild("Submit").add<ui::Button>();
  popup.star_Panel = box.addChild("Stars");
  popup.feedback_Panel = box.addChild("Thanks");
  popup.feedback_Panel->setActive(false);
  for (int star = 0; star < 5; ++star) popup.Stars.push_back(box.addChild("Star"));
}

using RatingPopup = GameTest;

TEST_F(RatingPopup, RecordsAnyRatingButOpensTheStoreOnlyAboveThreeStars) {
  make<GameManager>([](GameManager& game) { game.setEnabled(false); });
  store::set(keys::sound, 1);
  struct Case {
    int picked, shown;
    bool opensStore;
  };
  // Picks beyond the five stars are accepted: 9 lights all five and opens the store, -1 lights
  // none and doesn't.
  for (const auto& [picked, shown, opensStore] : {Case{3, 3, false}, {4, 4, true}, {9, 5, true}, {-1, 0, false}}) {
    SCOPED_TRACE(picked);
    store::set(keys::rated, 0);
    RateUs& popup = make<RateUs>(wire);
    step();
    EXPECT_FALSE(popup.Submit_Btn->interactable());
    // Picking five first means that the next pick must also put stars out.
    popup.PickStar(5);
    popup.PickStar(picked);
    EXPECT_TRUE(popup.Submit_Btn->interactable());
    for (int star = 0; star < 5; ++star) EXPECT_EQ(popup.Stars[star]->activeSelf(), star < shown);

    popup.SubmitRating();
    // The bool serves as the count, giving a list of one link or none.
    EXPECT_EQ(std::exchange(machine().openedLinks, {}), std::vector<std::string>(opensStore, store_links::gamePage()));
    EXPECT_TRUE(popup.feedback_Panel->activeSelf() && !popup.star_Panel->activeSelf());
    EXPECT_EQ(store::get(keys::rated), 1);
  }
}

}  // namespace
}  // namespace brindlemoor
