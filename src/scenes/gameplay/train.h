#pragma once

#include "platform/scene/object.h"

namespace brindlemoor::scenes {

/// The valley's train. It runs from tunnel to tunnel, or waits at the platform in a level that does not move it.
void addTrain(scene::Object& parent, int levelId);

}  // namespace brindlemoor::scenes
