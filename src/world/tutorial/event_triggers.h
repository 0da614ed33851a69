#pragma once

#include "flow/names.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// A zone that stands for a numbered event.
class Triggers : public scene::Component {
 public:
  int Type_ = 0;
  std::string PlayerTag = tags::animal;
};

/// Reports its event to the level driver, once.
class TriggerEventCaller : public Triggers {
  void onTriggerEnter(scene::Object& other) override;
};

/// Makes each guide that walks in rear up and roar.
class bear_roar : public scene::Component {
  void onTriggerEnter(scene::Object& other) override;
};

}  // namespace brindlemoor
