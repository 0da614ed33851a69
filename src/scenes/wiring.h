#pragma once

#include <functional>

#include "platform/scene/scene.h"

// Glue for scenes: a line of behaviour where a component of its own would be too much.

namespace brindlemoor::scenes {

/// Calls `call` late in every frame while the object is active.
void everyFrame(scene::Object& object, std::function<void()> call);
/// Calls `call` each time the object becomes active.
void whenShown(scene::Object& object, std::function<void()> call);
/// A new child that is switched off.
scene::Object& addHiddenChild(scene::Object& parent, std::string name);

}  // namespace brindlemoor::scenes
