/*
 * Serves reads from a map in memory and gathers changed values in a pending batch. The service
 * hands that batch to storage in the commit phase and clears it once storage reports success.
 * After a failure the batch stays, and goes on gathering writes until the next try.
 */
#include "platform/store/store.h"

#include "platform/scene/time.h"
#include "platform/store/saved_game.h"

namespace brindlemoor::store {
namespace {

constexpr double retrySeconds = 2;

SavedGame& savedGame() { return scene::service<SavedGame>(); }

}  // namespace

void Changes::applyTo(Values& values) const {
  // Erasing comes first, so values set after an `eraseAll` survive it.
  if (eraseFirst) values.clear();
  for (const auto& [key, value] : written) values[key] = value;
}

void SavedGame::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Commit || unsaved.empty() || time::realNow() < nextTry) return;
  if (storage->commit(unsaved)) {
    unsaved = {};
  } else {
    nextTry = time::realNow() + retrySeconds;
  }
}

SavedGame::~SavedGame() {
  if (!unsaved.empty()) storage->commit(unsaved);
}

int get(std::string_view key, int fallback) {
  const Values& values = savedGame().values;
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

void set(std::string_view key, int value) {
  // `get` gives 0 for an absent key, so `has` is what lets a first 0 be stored.
  if (has(key) && get(key) == value) return;
  savedGame().values[std::string(key)] = value;
  savedGame().unsaved.written[std::string(key)] = value;
}

bool has(std::string_view key) { return savedGame().values.contains(key); }

void eraseAll() {
  SavedGame& game = savedGame();
  game.values.clear();
  // Writes from before the erase must not come back when the batch is applied.
  game.unsaved.written.clear();
  game.unsaved.eraseFirst = true;
  // Runs over a copy, since a handler may register another and make the vector reallocate.
  for (const auto& handler : std::vector(game.eraseHandlers)) scene::guarded(nullptr, handler);
  game.erased();
}

scene::Event<>& onErased() { return savedGame().erased; }

void whenErased(std::function<void()> handler) { savedGame().eraseHandlers.push_back(std::move(handler)); }

void flush() { savedGame().unsaved.durable = true; }

std::filesystem::path folder() { return savedGame().storage->folder(); }

}  // namespace brindlemoor::store
