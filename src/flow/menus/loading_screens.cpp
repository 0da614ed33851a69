/*
 * Carries the game across scene changes in three separate ways. One component fills a bar by
 * elapsed time and switches scene when it is full. Another waits in a routine, starts a background
 * load and copies its progress to a bar. The third keeps a single additive load held back from
 * activation; ActivateAndUnload releases it, and switchScenes then waits for the new scene before
 * it removes the old one.
 */
#include "flow/menus/loading_screens.h"

#include "ads/ad_manager.h"
#include "platform/ui/image.h"

namespace brindlemoor {
namespace {

constexpr float appOpenAtFill = 0.8f;
constexpr float secondsBeforeLoad = 2;
/// What a load reports until its scene switches.
constexpr float readyProgress = 0.9f;

}  // namespace

void LoadingBeforeMenu::onFirstFrame() {
  time::setScale(1);
  LoadingBool = false;
}

void LoadingBeforeMenu::onFrame() {
  if (LoadingBool) return;
  loadingBar->setFillAmount(loadingBar->fillAmount() + math::progress(time::delta(), LoadingTime));
  // The flag is set only once a manager exists, so a manager that appears late is still asked on a
  // later frame, and none is asked twice.
  if (loadingBar->fillAmount() >= appOpenAtFill && !appOpenRequested && AdManager::Instance) {
    appOpenRequested = true;
    AdManager::Instance->ShowAppOpenAdIfAvailable();
  }
  // The exact comparison depends on the fill amount stopping at 1 and not running past it.
  if (loadingBar->fillAmount() == 1) {
    scene::load(Scenetoload);
    LoadingBool = true;
  }
}

scene::Routine LoadingScript::load() {
  time::setScale(1);
  if (AdManager::Instance) AdManager::Instance->ShowMrecAd();
  co_await seconds(secondsBeforeLoad);
  const std::shared_ptr<scene::LoadOperation> operation = scene::loadAsync(sceneToLoad);
  if (!operation) co_return;
  while (!operation->done) {
    // Progress of 0.45 is drawn as it is, while 0.9 is already drawn as a full bar, because the
    // load reports no more than that until the switch.
    loadingFiller->get<ui::Image>()->setFillAmount(operation->progress >= readyProgress ? 1 : operation->progress);
    co_await nextFrame();
  }
  log::info("loading is complete");
  loadingObj->destroy();
}

void LoadingScript::onDestroy() {
  if (AdManager::Instance) AdManager::Instance->HideMrecAd();
}

void ScenePreloader::onCreate() {
  if (Instance) return object().destroy();
  Instance = this;
  object().makePersistent();
}

void ScenePreloader::onFirstFrame() {
  // A duplicate leaves Instance on the first preloader, so this check keeps it from starting a
  // load of its own.
  if (Instance != this) return;
  currentSceneName = scene::activeName();
  PreloadScene("MainScene");
}

void ScenePreloader::PreloadScene(const std::string& sceneName) {
  if (preloadOperation) return;
  preloadOperation = scene::loadAsync(sceneName, scene::LoadMode::Additive);
  if (preloadOperation) preloadOperation->allowActivation = false;
}

void ScenePreloader::ActivateAndUnload(const std::string& preloadedSceneName, const std::string& sceneToUnload) {
  if (!preloadOperation || preloadOperation->done) {
    return log::warning("Preloaded scene is not ready or already active.");
  }
  // The load has to be released here, since switchScenes does nothing but wait for it to be done.
  preloadOperation->allowActivation = true;
  startRoutine(switchScenes(preloadedSceneName, sceneToUnload));
}

// The names are taken by value because the routine goes on after its caller has returned, when
// references to the caller's strings could dangle.
scene::Routine ScenePreloader::switchScenes(std::string preloadedSceneName, std::string sceneToUnload) {
  while (!preloadOperation->done) co_await nextFrame();
  const std::shared_ptr<scene::LoadOperation> unload = scene::unloadAsync(sceneToUnload);
  while (unload && !unload->done) co_await nextFrame();
  currentSceneName = preloadedSceneName;
}

void ScenePreloader::UnloadPreloadedScene(const std::string& sceneName) {
  if (!scene::unloadAsync(sceneName)) log::warning("Scene {} is not loaded.", sceneName);
}

}  // namespace brindlemoor
