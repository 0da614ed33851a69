#pragma once

#include "platform/math/math.h"

namespace brindlemoor::render {

/// In pixels; 1280 x 720 until a window or a test says otherwise.
Vec2 screenSize();
void setScreenSize(Vec2 size);

}  // namespace brindlemoor::render
