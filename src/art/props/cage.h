#pragma once

#include "platform/math/math.h"

namespace brindlemoor::scene {
class Object;
}

/// The trapper's cage, in the three pieces that come apart. Its gate is on its +z side.
namespace brindlemoor::art::cage {

inline constexpr Vec3 size{5, 2.5f, 4.4f};
inline constexpr Vec3 gateSize{2.8f, 2.3f, 0.1f};
inline constexpr Vec3 hinge{-gateSize.x / 2, 0, size.z / 2};

void addFrame(scene::Object& object);
/// It reaches along +x from the object, which stands at the hinge.
void addGate(scene::Object& object);
void addLock(scene::Object& object);

}  // namespace brindlemoor::art::cage
