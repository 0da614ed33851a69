#pragma once

#include "platform/scene/scene.h"

// Small components that switch or remove objects, at once or after some game time.

namespace brindlemoor {

/// Switches another object on after 2 s.
class disbleTime : public scene::Component {
 public:
  Ref<scene::Object> SecondPartcle;

 private:
  void onFirstFrame() override { after(2, &disbleTime::enable); }
  void enable() { SecondPartcle->setActive(true); }
};

/// Switches its object off a while after each time it is enabled.
class SwitchOffLater : public scene::Component {
 protected:
  scene::Routine switchOffAfter(float delay);
};

class ofaftertime : public SwitchOffLater {
 public:
  float time_ = 0;

 private:
  void onEnable() override { startRoutine(switchOffAfter(time_)); }
};

/// The same, but disabling it calls the wait off.
class OnForSec : public SwitchOffLater {
 public:
  float timegiven = 2;

 private:
  void onEnable() override { wait = startRoutine(switchOffAfter(timegiven)); }
  void onDisable() override { wait.stop(); }

  scene::RoutineHandle wait;
};

/// Destroys its object a while after its first frame.
class DestroyObject : public scene::Component {
 public:
  float waitTime = 0.3f;

 private:
  void onFirstFrame() override { object().destroyAfter(waitTime); }
};

/// Destroys its object a while after its creation.
class DestroyItSelf : public scene::Component {
 public:
  float Time = 3;

 private:
  void onCreate() override { object().destroyAfter(Time); }
};

/// Switches one list off and then another on.
class on_off_items : public scene::Component {
 public:
  void ItemChange_end();

  scene::Objects OnItems_end, OffItems_end;

 private:
  void onFirstFrame() override { ItemChange_end(); }
};

/// The same, after a while.
class ON_OFF_AFTER_TIME : public on_off_items {
 public:
  float time_ = 0;

 private:
  void onFirstFrame() override { after(time_, &on_off_items::ItemChange_end); }
};

/// Switches one list on and then another off.
class ObjectEnable : public scene::Component {
 public:
  void ObjectEnableDisable();

  scene::Objects EnableObjects, DisableObjects;

 private:
  void onFirstFrame() override { ObjectEnableDisable(); }
};

/// Shows the pieces of something one by one, each in place of its entry in `Disablecovers`.
class OnWaitOnOff : public scene::Component {
 public:
  scene::Objects covers, Disablecovers;
  float generatetime = 1.3f;

 private:
  void onFirstFrame() override { startRoutine(reveal()); }
  scene::Routine reveal();
};

}  // namespace brindlemoor
