#pragma once

#include "playtest/autoplayer/skill.h"

// Riding by the steering buttons of Race mode.

namespace brindlemoor::playtest {

bool hasReins(const View& view);
void steerTowards(const View& view, Hands& hands, Vec3 aim);
/// Jumps when the horse is `seconds` from crossing the object's x axis within `halfWidth` of it.
void jumpIfAt(const View& view, Hands& hands, const scene::Object& bar, float halfWidth, float seconds);

}  // namespace brindlemoor::playtest
