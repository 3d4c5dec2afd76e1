/*
 * Checks how flags, 64-bit numbers and time stamps are laid over a settings store that holds plain
 * integers and strings. Some checks look at the raw entries beneath the helpers, because the
 * stored layout must stay the same for saved data to remain readable. The store is in memory, so
 * each test starts with no keys.
 */
#include "progress/key_forms.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/sqlite_settings_store.h"

namespace orchard {
namespace {

TEST(KeyForms, OnlyAStoredOneReadsAsTrue) {
  auto store = SqliteSettingsStore::InMemory();
  EXPECT_FALSE(GetFlag(*store, "isReview"));
  EXPECT_TRUE(GetFlag(*store, "isReview", true)) << "a default flag is the integer default";
  // The default is true here, so a false result shows that the stored number was used. Even 2 is
  // not true: the test is for exactly 1, not for nonzero.
  for (const int stored : {2, -1, 0}) {
    store->SetInt("isReview", stored);
    EXPECT_FALSE(GetFlag(*store, "isReview", true)) << stored;
  }
  store->SetString("isReview", "1");
  EXPECT_FALSE(GetFlag(*store, "isReview")) << "a text is not the integer 1";
  SetFlag(*store, "isReview", true);
  EXPECT_EQ(store->GetInt("isReview"), 1);
  SetFlag(*store, "isReview", false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store->GetInt("isReview", -1), 0);
}

TEST(KeyForms, SixtyFourBitNumbersSplitAndJoinExactly) {
  struct Case {
    std::int64_t value;
    int low;
    int high;
  };
  // The low half is the bottom 32 bits read as a signed int, so it turns negative once its top bit
  // is set: -2 splits into -2 and -1. Joining must take the low half as unsigned, or its sign
  // would change the high half.
  const Case cases[] = {
      {0, 0, 0},
      {0x0000'0000'FFFF'FFFF, -1, 0},  // all-ones low half must not spill into the high half
      {0x0000'0001'FFFF'FFFF, -1, 1},
      {0x0000'0000'8000'0000, std::numeric_limits<int>::min(), 0},
      {-1, -1, -1},
      {-2, -2, -1},
      {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
      {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<int>::max()},
      {638'400'000'000'000'000, -392'429'568, 148'639'082},
  };
  auto store = SqliteSettingsStore::InMemory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetInt64(*store, "timerShow", c.value);
    // One number takes two integer entries, named by adding a suffix to the key.
    EXPECT_EQ(store->GetInt("timerShow_lowBits"), c.low);
    EXPECT_EQ(store->GetInt("timerShow_highBits"), c.high);
    EXPECT_EQ(GetInt64(*store, "timerShow"), c.value);
    EXPECT_EQ(GetInt64(*store, "missing", c.value), c.value) << "the default splits and joins the same way";
  }
}

TEST(KeyForms, BinaryTimeStampReadsZeroAndGarbageAsTheEarliestMoment) {
  auto store = SqliteSettingsStore::InMemory();
  const BinaryTimeKey key{"ClaimTimeOut"};
  // The stamp is kept as decimal text. The last string begins with digits but is refused as a
  // whole, not read as 12.
  for (const char* stored : {"0", "", "soon", "12abc"}) {
    store->SetString("ClaimTimeOut", stored);
    EXPECT_EQ(key.Get(*store, 0), DateTime{}) << stored;
  }
  const DateTime moment = *DateTime::FromCivil({2023, 7, 1, 9, 30});
  const std::int64_t twoHours = 2 * 3600 * DateTime::kTicksPerSecond;
  // Written and read with the same offset, so the local moment comes back unchanged.
  key.Set(*store, moment, twoHours);
  EXPECT_EQ(key.Get(*store, twoHours), moment);
}

}  // namespace
}  // namespace orchard
