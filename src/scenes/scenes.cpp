/*
 * Connects scene names to the functions that build them, and loads the data the scenes share.
 * checkSharedData discards what it fetches, as it is called just so that loading errors surface
 * there.
 */
#include "scenes/scenes.h"

#include "ads/settings.h"
#include "art/valley/valley.h"
#include "flow/names.h"
#include "platform/scene/world.h"
#include "scenes/economy.h"
#include "scenes/gameplay/stage.h"
#include "scenes/screens/screens.h"

namespace brindlemoor::scenes {

void checkSharedData() {
  scene::service<Settings>();
  economy();
  art::valley();
}

void registerScenes(scene::World& world) {
  world.registerScene(scene_names::splash, buildSplash);
  world.registerScene(scene_names::mainMenu, buildMainMenu);
  // Both store names lead to the same builder, so a change to buildStable shows under either.
  world.registerScene(scene_names::playerStore, buildStable);
  world.registerScene(scene_names::skinStore, buildStable);
  world.registerScene(scene_names::levelSelection, buildLevelSelection);
  world.registerScene(scene_names::secondLevelSelection, buildSecondLevelSelection);
  world.registerScene(scene_names::loading, buildLoading);
  world.registerScene(scene_names::gameplay, buildMainScene);
}

}  // namespace brindlemoor::scenes
