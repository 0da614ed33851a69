#pragma once

namespace brindlemoor::scene {
class World;
}

namespace brindlemoor::scenes {

/// Makes every scene of the game loadable by its name.
void registerScenes(scene::World& world);

}  // namespace brindlemoor::scenes
