/*
 * Pins down the save format: the exact stored name of each key, the value read before anything is
 * written, and the raw form a write leaves in the store. The tests go through a typed key on one
 * side and the plain store on the other, so a change to a name, default or encoding shows up even
 * if the key still agrees with itself. Saves on players' disks depend on these strings. The first
 * three tests are tables by value type, and the last two cover keys with an encoding of their own.
 */
#include "progress/stored_keys.h"

#include <gtest/gtest.h>

#include "platform/sqlite_settings_store.h"

namespace orchard {
namespace {

// The save format: each key's stored name and what a fresh install reads.
TEST(StoredKeys, IntegerKeysAndTheirDefaults) {
  // Rows with an argument show what becomes of it. NumberStar(12) puts it in the name, giving
  // "NumberStar12", while string_life(5) keeps its name and uses 5 as the default.
  struct Row {
    IntKey key;
    const char* name;
    int fallback;
  };
  const Row rows[] = {
      {StoredKeys::hlevel(), "hlevel", 0},
      {StoredKeys::NumberStar(12), "NumberStar12", 0},
      {StoredKeys::BestScore(3), "BestScore3", 0},
      {StoredKeys::LevelStart(), "LevelStart", 0},
      {StoredKeys::LevelEnd(), "LevelEnd", 0},
      {StoredKeys::LevelFinish(), "LevelFinish", 0},
      {StoredKeys::coins(), "coins", 0},
      {StoredKeys::numberitem(1), "numberitem1", 0},
      {StoredKeys::numberitem(3), "numberitem3", 0},
      {StoredKeys::totalStars(), "totalStars", 0},
      {StoredKeys::tMusic(), "tMusic", 1},
      {StoredKeys::tSound(), "tSound", 1},
      {StoredKeys::string_life(5), "string_life", 5},
      {StoredKeys::datecount(), "datecount", 0},
      {StoredKeys::day(0), "day0", 0},
      {StoredKeys::day(4), "day4", 0},
      {StoredKeys::setreward(), "setreward", 0},
      {StoredKeys::dayLogin(), "dayLogin", 1},
      {StoredKeys::NStage(40), "NStage40", 0},
      {StoredKeys::allScore(), "allScore", 0},
      {StoredKeys::loginfb(), "loginfb", 0},
      {StoredKeys::rate(), "rate", 0},
      {StoredKeys::counterShow(), "counterShow", 0},
      {StoredKeys::RT(), "RT", 0},
  };
  auto store = SqliteSettingsStore::InMemory();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.key.name, row.name);
    // The default has to be read before Set, since a stored value hides it.
    EXPECT_EQ(row.key.Get(*store), row.fallback);
    // 77 is no row's default, so reading it back by plain name proves that the write landed under
    // that name.
    row.key.Set(*store, 77);
    EXPECT_EQ(store->GetInt(row.name), 77);
  }
}

TEST(StoredKeys, TextKeysAndTheirDefaults) {
  struct Row {
    StringKey key;
    const char* name;
    const char* fallback;
  };
  // ModeLevel stores under its argument plus one: 1 becomes "ModeLevel2" and 9 becomes
  // "ModeLevel10".
  const Row rows[] = {
      {StoredKeys::ModeLevel(1), "ModeLevel2", ""},
      {StoredKeys::ModeLevel(9), "ModeLevel10", ""},
      {StoredKeys::isFTSetReward(), "isFTSetReward", "first"},
      {StoredKeys::setrd(), "setrd", "false"},
      {StoredKeys::facebooID(), "facebooID", ""},
      {StoredKeys::userID(), "userID", ""},
      {StoredKeys::userName(), "userName", ""},
  };
  auto store = SqliteSettingsStore::InMemory();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.key.name, row.name);
    EXPECT_EQ(row.key.Get(*store), row.fallback);
    row.key.Set(*store, "boss_battle");
    EXPECT_EQ(store->GetString(row.name), "boss_battle");
  }
}

TEST(StoredKeys, FlagKeysAndTheirDefaults) {
  struct Row {
    FlagKey key;
    const char* name;
    bool fallback;
  };
  const Row rows[] = {
      {StoredKeys::NUMBER_LEVEL(7), "NUMBER_LEVEL7", false},
      {StoredKeys::isFristLogin(), "isFristLogin", false},
      {StoredKeys::isReview(), "isReview", false},
      {StoredKeys::OnOffButton("musicButton"), "musicButton", true},
  };
  auto store = SqliteSettingsStore::InMemory();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.key.name, row.name);
    EXPECT_EQ(row.key.Get(*store), row.fallback);
    row.key.Set(*store, !row.fallback);
    // Flags are stored as the integers 0 and 1. The fallback of -1 keeps a missing key from
    // passing for a stored 0, as for musicButton, which starts true and is set to false.
    EXPECT_EQ(store->GetInt(row.name, -1), row.fallback ? 0 : 1);
    EXPECT_EQ(row.key.Get(*store), !row.fallback);
  }
}

