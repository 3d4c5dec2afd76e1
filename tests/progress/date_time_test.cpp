/*
 * Checks the conversions between a tick count, calendar fields, a text stamp and a signed 64-bit
 * binary stamp. Ticks count from the first day of year 1 in local time; the binary form holds UTC,
 * so writing and reading it both need the zone's offset. Known values pin each form down, and
 * round trips then cover the cases between them.
 */
#include "progress/date_time.h"

#include <gtest/gtest.h>

namespace orchard {
namespace {

// Also used as the unit for zone offsets, which are passed in ticks.
constexpr std::int64_t kHour = 3600 * DateTime::kTicksPerSecond;

TEST(DateTime, CalendarDatesAndTicksAgree) {
  struct Case {
    DateTime::Civil civil;
    std::int64_t ticks;
  };
  // The constants are whole days times the ticks in a day: 1970 starts 719,162 days after the
  // first day of year 1. The last row is the final tick that can be represented.
  const Case cases[] = {
      {{1, 1, 1}, 0},
      {{1, 1, 2}, DateTime::kTicksPerDay},
      {{1970, 1, 1}, 621'355'968'000'000'000},
      {{2020, 1, 1}, 637'134'336'000'000'000},
      {{2000, 2, 29, 12}, 630'874'224'000'000'000},
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, DateTime::kMaxTicks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    const auto moment = DateTime::FromCivil(c.civil);
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(moment->ticks, c.ticks);
    const DateTime::Civil back = moment->ToCivil();
    // Goes through the text as well, which also covers the minutes and seconds that are not
    // compared one by one below.
    EXPECT_EQ(FormatText(*moment), FormatText(*DateTime::FromCivil(back)));
    EXPECT_EQ(back.year, c.civil.year);
    EXPECT_EQ(back.month, c.civil.month);
    EXPECT_EQ(back.day, c.civil.day);
    EXPECT_EQ(back.hour, c.civil.hour);
    EXPECT_EQ(back.fraction, c.civil.fraction);
  }
  // Impossible dates are refused and not carried over: this must not become the 1st of March.
  EXPECT_FALSE(DateTime::FromCivil({2023, 2, 29}));
  EXPECT_FALSE(DateTime::FromCivil({1900, 2, 29})) << "century years are leap only every 400";
  EXPECT_FALSE(DateTime::FromCivil({0, 12, 31}));
  EXPECT_FALSE(DateTime::FromCivil({2023, 4, 31}));
  EXPECT_FALSE(DateTime::FromCivil({2023, 1, 1, 24}));
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
  const std::int64_t start = DateTime::FromCivil({1800, 1, 1})->ticks;
  // 146097 is 400 * 365 + 97 leap days, one full turn of the Gregorian leap rule, here from 1800
  // to the end of 2199.
  for (std::int64_t day = 0; day < 146097; ++day) {
    // The five hours check that the time of day survives and does not shift the date.
    const DateTime moment{start + day * DateTime::kTicksPerDay + 5 * kHour};
    const auto again = DateTime::FromCivil(moment.ToCivil());
    ASSERT_TRUE(again.has_value()) << day;
    ASSERT_EQ(again->ticks, moment.ticks) << day;
  }
}

TEST(DateTime, TextTimeStampRoundTrips) {
  struct Case {
    DateTime::Civil civil;
    const char* text;
  };
  // The fraction is written only when it is not zero, and then with all seven digits.
  const Case cases[] = {
      {{1, 1, 1}, "0001-01-01 00:00:00"},
      {{2024, 2, 29, 7, 5, 3}, "2024-02-29 07:05:03"},
      {{2024, 12, 31, 23, 59, 59, 1}, "2024-12-31 23:59:59.0000001"},
  };
  for (const Case& c : cases) {
    const DateTime moment = *DateTime::FromCivil(c.civil);
    EXPECT_EQ(FormatText(moment), c.text);
    EXPECT_EQ(ParseText(c.text), moment) << c.text;
  }
  EXPECT_EQ(ParseText("  2024-02-29 07:05:03 "), DateTime::FromCivil({2024, 2, 29, 7, 5, 3}));
  // Besides a day that does not exist, these break the fixed layout: a one-digit month, a T
  // between date and time, a two-digit fraction, missing seconds and trailing text.
  for (const char* bad : {"", "2024-02-30 00:00:00", "2024-2-29 07:05:03", "2024-02-29T07:05:03",
                          "2024-02-29 07:05:03.12", "2024-02-29 07:05", "2024-02-29 07:05:03 PM", "yesterday"}) {
    EXPECT_EQ(ParseText(bad), std::nullopt) << bad;
  }
}

TEST(DateTime, BinaryTimeStampOfLocalMoments) {
  const DateTime newYear = *DateTime::FromCivil({2020, 1, 1});
  // UTC ticks with the top bit set, as a signed number.
  EXPECT_EQ(ToBinaryLocal(newYear, 0), -8'586'237'700'854'775'808);
  // Midnight at two hours east is 22:00 UTC the day before, so both sides hold the same instant.
  EXPECT_EQ(ToBinaryLocal(newYear, 2 * kHour), ToBinaryLocal(DateTime{newYear.ticks - 2 * kHour}, 0));

  for (const std::int64_t offset : {std::int64_t{0}, 2 * kHour, -5 * kHour, 14 * kHour}) {
    // The last two moments sit at the ends of the range, where the UTC value can fall outside it:
    // 00:30 on the first day, taken at two hours east, is an hour and a half before tick 0. Such
    // moments must still come back unchanged.
    for (const DateTime moment : {newYear, DateTime{kHour / 2}, DateTime{DateTime::kMaxTicks}}) {
      EXPECT_EQ(FromBinary(ToBinaryLocal(moment, offset), offset), moment) << offset << " " << moment.ticks;
    }
  }
  // Read where the clock is two hours further east: the same instant, two hours later.
  EXPECT_EQ(FromBinary(ToBinaryLocal(newYear, 0), 2 * kHour).ticks, newYear.ticks + 2 * kHour);
  // Zero lacks the local bit, so no offset is added and the three hours have no effect.
  EXPECT_EQ(FromBinary(0, 3 * kHour), DateTime{}) << "not set: the earliest moment, whatever the zone";
  EXPECT_EQ(FromBinary(newYear.ticks, 3 * kHour), newYear) << "a stamp without the local bit is taken as it is";
}

}  // namespace
}  // namespace orchard
