#include "scenes/scenes.h"

#include "flow/names.h"
#include "platform/scene/world.h"

namespace brindlemoor::scenes {

void registerScenes(scene::World& world) {
  world.registerScene(scene_names::splash, [] {});
}

}  // namespace brindlemoor::scenes
