#pragma once

#include "flow/names.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor {

/// For the scenes round the game: the menu, the stable and the level selections.
class ScreenTest : public GameTest {
 protected:
  using Saved = std::vector<std::pair<std::string, int>>;

  /// Starts the application again, with a ready video and these values saved, and opens a scene.
  void open(const char* sceneName, const Saved& saved = {}) {
    restart();
    for (const auto& [key, value] : saved) store::set(key, value);
    startAdServices();
    scene::load(sceneName);
    run(1);
  }
  /// The same with a new saved game, in which today's reward has been collected.
  void openAfresh(const char* sceneName, Saved saved = {}) {
    store::eraseAll();
    saved.emplace_back("NextDay", device::today().dayOfYear + 1);
    open(sceneName, saved);
  }

  /// Clicks these buttons in turn, leaving each panel time to come to rest.
  void press(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      click(button);
      run(1.5f);
    }
  }
  void watchVideoOf(std::string_view button) {
    click(button);
    watchAd();
    run(1);
  }
  bool reaches(const char* sceneName) {
    return runUntil([sceneName] { return scene::activeName() == sceneName; }, 5);
  }
  /// Once the coins in flight have landed.
  int coins() {
    run(3);
    return store::get(keys::coins);
  }
};

}  // namespace brindlemoor
