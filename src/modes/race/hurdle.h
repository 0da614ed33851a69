#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// A brush hurdle. It stops nobody, but the player's horse stumbles unless it jumps clear.
class Hurdle : public scene::Component {
 public:
  float stumblePace = 0.3f;  ///< A share of the horse's speed.
  float stumbleSeconds = 0.9f;
  audio::Clip knock;

 private:
  void onTriggerEnter(scene::Object& other) override;

  bool isStumbling = false;
};

}  // namespace brindlemoor
