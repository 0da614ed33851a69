#include "platform/store/database.h"

#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace brindlemoor::store {
namespace {

/// The file itself is at fault, not the disk or the way it was opened.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damaged(sqlite3_errmsg(connection));
  }
  throw std::runtime_error(sqlite3_errmsg(connection));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection(connection) {
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  bool nextRow() {
    const int result = sqlite3_step(handle);
    check(connection, result);
    return result == SQLITE_ROW;
  }

  std::string text(int column) {
    const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    if (!letters) throw Damaged("a key is missing");
    return {letters, std::size_t(sqlite3_column_bytes(handle, column))};
  }

  int integer(int column) {
    const bool whole = sqlite3_column_type(handle, column) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(handle, column);
    if (!whole || !std::in_range<int>(value)) throw Damaged("a value is not a whole number of 32 bits");
    return int(value);
  }

  void runWith(const std::string& key, int value) {
    check(connection, sqlite3_bind_text(handle, 1, key.data(), int(key.size()), SQLITE_STATIC));
    check(connection, sqlite3_bind_int(handle, 2, value));
    nextRow();
    sqlite3_reset(handle);
  }

 private:
  sqlite3* connection;
  sqlite3_stmt* handle = nullptr;
};

std::string uriOf(const std::filesystem::path& file, std::string_view parameters) {
  std::string uri = "file://";
  for (const char letter : std::filesystem::absolute(file).string()) {
    uri +=
        letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", int(letter)) : std::string(1, letter);
  }
  return fmt::format("{}?{}", uri, parameters);
}

}  // namespace

Database::Database(const std::filesystem::path& file, std::string_view parameters, const char* setUp)
    : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  const int result = sqlite3_open_v2(uriOf(file, parameters).c_str(), &opened, flags, nullptr);
  connection.reset(opened);
  check(opened, result);
  execute(setUp);
}

// With a write-ahead log, a commit is one append to a file that the system holds on to. Left to itself, SQLite
// would fold the log in ten times as often, in whatever frame filled it.
Database::Database(const std::filesystem::path& file)
    : Database(file, "mode=rw",
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 10000") {}

Values Database::read(const std::filesystem::path& file) {
  try {
    // Without locks SQLite keeps the log's index in memory, and so needs no room on the disk.
    return Database(file, "mode=ro&vfs=unix-none", "PRAGMA locking_mode = EXCLUSIVE").readAll();
  } catch (const Damaged&) {
    throw;
  } catch (const std::runtime_error&) {
    // It still wants to create a log if there is none, which a read-only disk refuses.
    std::error_code missing;
    if (std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing) throw;
    return Database(file, "mode=ro&immutable=1", "").readAll();
  }
}

void Database::create(const std::filesystem::path& file, const Values& values) {
  std::filesystem::remove(file);
  Database(file, "mode=rwc", "PRAGMA journal_mode = OFF; CREATE TABLE ints(key TEXT PRIMARY KEY, value INTEGER)")
      .commit({.written = values});
}

Values Database::readAll() {
  Statement integrity(connection.get(), "PRAGMA integrity_check");
  if (!integrity.nextRow() || integrity.text(0) != "ok") throw Damaged("the file is damaged");
  Values values;
  for (Statement rows(connection.get(), "SELECT key, value FROM ints"); rows.nextRow();) {
    values[rows.text(0)] = rows.integer(1);
  }
  return values;
}

void Database::commit(const Changes& changes) {
  execute("BEGIN IMMEDIATE");
  if (changes.eraseFirst) execute("DELETE FROM ints");
  Statement write(connection.get(), "INSERT OR REPLACE INTO ints(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : changes.written) write.runWith(key, value);
  execute("COMMIT");
  ++commitsInLog;
}

void Database::foldLongLog() {
  constexpr int longLog = 200;
  if (commitsInLog < longLog) return;
  commitsInLog = 0;
  // A failure loses nothing: the log stays as it is.
  sqlite3_wal_checkpoint(connection.get(), nullptr);
}

void Database::execute(const char* sql) {
  check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace brindlemoor::store
