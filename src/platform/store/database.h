#pragma once

#include <stdexcept>

#include "platform/store/saved_game.h"

struct sqlite3;

namespace brindlemoor::store {

/// One SQLite file with the table `ints(key TEXT PRIMARY KEY, value INTEGER)`. Every failure throws.
class Database {
 public:
  /// Everything in the file, which stays as it is. Works on a full or a read-only disk too.
  static Values read(const std::filesystem::path& file);
  /// Makes a new file, and waits until the disk has it.
  static void create(const std::filesystem::path& file, const Values& values);

  /// Opens an existing file for commits that do not wait for the disk.
  explicit Database(const std::filesystem::path& file);
  /// One transaction. Once it returns, the changes survive the death of this process. After a failure,
  /// close the database: that rolls the transaction back.
  void commit(const Changes& changes);
  /// Folds the log of commits into the file, if it has grown long. That waits for the disk.
  void foldLongLog();

 private:
  Database(const std::filesystem::path& file, std::string_view parameters, const char* setUp);
  Values readAll();
  void execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  int commitsInLog = 0;
};

}  // namespace brindlemoor::store
