/*
 * Serves settings from a map that is filled from SQLite once, and writes back only the keys that
 * changed. Open has TryOpen sort a file into usable or one of three problems, then has Load read
 * the rows; depending on the outcome it keeps the file, renames it aside and starts a new one, or
 * falls back to InMemory. Setters and DeleteKey touch only values_ and note the key in changed_.
 * Save walks changed_ and looks each key up in values_ to decide between writing and deleting its
 * row.
 */
#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace orchard {
namespace {

// The kind column holds the index of the value's alternative in the store's variant.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// A prepared statement that finalizes itself.
class Statement {
 public:
  // A failed prepare leaves statement_ null, which operator bool reports and sqlite3_finalize
  // accepts.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// SQLite gives no handle at all when it cannot allocate one, so there may be no connection to ask.
std::string ErrorText(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "cannot open"; }

// Open acts on the difference: Damaged and Newer files are renamed aside, while an Unusable one
// stays where it is and memory is used instead.
enum class Problem { None, Damaged, Newer, Unusable };

struct Attempt {
  sqlite3* db = nullptr;
  Problem problem = Problem::None;
  std::string detail;
};

// A single-value query (a pragma); nullopt when it fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
  Statement statement(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(statement.get(), 0);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Counts every schema object not named settings, so a file with tables users and settings gives
// "1" and true. A failed query also counts as foreign.
bool HasForeignTables(sqlite3* db) {
  const auto count = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name <> 'settings'");
  return !count || *count != "0";
}

bool CreateSchema(sqlite3* db) {
  // The version is set in the same transaction as the table, so a file never carries one without
  // the other from here. The value column has no declared type on purpose of its checks in Load:
  // SQLite then stores what was bound, and 2.0 stays a float instead of becoming an integer.
  const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS settings ("
      " key TEXT PRIMARY KEY NOT NULL,"
      " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
      " value NOT NULL) WITHOUT ROWID;"
      "PRAGMA user_version = " +
      std::to_string(SqliteSettingsStore::kSchemaVersion) + ";COMMIT;";
  if (Execute(db, sql.c_str())) return true;
  // sqlite3_exec stops at the first statement that fails, which can leave the transaction open.
  Execute(db, "ROLLBACK");
  return false;
}

// Opens and checks the database at `location`; the caller owns a returned db.
Attempt TryOpen(const std::string& location) {
  Attempt attempt;
  if (sqlite3_open_v2(location.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    attempt.problem = Problem::Unusable;
    attempt.detail = ErrorText(attempt.db);
    return attempt;
  }
  // Waits up to five seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(attempt.db, 5000);
  // Opening does not yet read the file; this query is the first to do so, and a file that is not a
  // database shows itself here.
  const auto version = QueryText(attempt.db, "PRAGMA user_version");
  if (!version) {
    const int code = sqlite3_errcode(attempt.db);
    // Other errors, such as a lock or failed I/O, say nothing about the content, so they must not
    // get the file renamed.
    attempt.problem = code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Problem::Damaged : Problem::Unusable;
    attempt.detail = ErrorText(attempt.db);
    return attempt;
  }
  // A new database reports 0. With kSchemaVersion at 1, 0 leads to CreateSchema, 1 is used as it
  // is and 2 is Newer.
  const int layout = std::atoi(version->c_str());
  if (layout > SqliteSettingsStore::kSchemaVersion) {
    attempt.problem = Problem::Newer;
    attempt.detail =
        "layout " + *version + ", this version reads up to " + std::to_string(SqliteSettingsStore::kSchemaVersion);
    return attempt;
  }
  const auto check = QueryText(attempt.db, "PRAGMA quick_check");
  if (!check || *check != "ok") {
    attempt.problem = Problem::Damaged;
    attempt.detail = check ? *check : ErrorText(attempt.db);
    return attempt;
  }
  if (layout == 0 && HasForeignTables(attempt.db)) {
    attempt.problem = Problem::Damaged;
    attempt.detail = "not a settings store";
    return attempt;
  }
  // The journal mode sticks to the file; full sync makes a commit survive power loss too.
  Execute(attempt.db, "PRAGMA journal_mode = WAL");
  // Unlike the journal mode, this setting belongs to the connection and has to be made at each
  // open.
  Execute(attempt.db, "PRAGMA synchronous = FULL");
  if (layout == 0 && !CreateSchema(attempt.db)) {
    attempt.problem = Problem::Unusable;
    attempt.detail = ErrorText(attempt.db);
  }
  return attempt;
}

// The first "<path>.<what>-N" that is free.
std::filesystem::path AsideName(const std::filesystem::path& path, const char* what) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = path;
    // Appends to the whole file name: settings.db becomes settings.db.damaged-1, or
    // settings.db.damaged-2 if that is taken.
    candidate += "." + std::string(what) + "-" + std::to_string(n);
    std::error_code error;
    if (!std::filesystem::exists(candidate, error) && !error) return candidate;
  }
}

// Moves the database and its journal files aside together, so the set-aside
// copy still opens as it was.
bool SetAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) return false;
  // Commits not yet copied into the main file exist only in the -wal file. Either journal may be
  // missing, as SQLite normally removes both on a clean close.
  for (const char* journal : {"-wal", "-shm"}) {
    std::filesystem::path from = path;
    from += journal;
    std::filesystem::path to = aside;
    to += journal;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
  }
  return true;
}

bool BindValue(sqlite3_stmt* statement, int index, const std::variant<int, float, std::string>& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number) == SQLITE_OK;
  if (const float* real = std::get_if<float>(&value)) {
    // A double holds every finite float exactly, so Load's cast back to float returns the same
    // value.
    return sqlite3_bind_double(statement, index, static_cast<double>(*real)) == SQLITE_OK;
  }
  const std::string& text = std::get<std::string>(value);
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::InMemory() {
  sqlite3* db = TryOpen(":memory:").db;
  // The empty path marks the store as living in memory, and with a null log its Report calls write
  // nothing.
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, {}, nullptr));
  return store;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& path, DebugLog* log) {
  const std::string where = "settings store " + path.string() + ": ";
  const auto fallBack = [&](const std::string& why) {
    if (log != nullptr) log->LogError(where + why + "; settings are kept in memory for this run");
    return InMemory();
  };
  std::error_code error;
  // The error is not looked at: without the folder, TryOpen fails and Open falls back to memory.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);

  Attempt attempt = TryOpen(path.string());
  std::unique_ptr<SqliteSettingsStore> store;
  if (attempt.problem == Problem::None) {
    // The store owns the connection from here on and closes it in its destructor.
    store.reset(new SqliteSettingsStore(attempt.db, path, log));
    if (store->Load()) return store;
    store.reset();  // closes the file
    // The store has already closed the connection, so the attempt must not keep the pointer.
    // Marking it Damaged sends the file down the same path as one that failed its checks.
    attempt = {nullptr, Problem::Damaged, "unreadable values"};
  } else {
    sqlite3_close_v2(attempt.db);
  }
  // Has to come before the renaming below, so a file that is merely locked or unreadable stays in
  // place.
  if (attempt.problem == Problem::Unusable) return fallBack(attempt.detail);

  const bool newer = attempt.problem == Problem::Newer;
  const std::filesystem::path aside = AsideName(path, newer ? "newer" : "damaged");
  if (!SetAside(path, aside))
    return fallBack((newer ? "written by a newer version (" : "damaged (") + attempt.detail +
                    ") and cannot be moved aside");
  if (log != nullptr) {
    log->LogError(where + (newer ? "written by a newer version (" : "damaged (") + attempt.detail + "); set aside as " +
                  aside.string() + ", starting with fresh settings");
  }
  // The old file has been moved away, so this creates an empty store and there are no rows to
  // Load. It is tried once; another failure means memory.
  Attempt fresh = TryOpen(path.string());
  if (fresh.problem != Problem::None) {
    sqlite3_close_v2(fresh.db);
    return fallBack(fresh.detail);
  }
  return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(fresh.db, path, log));
}

