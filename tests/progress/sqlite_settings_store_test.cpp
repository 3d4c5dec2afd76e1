/*
 * Exercises the settings store against real files: typed reads with defaults, explicit saves, a
 * writer killed in mid-work, and files that cannot be used. Writes stay pending until Save, so the
 * persistence tests save through one store, close it and read through a second one on the same
 * path. The kill test runs its writer in a forked process and compares the file with what that
 * process reported on a pipe. Small helpers build the unusable files, which a table of cases then
 * feeds to Open.
 */
#include "platform/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "progress/temp_folder.h"
#include "support/test_files.h"

namespace orchard {
namespace {

using testing::TempFolder;

// The stream is a temporary, so it is flushed and closed when the statement ends, before a caller
// opens the path. An existing file is truncated, and binary mode keeps the bytes as given.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SqliteSettingsStore, TypedValuesAndDefaults) {
  auto store = SqliteSettingsStore::InMemory();
  EXPECT_EQ(store->GetInt("coins"), 0);
  EXPECT_EQ(store->GetInt("coins", 7), 7);
  EXPECT_EQ(store->GetFloat("string_timer", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("MUSIC"), "");
  EXPECT_EQ(store->GetString("isFTSetReward", "first"), "first");
  EXPECT_FALSE(store->HasKey("coins"));

  store->SetInt("coins", 250);
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_FALSE(store->HasKey("Coins")) << "keys are case-sensitive";
  EXPECT_EQ(store->GetInt("coins", 7), 250);
  EXPECT_EQ(store->GetFloat("coins", 1.5f), 1.5f) << "a value of another kind reads as the default";
  EXPECT_EQ(store->GetString("coins", "x"), "x");

  store->SetString("coins", "many");  // another kind replaces the value
  EXPECT_EQ(store->GetInt("coins", 7), 7);
  EXPECT_EQ(store->GetString("coins"), "many");

  store->DeleteKey("coins");
  EXPECT_FALSE(store->HasKey("coins"));
  // Deleting an absent key is harmless, and Save succeeds on a store that has no file.
  store->DeleteKey("never-there");
  EXPECT_TRUE(store->Save());
}

TEST(SqliteSettingsStore, SavedValuesOfEveryKindComeBackExactly) {
  TempFolder folder;
  const auto path = folder / "settings.db";
  // One third has no exact binary form, so a stored form with too few digits would fail the exact
  // comparison below.
  const float timer = 1.0f / 3.0f;
  // The length is passed because a plain C string would end at the inner nul. The 18 bytes are the
  // 17 written ones plus the literal's own terminator, so the value also ends in a nul.
  const std::string text("caf\xC3\xA9 \0 after nul", 18);
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    store->SetInt("low", std::numeric_limits<int>::min());
    store->SetInt("high", std::numeric_limits<int>::max());
    store->SetFloat("string_timer", timer);
    store->SetFloat("tiny", -1e-30f);
    store->SetString("PlayDate", text);
    store->SetString("empty", "");
    store->SetInt("gone", 1);
    ASSERT_TRUE(store->Save());
    // By now "gone" is in the file, so the second save has to remove it there. "changed" takes two
    // kinds between saves, and only the last one, the float, may come back.
    store->DeleteKey("gone");
    store->SetInt("changed", 1);
    store->SetFloat("changed", 2.0f);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  auto store = SqliteSettingsStore::Open(path, nullptr);
  EXPECT_EQ(store->GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("high"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetFloat("string_timer"), timer);
  EXPECT_EQ(store->GetFloat("tiny"), -1e-30f);
  EXPECT_EQ(store->GetString("PlayDate"), text);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("changed", -1), -1);
  EXPECT_EQ(store->GetFloat("changed"), 2.0f);
}

TEST(SqliteSettingsStore, OnlySavedWritesReachTheFile) {
  TempFolder folder;
  const auto path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    store->SetInt("hlevel", 4);
    ASSERT_TRUE(store->Save());
    // These two writes are still pending when the store is destroyed. Reading back 4 and no coins
    // shows that closing a store does not save.
    store->SetInt("hlevel", 5);
    store->SetInt("coins", 10);
    EXPECT_TRUE(store->HasUnsavedChanges());
  }
  auto store = SqliteSettingsStore::Open(path, nullptr);
  EXPECT_EQ(store->GetInt("hlevel"), 4);
  EXPECT_FALSE(store->HasKey("coins"));
}

TEST(SqliteSettingsStore, FileIsInWriteAheadMode) {
  TempFolder folder;
  const auto path = folder / "settings.db";
  auto store = SqliteSettingsStore::Open(path, nullptr);
  store->SetInt("k", 1);
  ASSERT_TRUE(store->Save());
  // Looked for while the store is still open, because SQLite normally removes this file when the
  // last connection closes.
  EXPECT_TRUE(std::filesystem::exists(folder / "settings.db-wal"));
}

// Keeps writing batches, saving each and reporting the saved batch number on a
// pipe, with more unsaved writes after every save, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int round, int report) {
  auto store = SqliteSettingsStore::Open(path, nullptr);
  for (int batch = 1;; ++batch) {
    for (int i = 0; i < 40; ++i) {
      store->SetInt("r" + std::to_string(round) + "_" + std::to_string(i), batch);
      // The letter follows the batch number, so the text can be worked out from the integer alone:
      // batch 27 gives 27 % 26 = 1, a run of 'b'.
      store->SetString("t" + std::to_string(round) + "_" + std::to_string(i), std::string(200, 'a' + batch % 26));
    }
    // _exit ends the child without running the exit handlers or flushing the stream buffers it
    // copied from the test process. The codes 2 and 3 tell a failed save from a failed report.
    if (!store->Save()) _exit(2);
    // Sent only after Save has returned true, so a number on the pipe is a promise that this batch
    // is in the file.
    if (write(report, &batch, sizeof batch) != sizeof batch) _exit(3);
    store->SetInt("unsaved", batch);
  }
}

