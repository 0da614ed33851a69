// Loading and unloading scenes.

#include <cctype>

#include "platform/scene/world.h"

namespace brindlemoor::scene {

void World::registerScene(std::string name, std::function<void()> build) {
  // A name that is known keeps its id and gets the new build, so the ids in loadedScenes and loads
  // stay valid.
  const int known = sceneIdOf(name);
  (known == noScene ? scenes.emplace_back() : scenes[known]) = {std::move(name), std::move(build)};
}

int World::sceneIdOf(std::string_view name) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (int id = 0; id < int(scenes.size()); ++id) {
    if (std::ranges::equal(scenes[id].name, name, sameLetter)) return id;
  }
  return noScene;
}

// An unknown name gives noScene, which is never among the loaded ids, so the answer is false.
bool World::isLoaded(std::string_view name) const { return std::ranges::count(loadedScenes, sceneIdOf(name)) > 0; }

const std::string& World::activeName() const {
  static const std::string none;
  return loadedScenes.empty() ? none : scenes[loadedScenes.front()].name;
}

std::shared_ptr<LoadOperation> World::requestLoad(std::string_view name, LoadMode mode, int framesToWait) {
  const int id = sceneIdOf(name);
  if (id == noScene) {
    log::error("There is no scene named '{}'", name);
    return nullptr;
  }
  return loads.emplace_back(Load{id, mode, framesToWait, std::make_shared<LoadOperation>()}).operation;
}

std::shared_ptr<LoadOperation> World::requestUnload(std::string_view name) {
  const int id = sceneIdOf(name);
  // Removes every entry of the id: a scene added twice goes as a whole, as the objects of both
  // loads carry the same id.
  if (std::erase(loadedScenes, id) == 0) return nullptr;
  for (Object* root : roots) {
    if (root->sceneId == id) destroy(*root);
  }
  sceneForNewObjects = loadedScenes.empty() ? noScene : loadedScenes.front();
  return unloads.emplace_back(std::make_shared<LoadOperation>());
}

void World::runLoads() {
  for (const auto& unload : std::exchange(unloads, {})) *unload = {.progress = 1, .done = true};

  std::vector<Load> ready;
  std::erase_if(loads, [&ready](Load& load) {
    load.operation->progress = 0.9f;
    // With 2 frames to wait, two calls pass the load over and the third may activate it.
    if (load.framesToWait > 0) {
      --load.framesToWait;
      return false;
    }
    if (load.operation->allowActivation) ready.push_back(load);
    return load.operation->allowActivation;
  });
  for (auto load = ready.begin(); load != ready.end(); ++load) {
    // A later Single load would destroy what this one builds. Of an additive A, a single B and an
    // additive C, only B and C are built, yet A is reported done too.
    const bool replacedAtOnce =
        std::any_of(load + 1, ready.end(), [](const Load& later) { return later.mode == LoadMode::Single; });
    if (!replacedAtOnce) activate(*load);
    *load->operation = {.progress = 1, .done = true};
  }
}

void World::activate(const Load& load) {
  if (load.mode == LoadMode::Single) {
    // Hooks that run during the destruction may create new roots, so the sweep repeats until it
    // finds nothing to destroy.
    const auto destroyScenes = [this] {
      for (Object* root : roots) {
        if (root->sceneId != persistentScene) destroy(*root);
      }
      return !doomedObjects.empty();
    };
    while (destroyScenes()) runDestruction();
    loadedScenes.clear();
    for (std::size_t index = 0; index < services.size(); ++index) services[index]->onSceneChange();
  }
  loadedScenes.push_back(load.sceneId);
  // What the build creates belongs to this scene. Afterwards new objects go to the first loaded
  // scene again, which after an additive load is the older one.
  sceneForNewObjects = load.sceneId;
  guarded(nullptr, [&] { assemble(scenes[load.sceneId].build); });
  unstartedScene = true;
  sceneForNewObjects = loadedScenes.empty() ? noScene : loadedScenes.front();
}

}  // namespace brindlemoor::scene