std::filesystem::path SqliteSettingsStore::DefaultPath() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
  };
  if (const std::string save = variable("ORCHARD_SAVE"); !save.empty()) return save;
  const std::filesystem::path file = std::filesystem::path("orchard") / "settings.db";
  // A relative XDG_DATA_HOME is ignored and HOME is tried next.
  if (const std::string data = variable("XDG_DATA_HOME"); !data.empty() && data.front() == '/') return data / file;
  if (const std::string home = variable("HOME"); !home.empty())
    return std::filesystem::path(home) / ".local/share" / file;
  // With no variable to go by, the path is relative to the working directory.
  return file;
}

SqliteSettingsStore::~SqliteSettingsStore() { sqlite3_close_v2(db_); }

// A false result can leave values_ partly filled, so the store is to be discarded, as Open does.
bool SqliteSettingsStore::Load() {
  Statement statement(db_, "SELECT key, kind, value FROM settings");
  if (!statement) return false;
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = statement.get();
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    const int type = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
      case kInt: {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // Reading 64 bits first lets a number such as 3000000000 be refused instead of cut down to
        // an int.
        if (type != SQLITE_INTEGER || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max()) {
          return false;
        }
        // Written straight into the map, not through Set, so loaded keys do not count as changed.
        values_[std::move(key)] = static_cast<int>(number);
        break;
      }
      case kFloat:
        if (type != SQLITE_FLOAT) return false;
        values_[std::move(key)] = static_cast<float>(sqlite3_column_double(row, 2));
        break;
      case kString:
        if (type != SQLITE_TEXT) return false;
        values_[std::move(key)] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                              static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        break;
      default:
        return false;
    }
  }
  // The loop also ends on a read error; only SQLITE_DONE means that all rows were seen.
  return step == SQLITE_DONE;
}

