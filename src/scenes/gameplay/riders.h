#pragma once

#include "art/cast/people.h"

namespace brindlemoor::scenes {

/// Seats someone on a dressed stallion (best with `Tack::Reins`), hands on the reins and feet in the stirrups. The
/// object it answers has the animator and the `RiderIKAdjust`; switch it off to take him out of the saddle.
scene::Object& addRider(scene::Object& horse, art::Who who);

/// Seats someone on a dressed wagon, holding the reins. He too has an animator and a `RiderIKAdjust`.
scene::Object& addDriver(scene::Object& wagon, art::Who who);

}  // namespace brindlemoor::scenes