TEST(StoredKeys, TimeStampKeys) {
  auto store = SqliteSettingsStore::InMemory();
  for (const BinaryTimeKey& key : {StoredKeys::ClaimTimeOut(), StoredKeys::Nnofi(),
                                   StoredKeys::UnlimitedLivesEnd("timeLife"), StoredKeys::CalendarCountdown("cd")}) {
    SCOPED_TRACE(key.name);
    EXPECT_EQ(key.Get(*store, 0), DateTime{}) << "unset reads as the earliest moment";
    key.Set(*store, DateTime{637134336000000000}, 0);
    // The text is the tick count with the top bit of 64 set, read as a signed number:
    // 637134336000000000 - 9223372036854775808 = -8586237700854775808.
    EXPECT_EQ(store->GetString(key.name), "-8586237700854775808");
  }
  EXPECT_EQ(StoredKeys::ClaimTimeOut().name, "ClaimTimeOut");
  EXPECT_EQ(StoredKeys::Nnofi().name, "Nnofi");

  EXPECT_EQ(StoredKeys::PlayDate().name, "PlayDate");
  // The two text dates differ when unset: PlayDate gives no value at all, while
  // string_exit_date_time gives the earliest moment, so callers cannot treat them alike.
  EXPECT_EQ(StoredKeys::PlayDate().Get(*store), std::nullopt);
  EXPECT_EQ(StoredKeys::string_exit_date_time().name, "string_exit_date_time");
  EXPECT_EQ(StoredKeys::string_exit_date_time().Get(*store), DateTime{}) << "default: the earliest moment's text";
  // The last field is not zero, so a stored text that dropped the smallest part of the time would
  // not compare equal.
  const DateTime claimed = *DateTime::FromCivil({2024, 3, 5, 18, 4, 9, 1234567});
  StoredKeys::PlayDate().Set(*store, claimed);
  EXPECT_EQ(StoredKeys::PlayDate().Get(*store), claimed);

  EXPECT_EQ(StoredKeys::timerShow().name, "timerShow");
  StoredKeys::timerShow().Set(*store, claimed.ticks);
  // A tick count is too large for one int setting, so it is split over two keys, and a reader
  // needs both halves.
  EXPECT_TRUE(store->HasKey("timerShow_lowBits") && store->HasKey("timerShow_highBits"));
  EXPECT_EQ(StoredKeys::timerShow().Get(*store), claimed.ticks);

  EXPECT_EQ(StoredKeys::string_timer().name, "string_timer");
  EXPECT_EQ(StoredKeys::string_timer().Get(*store), 0.0f);
}

TEST(StoredKeys, LevelMarksAndAudioSwitches) {
  auto store = SqliteSettingsStore::InMemory();
  // Zero is an ordinary level number here, with a mark of its own.
  const FinishMarkKey level0 = StoredKeys::Level(0);
  EXPECT_EQ(level0.name, "Level0");
  EXPECT_FALSE(level0.IsFinished(*store));
  level0.MarkFinished(*store);
  EXPECT_EQ(store->GetString("Level0"), "Finish");
  EXPECT_TRUE(level0.IsFinished(*store));
  store->SetString("Level12", "finish");
  EXPECT_FALSE(StoredKeys::Level(12).IsFinished(*store)) << "the mark is exact";

  // This key has three states, not two: empty, "ON" and "OFF". Empty is not off, so sound is on at
  // the first run, yet Get still lets a caller tell that run apart.
  const OnOffKey music = StoredKeys::MUSIC();
  EXPECT_EQ(music.name, "MUSIC");
  EXPECT_EQ(StoredKeys::SOUND().name, "SOUND");
  EXPECT_EQ(music.Get(*store), "") << "empty until first written: the first run";
  EXPECT_FALSE(music.IsOff(*store));
  music.Set(*store, false);
  EXPECT_EQ(store->GetString("MUSIC"), "OFF");
  EXPECT_TRUE(music.IsOff(*store));
  music.Set(*store, true);
  EXPECT_EQ(store->GetString("MUSIC"), "ON");
}

}  // namespace
}  // namespace orchard
