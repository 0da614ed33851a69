#pragma once

#include <mutex>

#include "platform/scene/pass_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace brindlemoor::scene {

/// Owns the objects, the services and the clocks of one running application, and runs its frames. There is one at a
/// time; components reach it through the functions of "scene.h".
class World {
 public:
  explicit World(std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Destroys every object in order, gives the services a last `Commit`, and ends them.
  ~World();

  static World& current();

  /// `build` creates the scene's objects each time it is loaded.
  void registerScene(std::string name, std::function<void()> build);
  /// Runs one frame, `realSeconds` after the one before.
  void frame(float realSeconds);
  /// Lets real time pass with no frame, as it does under a full-screen ad.
  void passRealTime(float seconds) { clock.realNow += seconds; }
  /// Draws the world again as it stands, with no frame.
  void redraw() { runPhase(Phase::Draw); }
  /// Runs `call` on the main thread early in the next frame. Any thread may post.
  void post(std::function<void()> call);
  std::size_t objectCount() const { return objects.size(); }
  /// Whether a scene has been built whose objects have yet to see their first frame.
  bool hasUnstartedScene() const { return unstartedScene; }

  // The rest serves objects, components and the free functions of this folder.

  struct Clock {
    double now = 0, realNow = 0, physicsDebt = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::uint64_t frameCount = 0;
  };
  Clock clock;
  Scheduler scheduler;
  math::Random random;
  std::vector<Object*> roots;
  /// See `scene::rearrangements`.
  std::uint64_t rearrangements = 0;
  /// Counts a rearrangement: of the hierarchy, or a component that comes or goes.
  void rearranged(const Component* comingOrGoing = nullptr);
  /// See `scene::rearrangementsOf`.
  std::uint64_t rearrangementsOf(const std::type_info& type, bool (*matches)(const Component&));

  Object& createObject(std::string name, Object* parent);
  Object& instantiate(const Template& recipe, Object* parent, const Pose* pose);
  void assemble(const std::function<void()>& build);
  void adopt(Component& component);
  /// Runs whichever of `onCreate`, `onEnable` and `onDisable` are now due on these.
  void refresh(const std::vector<Component*>& components);
  void runFirstFrames();
  void destroy(Object& object);
  void destroy(Component& component);
  void makePersistent(Object& root) { root.sceneId = persistentScene; }

  std::shared_ptr<LoadOperation> requestLoad(std::string_view name, LoadMode mode, int framesToWait);
  std::shared_ptr<LoadOperation> requestUnload(std::string_view name);
  bool isLoaded(std::string_view name) const;
  const std::string& activeName() const;

  Service* serviceIn(std::size_t slot) const { return slot < serviceSlots.size() ? serviceSlots[slot] : nullptr; }
  void installService(std::size_t slot, std::unique_ptr<Service> service);

 private:
  struct Scene {
    std::string name;
    std::function<void()> build;
  };
  struct Load {
    int sceneId;
    LoadMode mode;
    int framesToWait;
    std::shared_ptr<LoadOperation> operation;
  };
  static constexpr int noScene = -1, persistentScene = -2;

  void runPhase(Phase phase);
  void runPosted();
  void runPhysicsSteps();
  void refreshLiveness(Component& component);
  void enlist(Component& component);
  void runDestruction();
  void release(Object& object);
  int sceneIdOf(std::string_view name) const;
  void runLoads();
  void activate(const Load& load);

  std::vector<std::unique_ptr<Object>> objects;
  std::uint64_t nextSerial = 0;
  /// For `rearrangementsOf`: what any search may find changes with the hierarchy, and with the components of a class
  /// that its own count follows.
  struct ClassWatch {
    const std::type_info* type;
    bool (*matches)(const Component&);
    std::uint64_t comingsAndGoings = 0;
  };
  std::uint64_t hierarchyChanges = 0;
  std::vector<ClassWatch> classWatches;
  int assemblyDepth = 0;
  std::vector<Component*> heldBack;
  std::vector<Ref<Component>> awaitingFirstFrame;
  bool inFirstFrames = false;
  bool unstartedScene = false;
  PassList physicsPass, framePass, latePass;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;

  std::vector<Scene> scenes;
  std::vector<int> loadedScenes;  ///< The current scene first.
  int sceneForNewObjects = noScene;
  std::vector<Load> loads;
  std::vector<std::shared_ptr<LoadOperation>> unloads;

  std::vector<std::unique_ptr<Service>> services;
  std::vector<Service*> serviceSlots;

  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
};

}  // namespace brindlemoor::scene
