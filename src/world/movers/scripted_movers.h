#pragma once

#include "platform/audio/source.h"
#include "world/camera/timed_blend.h"

namespace brindlemoor {

/// Runs the train from one end of the line to the other, over and over, in some levels; in the rest it waits.
class TrainMovement : public scene::Component {
 public:
  /// In any mode.
  static bool movesIn(int levelId);

  Ref<scene::Object> startPoint, endPoint;
  float speed = 2;
  audio::Clip startSound;  ///< Sounds whatever the sound switch says.
  float startSoundDelay = 1;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void depart();
  scene::Routine soundHorn();

  bool moves = false;
  float journeyLength = 0;
  double startTime = 0;
};

/// Carries a goat to a spot.
class GoatLerp : public TimedBlend {
 public:
  Ref<scene::Object> Goat, endp;
  bool lerp = false;

 private:
  void onFirstFrame() override { start = Goat->pose(); }
  void onFrame() override;
};

/// Holds the chosen axes of its object's position at 0.
class LockAxis : public scene::Component {
 public:
  bool LockX = true, LockY = false, LockZ = false;

 private:
  void onFrame() override { object().setPosition(object().position() * Vec3(!LockX, !LockY, !LockZ)); }
};

}  // namespace brindlemoor
