#pragma once

namespace brindlemoor::scenes {

/// The sort order of the loading overlay's canvas. It stands still with the time, so a panel that stops time must
/// lie above it; everything else lies below.
inline constexpr int loadingOverlaySortOrder = 500;

/// Creates the persistent ad driver, analytics initializer and loading overlay, as the settings describe them.
/// Call it while a scene is built; on a later visit the first two stay as they are and the overlay is replaced.
void addAdServices();

/// For a scene that an ad break leads to: takes the loading overlay down at its first frame.
void addLoadingCheck();

}  // namespace brindlemoor::scenes
