#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/application.h"
#include "platform/audio/mixer.h"
#include "platform/device/host.h"
#include "platform/input/input.h"
#include "platform/store/store.h"

namespace brindlemoor {

namespace ui {
class Control;
}

/// A headless application with a fixed step and a seed. The test fails on any logged error that it does not expect.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Ends the application and starts a new one, with the same saved game and machine.
  void restart();

  void step(int frames = 1);
  /// Runs frames for that much real time.
  void run(float seconds);
  /// Runs frames until `condition` holds, and says whether it did in time.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float atMostSeconds = 30);

  /// Each of these sends one event and runs one frame.
  void keyDown(input::Key key) { send(input::Event::keyDown(key)); }
  void keyUp(input::Key key) { send(input::Event::keyUp(key)); }
  void pointerDown(Vec2 pixel, int id = input::mouse) { send(input::Event::pointerDown(pixel, id)); }
  void pointerMove(Vec2 pixel, int id = input::mouse) { send(input::Event::pointerMove(pixel, id)); }
  void pointerUp(Vec2 pixel, int id = input::mouse) { send(input::Event::pointerUp(pixel, id)); }
  void send(const input::Event& event);
  /// Down for one frame and up in the next.
  void tap(input::Key key);
  void tap(Vec2 pixel);

  /// Taps the foremost button with that object name or label, waiting up to two seconds for it to come within reach.
  /// The test fails if it does not.
  void click(std::string_view nameOrLabel);
  void click(const ui::Control& control);
  /// Whether a tap would reach such a button now.
  bool canClick(std::string_view nameOrLabel) const;
  /// Whether a text on the screen holds these words.
  bool shows(std::string_view words) const;

  /// A new object with a `T` that `wire` sets up before any hook runs.
  template <class T>
  T& make(const std::function<void(T&)>& wire = {}) {
    T* made = nullptr;
    scene::assemble([&] {
      made = &scene::create("subject").add<T>();
      if (wire) wire(*made);
    });
    return *made;
  }

  /// How many logged lines hold that text.
  int timesLogged(std::string_view text) const;
  /// An error that holds this text must have been logged, and is forgiven.
  void expectError(std::string_view text);
  /// Every warning so far.
  std::vector<std::string> warnings() const;

  /// How many times a clip of that name has started.
  int timesPlayed(std::string_view clip) const;
  /// A stand-in clip to wire into a component.
  static audio::Clip testClip(std::string name, float seconds = 1) { return {std::move(name), seconds, nullptr}; }

  /// Creates the persistent ad driver, analytics and loading overlay, and runs until a rewarded ad is ready.
  void startAdServices();
  /// A full-screen ad or the consent form covers the game, which then gets no frames.
  bool isAdShowing() const;
  /// Sits through the ad that is up and closes it. The next one is ready a quarter of a second later.
  void watchAd();
  /// Closes the ad that is up at once, which earns no reward.
  void closeAd();
  /// From now on no ad is ready, as for a player who has declined them.
  void takeAdsAway();
  std::vector<std::string> analyticsEvents() const;

  /// The date, the network and the gyroscope to set, and the links and shares to check.
  device::Simulation& machine() { return *setup.machine; }

  std::vector<audio::Played> played;  ///< Every clip that has started, in order.
  float frameSeconds = 1 / 60.0f;
  app::Application::Setup setup;
  std::unique_ptr<app::Application> application;

 private:
  struct LogLine {
    log::Level level;
    std::string text;
    bool expected = false;
  };

  bool tapWhenFound(const std::function<std::optional<Vec2>()>& findPoint);

  mutable std::mutex logMutex;
  std::vector<LogLine> logLines;
};

void PrintTo(const Color& color, std::ostream* out);

/// For vectors: `EXPECT_THAT(object.position(), IsNear(Vec3(0, 1, 0)))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);

}  // namespace brindlemoor

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm
