#pragma once
// The settings store in an SQLite database: one table of typed values, WAL
// journal. Values are read from memory; writes collect there and a save puts
// them all in one committed transaction.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/debug_log.h"
#include "platform/settings_store.h"

struct sqlite3;

namespace orchard {

class SqliteSettingsStore final : public ISettingsStore {
 public:
  // The store at `path`, created with its folder when missing. A file that is
  // damaged or from a newer version is renamed aside (never deleted) with one
  // line in the log, and a fresh store takes its place. When the file cannot
  // be used at all the store lives in memory for this run.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& path, DebugLog* log);
  // A store that lasts as long as the object, for tests and throwaway sessions.
  static std::unique_ptr<SqliteSettingsStore> InMemory();

  // $ORCHARD_SAVE, else $XDG_DATA_HOME/orchard/settings.db, else ~/.local/share/orchard/settings.db.
  static std::filesystem::path DefaultPath();

  // The layout this code writes; a file with a higher one is set aside.
  static constexpr int kSchemaVersion = 1;

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  bool Save() override;

  // Where the store lives; empty when in memory.
  const std::filesystem::path& path() const { return path_; }
  bool HasUnsavedChanges() const { return !changed_.empty(); }

 private:
  using Value = std::variant<int, float, std::string>;

  SqliteSettingsStore(sqlite3* db, std::filesystem::path path, DebugLog* log)
      : db_(db), path_(std::move(path)), log_(log) {}
  // Reads every row into memory; false when the table is not one this code wrote.
  bool Load();
  void Set(std::string_view key, Value value);
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void Report(const std::string& line) const;

  sqlite3* db_;
  std::filesystem::path path_;
  DebugLog* log_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;  // written or deleted since the last save
};

}  // namespace orchard
