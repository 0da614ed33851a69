#pragma once

#include "platform/render/camera.h"
#include "platform/render/desktop/display.h"
#include "playtest/trial.h"

namespace brindlemoor::playtest {

/// Looks on while a level is played, and saves what a designer should see: every camera's view, every panel, the way
/// to each goal and each task. Pictures are "PREFIX-07-what.png"; "PREFIX-sheet1.png" has them small, in reading order.
class Photographer {
 public:
  Photographer(Trial& trial, std::filesystem::path folder, std::string prefix);

  /// Takes the last picture, once the result has had time to appear, and says what the busiest one took to draw.
  std::string finish();

 private:
  void watch();
  void watchGoal();
  void plan(std::string what, double inSeconds);
  void take(std::string_view what);
  void saveSheets() const;

  Trial& trial;
  std::filesystem::path folder;
  std::string prefix;
  std::vector<render::Bitmap> thumbnails;
  render::DrawStats busiest;

  Ref<render::Camera> camera;
  Ref<scene::Object> picturedGoal;
  Ref<ui::Button> picturedButton;
  double picturedButtonAt = 0;
  std::string planned;
  double plannedFor = 0;
};

}  // namespace brindlemoor::playtest
