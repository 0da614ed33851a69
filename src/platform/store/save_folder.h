#pragma once

#include <atomic>
#include <future>
#include <optional>

#include "platform/store/database.h"

namespace brindlemoor::store {

/// The saved game as "save.db" in a folder that it keeps to itself, with "save.last-good.db" from the last clean start
/// to fall back on. A file that cannot be read is kept as "save.unreadable-N.db".
class SaveFolder : public Storage {
 public:
  /// Throws only if another game is using the folder. Trouble with the disk is logged, and play goes on.
  explicit SaveFolder(std::filesystem::path folder);

  Values load() override { return values; }
  bool commit(const Changes& changes) override;
  void tidy() override;
  std::filesystem::path folder() const override { return path; }

 private:
  /// An open file or folder.
  struct Descriptor {
    explicit Descriptor(const std::filesystem::path& file);
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();
    int number;
  };

  bool claimFolder();
  void readSave();
  void recoverFrom(std::string_view problem);
  void renewLastGoodCopy();
  void open();
  void replaceSave();
  void setAside();
  void startFlush();
  void reportFailure(std::string_view problem);

  std::filesystem::path path, saveFile, lastGoodFile;
  Values values;
  bool saveIsOurs = false;  ///< Whatever lies under the save's name was read or written by this run.
  bool failing = false;
  std::optional<Descriptor> claim;
  std::optional<Database> database;
  std::atomic<bool> flushQueued = false;
  std::future<void> flushing;
};

}  // namespace brindlemoor::store
