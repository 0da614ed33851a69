#pragma once

namespace brindlemoor::scene {
class World;
}

namespace brindlemoor::scenes {

/// Makes every scene of the game loadable by its name.
void registerScenes(scene::World& world);

/// Reads the settings, the economy and the valley, which no scene can do without. Throws a `data::Error` if one is
/// wrong.
void checkSharedData();

}  // namespace brindlemoor::scenes
