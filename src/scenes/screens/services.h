#pragma once

namespace brindlemoor::scenes {

/// Creates the persistent ad driver, analytics initializer and loading overlay, as the settings describe them.
/// Call it while a scene is built; on a later visit the first two stay as they are and the overlay is replaced.
void addAdServices();

/// For a scene that an ad break leads to: takes the loading overlay down at its first frame.
void addLoadingCheck();

}  // namespace brindlemoor::scenes
