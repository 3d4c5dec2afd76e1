/*
 * Checks that level progress only moves forward and that it reaches the disk. Both tests write
 * through one store on a temporary file, let that store go out of scope and open the same path
 * again, so the last reads come from the file and not from memory.
 */
#include "progress/level_progress.h"

#include <gtest/gtest.h>

#include "platform/sqlite_settings_store.h"
#include "progress/stored_keys.h"
#include "progress/temp_folder.h"

namespace orchard {
namespace {

TEST(LevelProgress, HighestLevelOnlyRisesAndIsSaved) {
  testing::TempFolder folder;
  const auto path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    EXPECT_TRUE(RaiseHighestLevel(*store, 5));
    EXPECT_FALSE(RaiseHighestLevel(*store, 5));
    EXPECT_FALSE(RaiseHighestLevel(*store, 3));
    EXPECT_EQ(StoredKeys::hlevel().Get(*store), 5);
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  EXPECT_EQ(StoredKeys::hlevel().Get(*SqliteSettingsStore::Open(path, nullptr)), 5);
}

TEST(LevelProgress, AWonLevelIsMarkedAndCountsAsHighest) {
  testing::TempFolder folder;
  const auto path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::Open(path, nullptr);
    RecordLevelWon(*store, 8);
    // The lower level comes second: the highest level has to stay 8 while both marks are stored.
    RecordLevelWon(*store, 2);  // replaying an earlier level
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  auto store = SqliteSettingsStore::Open(path, nullptr);
  EXPECT_TRUE(StoredKeys::Level(8).IsFinished(*store));
  EXPECT_TRUE(StoredKeys::Level(2).IsFinished(*store));
  EXPECT_FALSE(StoredKeys::Level(3).IsFinished(*store));
  EXPECT_EQ(StoredKeys::hlevel().Get(*store), 8);
}

}  // namespace
}  // namespace orchard
