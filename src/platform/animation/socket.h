#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace brindlemoor::animation {

class Animator;

/// Makes a child of an animated model move with one of its bones: a rider, a tool, something carried. Place the child
/// where it belongs on the model at rest. It is for the eye only, and stays put while the model is not drawn.
class Socket : public scene::Component {
 public:
  explicit Socket(std::string bone) : boneName(std::move(bone)) {}

 private:
  friend class Animators;

  void onFirstFrame() override;
  void onEnable() override;
  void follow();

  std::string boneName;
  Ref<Animator> model;
  int bone = 0;
  Pose onBone;
  bool listed = false;
};

}  // namespace brindlemoor::animation
