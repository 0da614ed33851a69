#pragma once

#include "platform/scene/object.h"

namespace brindlemoor::art {

enum class Building { House, Barn };

/// The width, the height at the eaves and the depth. The gable with the door faces +z.
Vec3 sizeOf(Building building);

/// Shows the footing on an object, and answers a new child for each piece that goes on it, in the order of building.
scene::Objects dressBuildingSite(scene::Object& object, Building building);

}  // namespace brindlemoor::art
