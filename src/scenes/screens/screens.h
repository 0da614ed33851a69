#pragma once

// Every scene but the gameplay scene.

namespace brindlemoor::scenes {

/// Also creates the services that last for the whole run.
void buildSplash();
void buildMainMenu();
/// The store in which the horse is dressed.
void buildStable();
void buildLevelSelection();
void buildSecondLevelSelection();
void buildLoading();

}  // namespace brindlemoor::scenes
