/*
 * Plays the opening of the game through a real window: the helpers wait for what the screen
 * offers, then click or hold keys through the virtual display and let the game take the input.
 * waitFor steps the game and refreshes the view, press builds on it, and rideUntilOffered steers
 * by way of holdArrows. The save folder belongs to the fixture and not to the application, so
 * launch can start the game anew on the same progress. The test earns coins in one run and looks
 * for them in the next.
 */
#include "flow/player_data.h"
#include "platform/adverts/overlay.h"
#include "platform/device/desktop/window.h"
#include "platform/navigation/mesh.h"
#include "platform/render/desktop/display.h"
#include "platform/store/save_folder.h"
#include "playtest/level_play.h"
#include "support/desktop/virtual_display.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using adverts::Choice;
using input::Key;

/// The game as it is shipped: a window, a real mouse and keyboard, a save on the disk and providers on threads.
/// A picture of each step is left in "new-player/" beside the programs.
class NewPlayerWithThreads : public LevelTest {
 protected:
  NewPlayerWithThreads() {
    frameSeconds = 1 / 20.0f;
    setup.window =
        std::make_shared<device::Window>(device::Window::Options{.size = {960, 540}, .waitsForDisplay = false});
    setup.machine = nullptr;
    setup.firstScene = scene_names::splash;
    launch();
    display.findWindow();
  }

  // Members are destroyed after this body, so the fixture gives up the application first and its
  // window second while the virtual display still exists.
  ~NewPlayerWithThreads() override {
    application.reset();
    setup.window.reset();
  }

  // The old application and its storage are let go before a new SaveFolder opens the same path, so
  // progress passes from run to run through the folder alone. The view is emptied because it
  // describes the scene of the previous run.
  void launch() {
    application.reset();
    setup.storage.reset();
    setup.storage = std::make_shared<store::SaveFolder>(saveFolder.path);
    view = {};
    restart();
  }

  /// Closes any ad that comes between.
  bool waitFor(const std::function<bool()>& condition) {
    // The condition is tried before an ad is closed, so a caller can wait for a card as well as
    // for a button. Cards of another kind than Advert are left for the caller to answer.
    return eventually([&] {
      step();
      view.update();
      if (condition()) return true;
      const adverts::Card* card = overlay().card();
      if (card && card->kind == adverts::Card::Kind::Advert) answerCard(Choice::Close);
      return false;
    });
  }

  // The click travels through the display, so the game is stepped until the card has changed.
  // Cards are compared by address: another card in its place counts as answered too.
  void answerCard(Choice choice) {
    const adverts::Card* card = overlay().card();
    display.click(overlay().pointOf(choice).value());
    ASSERT_TRUE(eventually([&] { return step(), overlay().card() != card; }));
  }

  // Success is judged by the button's own click event, not by the mouse having been moved there.
  // If an ad came up and took the click, the method calls itself again, and waitFor closes that ad
  // before the next try.
  void press(std::string_view name) {
    ASSERT_TRUE(waitFor([&] { return !overlay().card() && view.settledButton(name); })) << view.describe();
    takePicture(name);
    const Ref<ui::Button> button = view.button(name)->button;
    // Shared with the listener, which stays on the button after a try that missed and may outlive
    // this call.
    const auto clicked = std::make_shared<bool>(false);
    button->onClick.add(*button, [clicked] { *clicked = true; });
    display.click(playtest::uncoveredPoint(*button).value());
    // An ad that has just come up takes the click.
    ASSERT_TRUE(eventually([&] { return step(), *clicked || overlay().card(); })) << name;
    if (!*clicked) press(name);
  }

  // A key already in the wanted state is left alone, so steering can call this over and over.
  // Frames of zero length pump the input without moving the ride on while the key event is under
  // way.
  void holdKey(Key key, const char* name, bool down) {
    if (input::held(key) == down) return;
    down ? display.keyDown(name) : display.keyUp(name);
    ASSERT_TRUE(eventually([&] { return application->frame(0), input::held(key) == down; })) << name;
  }

