#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

class IconShow;

/// Switches a marker on after a while.
class enable_indicator : public scene::Component {
 public:
  Ref<IconShow> Target;
  float Showtime = 3;

 private:
  void onFirstFrame() override { startRoutine(showLater()); }
  scene::Routine showLater();
};

/// Lays the line on its object through some points, once.
class checkpoint_Line : public scene::Component {
 public:
  scene::Objects points;

 private:
  void onFirstFrame() override;
};

/// Keeps a label unrotated whatever its parent does.
class Indicatortext : public scene::Component {
  void onLateFrame() override { object().setRotation({}); }
};

/// An arrow that swings round to point at a target, staying level.
class Target : public scene::Component {
 public:
  Ref<scene::Object> target;
  float rotationSpeed = 5;

 private:
  void onFrame() override;
};

/// Lays the line on an object through the positions of some others.
void drawLineThrough(scene::Object& lineObject, const scene::Objects& points);

}  // namespace brindlemoor
