/*
 * Converts between tick counts, calendar fields, a 64-bit stored form and fixed-layout text. Ticks
 * count from 0001-01-01, and the calendar work goes through day numbers in years that begin in
 * March. Text is split into fields and then passes through FromCivil, so its range checks cover
 * parsed dates too. The stored form holds UTC ticks under a flag bit, so writing and reading it
 * both need the UTC offset.
 */
#include "progress/date_time.h"

#include <algorithm>
#include <cstdio>

namespace orchard {
namespace {

constexpr std::uint64_t kLocalKindBit = 0x8000'0000'0000'0000ULL;
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
// A local moment just after the start of time can be before it in UTC; such
// UTC ticks are kept as this minus their distance below zero.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

// Days from 0001-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as the last months of the previous year, so a leap day comes last
  // and shifts no later month.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;  // years are positive here
  const int yearOfEra = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31
  // for April, 61 for May.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 0000-03-01 is 306 days before 0001-01-01.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `pos`, moving past them.
bool ReadDigits(std::string_view text, std::size_t& pos, int width, int& out) {
  // Checked before any read, so short text leaves `pos` and `out` untouched; a non-digit further
  // on leaves both partly changed.
  if (pos + static_cast<std::size_t>(width) > text.size()) return false;
  out = 0;
  for (int i = 0; i < width; ++i) {
    const char c = text[pos++];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const Civil& c) {
  // The month is tested before DaysInMonth, which uses it as an array index.
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) ||
      c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59 || c.fraction < 0 ||
      c.fraction >= kTicksPerSecond) {
    return std::nullopt;
  }
  const std::int64_t seconds =
      DaysFromCivil(c.year, c.month, c.day) * 86'400 + c.hour * 3600 + c.minute * 60 + c.second;
  return DateTime{seconds * kTicksPerSecond + c.fraction};
}

DateTime::Civil DateTime::ToCivil() const {
  const std::int64_t days = ticks / kTicksPerDay;
  const std::int64_t inDay = ticks % kTicksPerDay;
  // Counted from 0000-03-01, where the leap day falls at the end of a year.
  const std::int64_t shifted = days + 306;
  const std::int64_t era = shifted / 146097;
  const std::int64_t dayOfEra = shifted - era * 146097;
  // The divisions take out the leap days so that 365 divides evenly. On an era's last day, 146096,
  // this gives (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would reach 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31
  // gives 157 / 153 = 1, April.
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  Civil civil;
  civil.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  civil.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
  const std::int64_t seconds = inDay / kTicksPerSecond;
  civil.hour = static_cast<int>(seconds / 3600);
  civil.minute = static_cast<int>(seconds / 60 % 60);
  civil.second = static_cast<int>(seconds % 60);
  civil.fraction = static_cast<int>(inDay % kTicksPerSecond);
  return civil;
}

std::int64_t ToBinaryLocal(DateTime local, std::int64_t utcOffsetTicks) {
  std::int64_t utc = local.ticks - utcOffsetTicks;
  // One hour past the start at an offset of +2 hours is -1 hour in UTC, stored as the ceiling
  // minus one hour.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalKindBit);
}

DateTime FromBinary(std::int64_t binary, std::int64_t utcOffsetTicks) {
  std::int64_t ticks = binary & kTicksMask;
  if ((static_cast<std::uint64_t>(binary) & kLocalKindBit) != 0) {
    // Values within a day of the ceiling are the wrapped negatives. They must be unwrapped before
    // the offset is added, so that -1 hour plus 2 gives back one hour.
    if (ticks > kTicksCeiling - DateTime::kTicksPerDay) ticks -= kTicksCeiling;
    ticks += utcOffsetTicks;
  }
  return DateTime{std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks)};
}

std::string FormatText(DateTime moment) {
  const DateTime::Civil c = moment.ToCivil();
  char text[40];
  const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                                   c.minute, c.second);
  std::string result(text, static_cast<std::size_t>(length));
  // Whole seconds get no fraction; otherwise it is padded to seven digits, the width ParseText
  // demands.
  if (c.fraction != 0) {
    std::snprintf(text, sizeof text, ".%07d", c.fraction);
    result += text;
  }
  return result;
}

std::optional<DateTime> ParseText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  DateTime::Civil c;
  std::size_t pos = 0;
  const bool ok = ReadDigits(text, pos, 4, c.year) && ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, c.month) &&
                  ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, c.day) && ReadChar(text, pos, ' ') &&
                  ReadDigits(text, pos, 2, c.hour) && ReadChar(text, pos, ':') && ReadDigits(text, pos, 2, c.minute) &&
                  ReadChar(text, pos, ':') && ReadDigits(text, pos, 2, c.second) &&
                  (pos == text.size() || (ReadChar(text, pos, '.') && ReadDigits(text, pos, 7, c.fraction)));
  // Text left over after a complete match is refused as well.
  if (!ok || pos != text.size()) return std::nullopt;
  return DateTime::FromCivil(c);
}

}  // namespace orchard
