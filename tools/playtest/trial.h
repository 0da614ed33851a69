#pragma once

#include <mutex>

#include "app/application.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/hud_layout.h"

namespace brindlemoor::playtest {

/// A run of the game at a fixed frame rate, which keeps whatever is logged as a warning or an error.
class Trial {
 public:
  struct Options {
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    bool declinesAds = false;
    bool mindsWarnings = true;
    /// Complains of pieces of a level's interface that overlap, at any of the checked screen sizes.
    bool checksHudLayout = false;
  };

  /// Only the window, the saved game and the first scene of `setup` matter.
  explicit Trial(const Options& options, app::Application::Setup setup = {});
  ~Trial();

  /// One frame, with no input from the autoplayer.
  void step();
  /// One frame, played by the autoplayer.
  void play();
  /// The first warning or error, or overlap in the interface, if there has been one. That the player has declined ads
  /// is none.
  std::optional<std::string> complaint() const;

  std::unique_ptr<app::Application> application;
  Autoplayer autoplayer;
  float frameSeconds;
  std::function<void()> afterFrame;  ///< For onlookers.

 private:
  std::optional<HudWatch> hudWatch;
  mutable std::mutex logMutex;
  std::optional<std::string> firstComplaint;
};

}  // namespace brindlemoor::playtest
