#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"

namespace brindlemoor {

/// Plays shots one after another: a level's intro, which ends in the info box, or its outro, which completes it.
class Cutscene_Manager : public scene::Component {
 public:
  static constexpr int intro = 0, outro = 1;

  /// The current shot's camera path has ended.
  void check();
  /// Ends the intro for a rewarded video.
  void skipcutscene();

  int cutsceneType = intro;
  std::vector<Ref<render::Camera>> Total_Cams;  ///< On children, each with a path; only the first starts active.
  int i = 0;
  Ref<ui::Button> Skip;  ///< The level driver's unless set.
  scene::Objects OnItems, OffItems, OnItems_end, OffItems_end;

 private:
  void onFirstFrame() override;
  void nextcamon();
  void finish();
};

}  // namespace brindlemoor
