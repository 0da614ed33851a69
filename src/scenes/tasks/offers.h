#pragma once

#include "scenes/levels/kinds.h"

// What a level offers for a video. docs/levels.md describes their keys.

namespace brindlemoor::scenes::things {

ThingBuilder reward, magnetOffer;

}
