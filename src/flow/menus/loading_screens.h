#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Image;
}

/// The splash screen: fills a bar, asks for the app-open ad on the way, and goes on to the menu.
class LoadingBeforeMenu : public scene::Component {
 public:
  Ref<ui::Image> loadingBar;
  bool LoadingBool = false;  ///< The next scene has been asked for.
  float LoadingTime = 0;     ///< Seconds for a full bar.
  std::string Scenetoload;

 private:
  void onFirstFrame() override;
  void onFrame() override;

  bool appOpenRequested = false;
};

/// The screen before a level: shows the medium rectangle for two seconds, then loads behind a bar.
class LoadingScript : public scene::Component {
 public:
  Ref<scene::Object> loadingObj;
  Ref<scene::Object> loadingFiller;
  std::string sceneToLoad;

 private:
  void onFirstFrame() override { startRoutine(load()); }
  void onDestroy() override;
  scene::Routine load();
};

/// Keeps a load of the gameplay scene waiting in the background. The first one lives on across scenes.
class ScenePreloader : public scene::Component {
 public:
  static inline Ref<ScenePreloader> Instance;

  /// Does nothing while a load is pending.
  void PreloadScene(const std::string& sceneName);
  void ActivateAndUnload(const std::string& preloadedSceneName, const std::string& sceneToUnload);
  void UnloadPreloadedScene(const std::string& sceneName);

  std::string currentSceneName;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  scene::Routine switchScenes(std::string preloadedSceneName, std::string sceneToUnload);

  std::shared_ptr<scene::LoadOperation> preloadOperation;
};

}  // namespace brindlemoor
