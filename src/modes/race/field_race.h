#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

// A race inside a Family, Farm or Free level.

namespace brindlemoor {

/// Counts down for 5 s from when it is switched on, then lets everyone run.
class RaceStarter : public scene::Component {
 public:
  void LetsRun();

  scene::Objects Opponents;  ///< Inactive until the start.
  Ref<scene::Object> startpanle;
  bool Gui_off = false;  ///< Leaves the controls hidden.
  bool screenneversleep = false;
  bool ifgoatandsheep = false;
  Ref<scene::Object> Goat, Sheep;

 private:
  void onCreate() override;
  void onFirstFrame() override { startRoutine(countDown()); }
  scene::Routine countDown();
};

/// The finish. The player's animal first wins the race; an opponent first fails the level.
class race_result : public scene::Component {
 public:
  /// Wins the level, once.
  void success();
  /// Ends Free mode's race and gives the valley back.
  void OnDisableObject();
  void ok();
  /// Shows the names of the first three of `winnerlist`, or of those there are.
  void result();

  scene::Objects winnerlist;
  int index_ = 0;
  bool comp = true;  ///< The success may still happen.
  Ref<scene::Object> first, secnd, thrd;
  Ref<ui::Text> f, s, t;
  Ref<scene::Object> racereslt_panl;
  audio::Clip sound;
  bool goatandsheep = false;  ///< The sheep is tagged "op", the goat "op2".
  Ref<scene::Object> goat, sheep, ai_GOAT, ai_SHEEP;
  bool IsfreeMode = false;
  Ref<scene::Object> RaceObject_;  ///< Free mode's course.
  scene::Objects Particles;

 private:
  void onTriggerEnter(scene::Object& other) override;
  void stopGoat();
  void stopSheep();
};

/// On Free mode's course: clears the enemies away and puts the player on the start line, behind a fade.
class RaceTriggger : public scene::Component {
 public:
  void OnEnableObjects() { scene::setActive(EnableObject, true); }

  Ref<scene::Object> PlayerRespawnPos;
  scene::Objects EnableObject;

 private:
  void onFirstFrame() override { startRoutine(lineUp()); }
  scene::Routine lineUp();
};

/// Lays out Free mode's course when a reward asks for it.
class RaceObject : public scene::Component {
 public:
  static inline Ref<RaceObject> Instance;

  /// Each call makes a new course; only the last is remembered.
  void OnEnableRace();
  void OnDisableRace() { scene::setActive({instantiatedObject}, false); }

  Ref<scene::Object> RaceObjectPos;
  scene::Template raceObjectPrefab;
  Ref<scene::Object> instantiatedObject;

 private:
  void onCreate() override;
};

}  // namespace brindlemoor