TEST(SqliteSettingsStore, AKilledWriterLosesNothingItSaved) {
  TempFolder folder;
  const auto path = folder / "settings.db";
  std::vector<int> saved;  // the last batch each round reported as saved
  for (int round = 0; round < 4; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      WriteUntilKilled(path, round, pipe_ends[1]);
    }
    // The parent has to drop its copy of the write end. While it stays open, reading never meets
    // the end of the pipe, and the draining loop after the kill would hang.
    close(pipe_ends[1]);
    // Waits for batch 10, 17, 24 or 31 in rounds 0 to 3 before the kill. The loop also ends if the
    // child dies early and the pipe closes.
    int last = 0;
    int batch = 0;
    while (last < 10 + 7 * round && read(pipe_ends[0], &batch, sizeof batch) == sizeof batch) last = batch;
    usleep(static_cast<useconds_t>(300 * round));  // land the kill at varying points of a batch
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped no new reports can arrive. The loop below drains those still in the
    // pipe, so last becomes the newest batch reported.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);
    while (read(pipe_ends[0], &batch, sizeof batch) == sizeof batch) last = batch;
    close(pipe_ends[0]);
    ASSERT_GE(last, 10 + 7 * round);
    saved.push_back(last);

    DebugLog log;
    auto store = SqliteSettingsStore::Open(path, &log);
    // The message is evaluated only when the check fails, that is when there is a line, so front()
    // is not called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(store->path(), path);
    // All rounds share one file under their own key prefixes, so earlier rounds are checked again
    // after each later kill.
    for (int r = 0; r <= round; ++r) {
      // A save is all or nothing: every key of a round holds the same batch.
      const int value = store->GetInt("r" + std::to_string(r) + "_0");
      EXPECT_GE(value, saved[static_cast<std::size_t>(r)]) << "round " << r;
      // The kill can land after a save is complete but before its report is written, so the file
      // may be one batch ahead: with 17 reported, 17 and 18 are both right.
      EXPECT_LE(value, saved[static_cast<std::size_t>(r)] + 1) << "round " << r;
      for (int i = 1; i < 40; ++i) {
        ASSERT_EQ(store->GetInt("r" + std::to_string(r) + "_" + std::to_string(i)), value) << "round " << r;
        ASSERT_EQ(store->GetString("t" + std::to_string(r) + "_" + std::to_string(i)),
                  std::string(200, 'a' + value % 26));
      }
    }
  }
}

// A real store file whose layout version claims a later release.
void MakeNewerStore(const std::filesystem::path& path) {
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    store->SetInt("hlevel", 30);
    ASSERT_TRUE(store->Save());
  }
  // The version is changed through plain SQLite after the store has closed. The table and its data
  // stay valid, so the version number is the one thing Open can object to.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  const std::string sql = "PRAGMA user_version = " + std::to_string(SqliteSettingsStore::kSchemaVersion + 1);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Builds a readable SQLite file whose only table is not the store's. It is expected to be treated