  /// The arrow keys that come nearest to a direction on the screen; none for no direction.
  void holdArrows(Vec3 direction) {
    // Just under the sine of 22.5 degrees, so for a direction of length 1 the eight key
    // combinations share the circle about evenly. Halfway between up and right, x and z are both
    // 0.71 and two keys are held; with x 0.17 and z 0.98 it is Up alone.
    constexpr float diagonal = 0.38f;
    holdKey(Key::Up, "Up", direction.z > diagonal);
    holdKey(Key::Down, "Down", direction.z < -diagonal);
    holdKey(Key::Right, "Right", direction.x > diagonal);
    holdKey(Key::Left, "Left", direction.x < -diagonal);
  }

  // Plans the path afresh from the current position every quarter of a second and steers for the
  // first goal, until the button is offered or the time is up. The arrows are released at the end,
  // so the next step does not begin with a key held.
  void rideUntilOffered(std::string_view button) {
    for (const double giveUpAt = time::now() + 180; !view.button(button); run(0.25f), view.update()) {
      ASSERT_LT(time::now(), giveUpAt) << view.describe();
      if (view.goals.empty()) continue;
      const std::vector<Vec3> way = navigation::findPath(view.position, view.goals.front()->position()).corners;
      // Corners within 1.5 units count as reached. When none lies farther off, the keys stay as
      // they were.
      const auto next = std::ranges::find_if(way, [&](Vec3 corner) { return view.distanceTo(corner) > 1.5f; });
      // The arrows mean directions on the screen, so the camera's yaw is taken off the yaw towards
      // the corner.
      if (next != way.end()) holdArrows(math::heading(math::yawOf(*next - view.position) - view.cameraYaw));
    }
    holdArrows({});
  }

  // The running number keeps the pictures in the order of the steps: the first is
  // "01-consent.png".
  void takePicture(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(gameProgram()).parent_path() / "new-player";
    render::writePng(scene::service<render::Display>().capture(),
                     folder / fmt::format("{:02}-{}.png", ++pictures, name));
  }

  // Two scenes have a "Play" button. Without the wait between them, the second press could land on
  // the first one again.
  void openFamilyLevels() {
    press("Play");
    ASSERT_TRUE(waitFor([] { return scene::activeName() == scene_names::playerStore; }));
    press("Play");
    press("Family");
  }

  static adverts::Overlay& overlay() { return scene::service<adverts::Overlay>(); }

  VirtualDisplay display;
  TemporaryFolder saveFolder;
  playtest::View view;
  int pictures = 0;
};

TEST_F(NewPlayerWithThreads, WinsTheFirstLevelAndFindsItsRewardsAfterQuitting) {
  ASSERT_TRUE(waitFor([] { return overlay().pointOf(Choice::Allow).has_value(); }));
  takePicture("consent");
  answerCard(Choice::Allow);
  // An ASSERT inside a helper ends that helper and not the test, so each call is wrapped to stop
  // the test at the first failure.
  for (const char* button : {"Day 1", "OK"}) ASSERT_NO_FATAL_FAILURE(press(button));
  ASSERT_NO_FATAL_FAILURE(openFamilyLevels());
  for (const char* button : {"Level 1", "OK", "Got it"}) ASSERT_NO_FATAL_FAILURE(press(button));

  ASSERT_NO_FATAL_FAILURE(rideUntilOffered("Action"));
  ASSERT_NO_FATAL_FAILURE(press("Action"));
  ASSERT_TRUE(waitFor(isWon)) << view.describe();
  // Read before the result boxes are answered. The reward of 200 comes on top of this figure.
  const int gathered = store::get(keys::coins);
  for (const char* button : {"No thanks", "Next"}) ASSERT_NO_FATAL_FAILURE(press(button));
  ASSERT_TRUE(waitFor([] { return scene::activeName() == scene_names::loading; }));

  // Quits as soon as the loading scene is up, so the coins checked next must already have reached
  // the disk.
  launch();
  EXPECT_EQ(store::get(keys::coins), gathered + 200);
  ASSERT_NO_FATAL_FAILURE(openFamilyLevels());
  ASSERT_NO_FATAL_FAILURE(press("Level 2"));
  ASSERT_TRUE(waitFor([&] { return view.settledButton("OK"); })) << view.describe();
  takePicture("second level");
  // IDs count from 0, so "Level 2" has ID 1.
  EXPECT_EQ(driver().ID, 1);
  EXPECT_THAT(warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace brindlemoor
