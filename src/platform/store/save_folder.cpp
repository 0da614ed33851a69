/*
 * Keeps the saved values in memory and mirrors them to a SQLite file, so that play can go on while
 * the disk fails. The constructor claims the folder, reads the save or its fallback, and makes a
 * first commit. An empty database means that the next commit goes through open, which writes all
 * the values; saveIsOurs decides whether the file there must first be set aside.
 */
#include "platform/store/save_folder.h"

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log/log.h"

namespace brindlemoor::store {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

/// Also true for a file that is there but out of reach.
bool isThere(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

}  // namespace

SaveFolder::Descriptor::Descriptor(const fs::path& file) : number(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}

SaveFolder::Descriptor::~Descriptor() {
  if (number >= 0) close(number);
}

SaveFolder::SaveFolder(fs::path folder)
    : path(std::move(folder)), saveFile(path / "save.db"), lastGoodFile(path / "save.last-good.db") {
  if (claimFolder() && isThere(saveFile)) readSave();
  // Only after a good read: otherwise values from the fallback, or none at all, would replace the
  // last good copy.
  if (saveIsOurs) renewLastGoodCopy();
  commit({});
}

bool SaveFolder::claimFolder() {
  if (claim) return true;
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // The lock is on the folder itself, which needs no writing, and ends with the process however that ends.
  const bool opened = claim.emplace(path / ".").number >= 0;
  // Only a lock held elsewhere counts as taken. If flock fails for another reason, the folder is
  // used without a lock.
  const bool taken = opened && flock(claim->number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!opened || taken) claim.reset();
  if (taken) throw std::runtime_error("the game is already running with the save in " + path.string());
  return opened;
}

void SaveFolder::readSave() {
  try {
    values = Database::read(saveFile);
    saveIsOurs = true;
  } catch (const std::runtime_error& failure) {
    recoverFrom(failure.what());
  }
}

void SaveFolder::recoverFrom(std::string_view problem) {
  const char* outcome = "from the last good copy";
  try {
    values = Database::read(lastGoodFile);
  } catch (const std::runtime_error&) {
    outcome = "afresh";
  }
  log::warning("The saved game {} cannot be read ({}); starting {}", saveFile.string(), problem, outcome);
}

void SaveFolder::renewLastGoodCopy() {
  try {
    // Written under another name and then renamed, so the old copy stays whole until the new one
    // is complete.
    const fs::path draft = withSuffix(lastGoodFile, ".new");
    Database::create(draft, values);
    fs::rename(draft, lastGoodFile);
  } catch (const std::runtime_error& failure) {
    reportFailure(failure.what());
  }
}

bool SaveFolder::commit(const Changes& changes) {
  // Applied before the disk is tried, so a failed commit still leaves its changes in values for
  // open to write later.
  changes.applyTo(values);
  try {
    if (database) {
      database->commit(changes);
    } else {
      open();
    }
  } catch (const std::runtime_error& failure) {
    // Closing rolls back the open transaction and sends the next commit through open.
    database.reset();
    reportFailure(failure.what());
    return false;
  }
  if (std::exchange(failing, false)) log::info("The game is being saved again");
  if (changes.durable) startFlush();
  return true;
}

void SaveFolder::tidy() {
  if (database) database->foldLongLog();
}

void SaveFolder::open() {
  if (!claimFolder()) throw std::runtime_error("the folder cannot be made or opened");
  if (!saveIsOurs || !isThere(saveFile)) replaceSave();
  database.emplace(saveFile);
  database->commit({.eraseFirst = true, .written = values});
}

void SaveFolder::replaceSave() {
  const fs::path draft = withSuffix(saveFile, ".new");
  // The draft comes first: if the disk is full, this throws before the old save has been touched.
  Database::create(draft, values);
  if (isThere(saveFile)) setAside();
  // SQLite would take a log left under this name for the new file's own. setAside has by now moved
  // away the one worth keeping.
  for (const char* leftover : {"-wal", "-shm", "-journal"}) fs::remove(withSuffix(saveFile, leftover));
  fs::rename(draft, saveFile);
  saveIsOurs = true;
}

void SaveFolder::setAside() {
  fs::path kept;
  // Takes the first free number: with 1 and 2 in use, the save is kept as 3.
  for (int n = 1; kept.empty() || fs::exists(fs::symlink_status(kept)); ++n) {
    kept = path / fmt::format("save.unreadable-{}.db", n);
  }
  // A second name first, so that there is no moment without a save, which would look like a first start.
  std::error_code cannotLink;
  fs::create_hard_link(saveFile, kept, cannotLink);
  if (cannotLink) fs::rename(saveFile, kept);
  // The log may hold commits that are not yet in the main file, so it must follow under the
  // matching name.
  if (isThere(withSuffix(saveFile, "-wal"))) fs::rename(withSuffix(saveFile, "-wal"), withSuffix(kept, "-wal"));
  log::warning("The unreadable save is kept as {}", kept.string());
}

void SaveFolder::startFlush() {
  // One that has not begun yet will take this frame's writes along.
  if (flushQueued.exchange(true)) return;
  // Each flush owns the future of the one before, so the wait for that falls to the new thread and
  // not to the caller.
  flushing = std::async(std::launch::async, [this, earlier = std::move(flushing)]() mutable {
    earlier = {};  // Waits for it.
    // Cleared before the fsync: a commit that arrives during it may have missed it, and so has to
    // queue another.
    flushQueued = false;
    fsync(Descriptor(withSuffix(saveFile, "-wal")).number);
  });
}

void SaveFolder::reportFailure(std::string_view problem) {
  if (std::exchange(failing, true)) return;
  log::error("Cannot save the game in {} ({}); play goes on, and saving will be tried again", path.string(), problem);
}

}  // namespace brindlemoor::store
