/*
 * Sends mouse, key and window events through a virtual display to a real desktop window and checks
 * what the game makes of them. Events take a while to arrive, so results are awaited with soon(),
 * which steps a frame before each look at the condition.
 */
#include "platform/device/desktop/window.h"

#include "platform/render/screen.h"
#include "platform/ui/ui.h"
#include "support/desktop/virtual_display.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class RealWindow : public GameTest {
 protected:
  RealWindow() {
    setup.window = std::make_shared<device::Window>(device::Window::Options{.size = {640, 360}});
    restart();
    display.findWindow();
  }

  ~RealWindow() override {
    application.reset();
    setup.window.reset();
  }

  bool soon(const std::function<bool()>& condition) {
    return eventually([&] {
      step();
      return condition();
    });
  }

  VirtualDisplay display;
};

TEST_F(RealWindow, TheMouseClicksAButtonInTheCornerBeforeAndAfterResizing) {
  scene::Object& canvas = scene::create("Canvas");
  ui::Canvas::onScreen(canvas);
  ui::Button& button = canvas.addChild("Button").add<ui::Button>();
  button.rect().setAnchor(ui::anchor::topRight).setPivot(ui::anchor::topRight).setSize({200, 120});
  int clicks = 0;
  button.onClick.add(button, [&] { ++clicks; });
  step();

  // The point is 20 from the right and the top edge, with y counting upwards, so it lies within
  // the 200 by 120 button. After the resize (880, 580) is again 20 from both edges.
  display.click({620, 340});
  ASSERT_TRUE(soon([&] { return clicks == 1; }));

  display.resizeWindow({900, 600});
  ASSERT_TRUE(soon([] { return render::screenSize() == Vec2(900, 600); }));
  display.click({880, 580});
  EXPECT_TRUE(soon([&] { return clicks == 2; }));
}

TEST_F(RealWindow, WhileItIsHiddenTheGameRestsAndLetsGoOfItsKeys) {
  display.keyDown("w");
  ASSERT_TRUE(soon([] { return input::held(input::Key::W); }));

  display.setWindowShown(false);
  ASSERT_TRUE(soon([] { return !device::inForeground(); }));
  const double hiddenAt = time::now();
  step(5);
  EXPECT_EQ(time::now(), hiddenAt);

  // The key goes up while the window is hidden, so the game cannot rely on hearing of it and must
  // not take W as held when it is shown again.
  display.keyUp("w");
  display.setWindowShown(true);
  EXPECT_TRUE(soon([] { return device::inForeground() && !input::held(input::Key::W); }));
}

}  // namespace
}  // namespace brindlemoor
