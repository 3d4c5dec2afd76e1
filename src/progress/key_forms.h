#pragma once
// The forms a stored key takes on top of the store's integers, floats and
// strings. A key object names one key and knows its default; the table of
// keys (stored_keys.h) hands them out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"
#include "progress/date_time.h"

namespace orchard {

// A flag is the integer 1 for true and 0 for false; only a stored 1 reads as true.
void SetFlag(ISettingsStore& store, std::string_view key, bool value);
bool GetFlag(const ISettingsStore& store, std::string_view key, bool defaultValue = false);
// A 64-bit number is two signed 32-bit halves under key + "_lowBits" and key + "_highBits".
void SetInt64(ISettingsStore& store, std::string_view key, std::int64_t value);
std::int64_t GetInt64(const ISettingsStore& store, std::string_view key, std::int64_t defaultValue = 0);

struct IntKey {
  std::string name;
  int fallback = 0;
  int Get(const ISettingsStore& store) const { return store.GetInt(name, fallback); }
  void Set(ISettingsStore& store, int value) const { store.SetInt(name, value); }
};

struct FloatKey {
  std::string name;
  float fallback = 0.0f;
  float Get(const ISettingsStore& store) const { return store.GetFloat(name, fallback); }
  void Set(ISettingsStore& store, float value) const { store.SetFloat(name, value); }
};

struct StringKey {
  std::string name;
  std::string fallback;
  std::string Get(const ISettingsStore& store) const { return store.GetString(name, fallback); }
  void Set(ISettingsStore& store, std::string_view value) const { store.SetString(name, value); }
};

struct FlagKey {
  std::string name;
  bool fallback = false;
  bool Get(const ISettingsStore& store) const { return GetFlag(store, name, fallback); }
  void Set(ISettingsStore& store, bool value) const { SetFlag(store, name, value); }
};

struct Int64Key {
  std::string name;
  std::int64_t fallback = 0;
  std::int64_t Get(const ISettingsStore& store) const { return GetInt64(store, name, fallback); }
  void Set(ISettingsStore& store, std::int64_t value) const { SetInt64(store, name, value); }
};

// "ON" or "OFF"; empty until first written.
struct OnOffKey {
  static constexpr std::string_view kOn = "ON";
  static constexpr std::string_view kOff = "OFF";
  std::string name;
  std::string Get(const ISettingsStore& store) const { return store.GetString(name); }
  // Anything but "OFF", even nothing, counts as on.
  bool IsOff(const ISettingsStore& store) const { return Get(store) == kOff; }
  void Set(ISettingsStore& store, bool on) const { store.SetString(name, on ? kOn : kOff); }
};

// "Finish" once the level has been won.
struct FinishMarkKey {
  static constexpr std::string_view kFinish = "Finish";
  std::string name;
  bool IsFinished(const ISettingsStore& store) const { return store.GetString(name) == kFinish; }
  void MarkFinished(ISettingsStore& store) const { store.SetString(name, kFinish); }
};

// A local moment in the binary time-stamp form, as decimal text; "0" is unset.
struct BinaryTimeKey {
  std::string name;
  // Unset or unreadable text gives the earliest moment.
  DateTime Get(const ISettingsStore& store, std::int64_t utcOffsetTicks) const;
  void Set(ISettingsStore& store, DateTime local, std::int64_t utcOffsetTicks) const;
};

// A local moment in the text time-stamp form.
struct TextTimeKey {
  std::string name;
  std::string fallback;
  // Nullopt when the text (stored or default) is not a time stamp.
  std::optional<DateTime> Get(const ISettingsStore& store) const { return ParseText(store.GetString(name, fallback)); }
  void Set(ISettingsStore& store, DateTime local) const { store.SetString(name, FormatText(local)); }
};

}  // namespace orchard
