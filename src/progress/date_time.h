#pragma once
// Calendar moments as stored in the settings: 100-ns ticks since 0001-01-01
// 00:00, kept in local time or UTC as the key's meaning says.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999, the last moment there is.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t ticks = 0;  // 0 is the earliest possible moment

  struct Civil {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  // ticks within the second
  };
  // Nullopt when the fields are not a moment between 0001-01-01 and 9999-12-31.
  static std::optional<DateTime> FromCivil(const Civil& civil);
  Civil ToCivil() const;

  friend auto operator<=>(DateTime, DateTime) = default;
};

// The binary time stamp of a local moment: its UTC ticks with the local-kind
// bit set, as a signed 64-bit number. `utcOffsetTicks` is local minus UTC.
std::int64_t ToBinaryLocal(DateTime local, std::int64_t utcOffsetTicks);
// Reads a binary time stamp back as local time; 0 gives the earliest moment and
// anything out of range is held to the nearest end.
DateTime FromBinary(std::int64_t binary, std::int64_t utcOffsetTicks);

// The text time stamp: "YYYY-MM-DD hh:mm:ss", with ".fffffff" when the moment
// has a fraction of a second, so every moment reads back exactly.
std::string FormatText(DateTime moment);
// Nullopt for anything FormatText cannot have written; blanks around are allowed.
std::optional<DateTime> ParseText(std::string_view text);

}  // namespace orchard
