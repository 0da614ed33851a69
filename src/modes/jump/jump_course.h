#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace physics {
class RigidBody;
}
namespace render {
class Renderer;
}

/// Leads the player round a jump course, one obstacle after the other, and counts the bars that fall.
class LevelProgress : public scene::Component {
 public:
  /// Every hit from the limit on fails the level, while the course goes on.
  void AddHit(int amount);
  void CompleteCurrentObstacle();
  void CheckLevelResult();
  void levelcomplete();

  scene::Objects obstacles;
  scene::Objects TriggerCollider;  ///< The `Pass` of each obstacle.
  int currentIndex = 0;
  int requiredHits = 10;  ///< The course is failed at this many.
  int currentHits = 0;
  Ref<scene::Object> Complete_particle;  ///< Optional.

 private:
  void onFirstFrame() override;
  void aimAtCurrent();
  void celebrate();
  void showsuccesscam();
  void WAVING();
  void stop();
};

/// Counts its obstacle as cleared when the horse first comes through.
class Pass : public scene::Component {
 public:
  Ref<LevelProgress> LP;
  bool hasBeenHit = false;

 private:
  void onTriggerEnter(scene::Object& other) override;
};

/// A bar that falls and blinks when the horse first touches it.
class JumpBar : public scene::Component {
 public:
  Color hitColor = colors::red;
  float blinkSpeed = 0.1f;  ///< Seconds for each half of a blink.
  int blinkCount = 6;
  bool hasBeenHit = false;
  bool once = false;    ///< It has been counted.
  bool AddHit = false;  ///< Whether it counts against the player.
  Ref<LevelProgress> LP;

 private:
  void onFirstFrame() override;
  void onTriggerEnter(scene::Object& other) override;
  scene::Routine blink();

  Ref<physics::RigidBody> rb;
  Ref<render::Renderer> rend;
  Color originalColor;
};

}  // namespace brindlemoor
