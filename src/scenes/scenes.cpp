#include "scenes/scenes.h"

#include "flow/names.h"
#include "platform/scene/world.h"
#include "scenes/gameplay/stage.h"
#include "scenes/title.h"

namespace brindlemoor::scenes {

void registerScenes(scene::World& world) {
  world.registerScene(scene_names::splash, buildTitle);
  world.registerScene(scene_names::gameplay, buildMainScene);
}

}  // namespace brindlemoor::scenes