template <typename T>
T SqliteSettingsStore::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // The kind must match exactly, with no conversion: GetInt on a key that holds 1.5f returns the
  // default.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get(key, std::string(defaultValue));
}

void SqliteSettingsStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted, so ten writes to one key cost one row in Save, which takes the latest
  // value. The lookup comes first to avoid building a string for a key already listed.
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SqliteSettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SqliteSettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  // The key is noted even if it was never saved; Save's DELETE then matches no row, which is not
  // an error.
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

bool SqliteSettingsStore::Save() {
  if (changed_.empty()) return true;
  Statement upsert(db_,
                   "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
  bool ok = upsert && remove && Execute(db_, "BEGIN IMMEDIATE");
  // Remembers whether a transaction was opened, since ok may turn false later and only an open one
  // needs the rollback.
  const bool begun = ok;
  for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
    const auto found = values_.find(*key);
    sqlite3_stmt* statement = found != values_.end() ? upsert.get() : remove.get();
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(statement);
    // SQLITE_STATIC makes SQLite use the key's own bytes, which stay put in changed_ while the
    // statement is stepped.
    ok = sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC) == SQLITE_OK;
    if (ok && found != values_.end()) {
      // The variant's index is what lands in the kind column, so reordering its types would change
      // the meaning of stored files.
      ok = sqlite3_bind_int(statement, 2, static_cast<int>(found->second.index())) == SQLITE_OK &&
           BindValue(statement, 3, found->second);
    }
    ok = ok && sqlite3_step(statement) == SQLITE_DONE;
  }
  ok = ok && Execute(db_, "COMMIT");
  if (ok) {
    // Cleared only after the commit; on failure the keys stay listed and the next Save tries them
    // all again.
    changed_.clear();
    return true;
  }
  // Reported before the rollback, which would replace the connection's error message with its own
  // result.
  Report("settings store " + (path_.empty() ? std::string("(memory)") : path_.string()) +
         ": save failed: " + ErrorText(db_));
  if (begun) Execute(db_, "ROLLBACK");
  return false;
}

void SqliteSettingsStore::Report(const std::string& line) const {
  if (log_ != nullptr) log_->LogError(line);
}

}  // namespace orchard
