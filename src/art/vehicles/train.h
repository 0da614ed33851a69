#pragma once

namespace brindlemoor::scene {
class Object;
}

namespace brindlemoor::art {

/// A steam engine with its tender and up to four carriages, for straight track. It faces +z, with its origin on top
/// of the rails under the middle of the engine. The wheels turn as the object moves; the child "smoke" puffs.
void dressTrain(scene::Object& object, int carriages = 3);

}  // namespace brindlemoor::art
