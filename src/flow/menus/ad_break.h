#pragma once

#include "platform/scene/component.h"

namespace brindlemoor {

/// Shows the medium rectangle over the loading overlay; when the bar is full, takes the rectangle down and runs `then`.
void adBreak(scene::Component& caller, std::function<void()> then);
/// The same for a `then` that loads a scene: the overlay stays up until that scene starts.
void adBreakIntoScene(scene::Component& caller, std::function<void()> then);

}  // namespace brindlemoor
