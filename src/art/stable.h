#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace brindlemoor::art {

/// The inside of the stable, to be seen from the side of -z. A horse on show stands at its origin.
void addStableInterior(scene::Object& parent);
/// Its warm light, and the day outside its door.
render::MaterialPtr stableSky();

namespace stable {
/// Where a horse stands to look out over the door of the left, the middle or the right stall.
Pose stall(int index);
}  // namespace stable

}  // namespace brindlemoor::art
