#pragma once

#include "platform/scene/object.h"

namespace brindlemoor::scenes {

/// Sets the river, the ford, the pond and the waterfall of a built valley flowing.
void letWaterFlow(scene::Object& valley);

}  // namespace brindlemoor::scenes
