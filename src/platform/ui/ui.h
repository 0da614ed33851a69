#pragma once

// Everything that an interface is made of.

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
