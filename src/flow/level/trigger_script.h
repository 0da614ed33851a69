#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

class GameManager;

/// Wins the level. One sits beside the level driver; one on a trigger zone fires when the farmer walks in.
class TriggerScript : public scene::Component {
 public:
  /// The success camera at once, and the result 4 s later.
  void StayinParking();

  Ref<GameManager> GM;
  bool success = true;

 private:
  void onFirstFrame() override;
  void onTriggerEnter(scene::Object& other) override;
};

/// Wins the level through the `TriggerScript` beside the level driver.
void reportSuccess();

}  // namespace brindlemoor