// as damaged, just like one that cannot be read.
void MakeForeignDatabase(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

void MakeTruncatedStore(const std::filesystem::path& path) {
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    // 30,000 characters of text spread over several database pages, so cutting the file in half
    // lands well inside its content.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store->Save());
  }
  {
    // Fold the journal into the main file first, so the cut hits the table itself.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string bytes = ReadWholeFile(path);
  WriteFile(path, bytes.substr(0, bytes.size() / 2));
}

TEST(SqliteSettingsStore, UnusableFilesAreSetAsideAndAFreshStoreStarts) {
  // make builds the bad file at the given path, suffix is what Open appends to its name when
  // moving it away, and reported is a fragment the log line must contain.
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path&);
    const char* suffix;
    const char* reported;
  };
  const Case cases[] = {
      {"garbage", [](const std::filesystem::path& p) { WriteFile(p, std::string(5000, 'G') + "not a database"); },
       ".damaged-1", "damaged"},
      {"truncated", MakeTruncatedStore, ".damaged-1", "damaged"},
      {"foreign", MakeForeignDatabase, ".damaged-1", "damaged"},
      {"newer", MakeNewerStore, ".newer-1", "newer version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto path = folder / "settings.db";
    c.make(path);
    // Read before Open touches the path, to compare with the file set aside.
    const std::string original = ReadWholeFile(path);

    DebugLog log;
    auto store = SqliteSettingsStore::Open(path, &log);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines().front().text;
    EXPECT_NE(line.find(path.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reported), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);

    // += adds the suffix to the file name itself; / would look for a file inside a folder of that
    // name.
    auto aside = path;
    aside += c.suffix;
    EXPECT_EQ(ReadWholeFile(aside), original) << "the old file is kept as it was";
    // These keys were in the newer and the truncated file; neither may leak into the fresh store.
    EXPECT_FALSE(store->HasKey("hlevel"));
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("hlevel", 2);
    ASSERT_TRUE(store->Save());
    // Closed first, so that the second Open reads only what was saved. Its empty log shows that
    // the replacement is accepted as an ordinary store.
    store.reset();

    DebugLog again;
    store = SqliteSettingsStore::Open(path, &again);
    EXPECT_TRUE(again.lines().empty());
    EXPECT_EQ(store->GetInt("hlevel"), 2);
  }
}

TEST(SqliteSettingsStore, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder folder;
  const auto path = folder / "settings.db";
  WriteFile(path, std::string(4096, '1'));
  // The returned store is dropped at once, since moving the bad file away is done by Open itself.
  // The next bad file takes the next number instead of overwriting "-1".
  SqliteSettingsStore::Open(path, nullptr);
  WriteFile(path, std::string(4096, '2'));
  DebugLog log;
  SqliteSettingsStore::Open(path, &log);
  EXPECT_EQ(ReadWholeFile(folder / "settings.db.damaged-1"), std::string(4096, '1'));
  EXPECT_EQ(ReadWholeFile(folder / "settings.db.damaged-2"), std::string(4096, '2'));
  EXPECT_TRUE(log.Contains("settings.db.damaged-2"));
}

TEST(SqliteSettingsStore, AnUnreachablePathFallsBackToMemory) {
  TempFolder folder;
  WriteFile(folder / "plain-file", "x");
  // A regular file stands where a folder is needed, so no database can be created here, whatever
  // the user's permissions.
  const auto path = folder / "plain-file" / "settings.db";
  DebugLog log;
  auto store = SqliteSettingsStore::Open(path, &log);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find(path.string()), std::string::npos);
  store->SetInt("coins", 5);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->GetInt("coins"), 5);
  // Save also reports success for a store in memory; the empty path is what tells a caller that
  // nothing reaches the disk.
  EXPECT_TRUE(store->path().empty());
}

// The rows give the order of choice: ORCHARD_SAVE as it stands, then XDG_DATA_HOME, then the
// folder under HOME. An empty ORCHARD_SAVE counts as unset and a relative XDG_DATA_HOME is
// ignored, so the last row ends under HOME.
TEST(SqliteSettingsStore, DefaultPathFollowsTheEnvironment) {
  struct Case {
    const char* save;
    const char* dataHome;
    const char* expected;
  };
  const Case cases[] = {
      {"/tmp/mine.db", "/data", "/tmp/mine.db"},
      {nullptr, "/data", "/data/orchard/settings.db"},
      {nullptr, nullptr, "/home/player/.local/share/orchard/settings.db"},
      {"", "relative/not/allowed", "/home/player/.local/share/orchard/settings.db"},
  };
  setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    // A null pointer means unset, which differs from the empty string. Both variables are set or
    // cleared for each row, because the environment belongs to the process and would carry over
    // from the row before.
    c.save != nullptr ? setenv("ORCHARD_SAVE", c.save, 1) : unsetenv("ORCHARD_SAVE");
    c.dataHome != nullptr ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqliteSettingsStore::DefaultPath(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace orchard
