#include "platform/render/screen.h"
#include "playtest/hud_layout.h"
#include "playtest/level_play.h"
#include "scenes/hud/hud.h"

namespace brindlemoor::scenes {
namespace {

using input::Key;
using namespace theme;

// A hand points at a button from above, where the button's key cap stands; the cap must stay readable under it.
TEST(PointingHand, LeavesTheKeyCapOfItsButtonClearAllThroughItsBobAtEveryScreenSize) {
  struct Case {
    Place place;
    Key key;
  };
  const Case cases[] = {{thumb::sprint, Key::LeftShift}, {thumb::jump, Key::Space}, {thumb::thunder, Key::Q}};
  for (const auto& [place, key] : cases) {
    playtest::Trial trial({.framesPerSecond = 60});
    playtest::openLevel(trial, {ModeIndex::Family, 1});
    ui::Canvas& pad = addScreen("Pad", layer::controls);
    addControlButton(pad, "Button", {}, place, {key});
    addPointingHand(pad, place).setActive(true);
    const Vec2 played = render::screenSize();
    // A second is a whole bob, down and up.
    for (int frame = 0; frame < 60; ++frame) {
      trial.step();
      for (const Vec2& size : playtest::checkedScreenSizes) {
        render::setScreenSize(size);
        std::vector<playtest::HudPiece> pieces = playtest::shownHudPieces();
        std::erase_if(pieces, [](const playtest::HudPiece& piece) { return !piece.name.starts_with("Pad/"); });
        const auto overlap = playtest::firstOverlap(pieces);
        EXPECT_FALSE(overlap) << overlap->second << " overlaps " << overlap->first << " at " << size.x << "x" << size.y
                              << ", frame " << frame;
      }
      render::setScreenSize(played);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace brindlemoor::scenes
