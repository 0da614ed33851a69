/*
 * Sends key and pointer events between frames and checks what the game sees after each step.
 * Events that arrive faster than frames must neither vanish nor merge, and losing the input must
 * end what is held.
 */
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using input::Event;
using input::Key;
using Input = GameTest;

TEST_F(Input, AKeyTappedBetweenTwoFramesIsStillHeldForOne) {
  input::send(Event::keyDown(Key::Escape));
  input::send(Event::keyUp(Key::Escape));
  const auto stateAfterFrame = [this] {
    step();
    return std::tuple(input::pressed(Key::Escape), input::held(Key::Escape), input::released(Key::Escape));
  };
  // Both events came before the first frame, yet the release shows only in the second; otherwise a
  // quick tap would never count as held.
  EXPECT_EQ(stateAfterFrame(), std::tuple(true, true, false));
  EXPECT_EQ(stateAfterFrame(), std::tuple(false, false, true));
  EXPECT_EQ(stateAfterFrame(), std::tuple(false, false, false));
}

TEST_F(Input, ClicksBetweenTwoFramesArriveInOrderAtTheirOwnPlaces) {
  for (float x : {10, 200}) {
    input::send(Event::pointerDown({x, 0}));
    input::send(Event::pointerMove({x + 1, 0}));
    input::send(Event::pointerUp({x + 2, 0}));
  }
  std::vector<std::string> seen;
  for (int frame = 0; frame < 6; ++frame) {
    step();
    for (const input::Pointer& pointer : input::pointers()) {
      seen.push_back(fmt::format("{} {}",
                                 pointer.pressed    ? "down"
                                 : pointer.released ? "up"
                                                    : "held",
                                 int(pointer.position.x)));
    }
  }
  EXPECT_THAT(seen, testing::ElementsAre("down 10", "up 12", "down 200", "up 202"));
}

TEST_F(Input, FingersMoveApartAndLosingTheInputCancelsThemAll) {
  pointerDown({10, 10}, 1);
  pointerDown({500, 10}, 2);
  keyDown(Key::Left);
  keyDown(Key::W);
  pointerMove({520, 5}, 2);
  ASSERT_EQ(input::pointers().size(), 2u);
  EXPECT_EQ(input::pointers()[0].delta, Vec2(0, 0));
  // The delta belongs to the finger that moved: 520 - 500 and 5 - 10.
  EXPECT_EQ(input::pointers()[1].delta, Vec2(20, -5));
  EXPECT_EQ(Vec2(input::axis(input::Axis::Horizontal), input::axis(input::Axis::Vertical)), Vec2(-1, 1));

  send(Event::releaseAll());
  EXPECT_TRUE(input::released(Key::W));
  // Cancelled pointers stay listed for this frame, so the game can tell a lost touch from a
  // finished one.
  EXPECT_EQ(std::ranges::count(input::pointers(), true, &input::Pointer::cancelled), 2);
  // The finger's real release comes late and must not bring the pointer back.
  pointerUp({10, 10}, 1);
  EXPECT_TRUE(input::pointers().empty());
}

}  // namespace
}  // namespace brindlemoor
