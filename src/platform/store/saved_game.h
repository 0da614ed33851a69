#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/service.h"

namespace brindlemoor::store {

using Values = std::map<std::string, int, std::less<>>;

/// What one frame did to the saved game.
struct Changes {
  bool eraseFirst = false;
  bool durable = false;  ///< Must reach the disk itself, not just the system's cache.
  Values written;

  bool empty() const { return !eraseFirst && !durable && written.empty(); }
  void applyTo(Values& values) const;
};

/// Where the saved game lies between runs.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual Values load() = 0;
  /// Saves all of the changes or none, and says which.
  virtual bool commit(const Changes& changes) = 0;
  /// Does the slow work that it has put off, at a moment when a pause does not show.
  virtual void tidy() {}
  virtual std::filesystem::path folder() const { return {}; }
};

/// Lasts as long as someone holds it, so it can be handed from one application to the next.
class MemoryStorage : public Storage {
 public:
  Values load() override { return values; }
  bool commit(const Changes& changes) override {
    changes.applyTo(values);
    return true;
  }

  Values values;
};

/// The service behind the functions of "store.h".
class SavedGame : public scene::Service {
 public:
  explicit SavedGame(std::shared_ptr<Storage> storage) : storage(std::move(storage)), values(this->storage->load()) {}
  ~SavedGame() override;
  void onPhase(scene::Phase phase) override;
  void onSceneChange() override { storage->tidy(); }

  std::shared_ptr<Storage> storage;
  Values values;
  Changes unsaved;
  double nextTry = 0;  ///< The real time before which a commit that failed is not repeated.
  scene::Event<> erased;
  std::vector<std::function<void()>> eraseHandlers;
};

}  // namespace brindlemoor::store
