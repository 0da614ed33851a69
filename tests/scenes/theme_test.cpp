/*
 * Checks that a message popup blocks the button that opened it until OK is clicked, twice over.
 */
#include "scenes/theme/theme.h"

#include "support/game_test.h"

namespace brindlemoor {
namespace {

using namespace scenes::theme;
using Theme = GameTest;

TEST_F(Theme, AMessageCoversTheScreenUntilItIsConfirmedEvenInAPause) {
  ui::Canvas& screen = addScreen("Screen");
  ui::Button& buy = addButton(screen, "Buy", bottomRight(250, 100));
  opens(buy, addMessagePopup(screen, "Message", "💰", "Not <b>enough</b> coins").backdrop);
  // At scale zero no game time passes, so neither opening nor closing may wait for it.
  time::setScale(0);

  for (int visit = 0; visit < 2; ++visit) {
    click("Buy");
    EXPECT_TRUE(shows("Not enough coins"));
    EXPECT_FALSE(canClick("Buy"));
    click("OK");
    EXPECT_FALSE(shows("coins"));
  }
}

}  // namespace
}  // namespace brindlemoor
