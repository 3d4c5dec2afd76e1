/*
 * Turns flags, 64-bit numbers and binary time stamps into the integers and strings the settings
 * store can hold, and back again. The flag and 64-bit functions also serve FlagKey and Int64Key,
 * which add a name and a default. Time stamps travel as decimal text through ReadBinary, then
 * through FromBinary with the caller's UTC offset.
 */
#include "progress/key_forms.h"

#include <charconv>

namespace orchard {
namespace {

std::string Half(std::string_view key, const char* suffix) { return std::string(key) + suffix; }

// The whole text must be one number in range: "12x", a leading blank or an overflow all give 0,
// the same as unset.
std::int64_t ReadBinary(const ISettingsStore& store, const std::string& key) {
  const std::string text = store.GetString(key, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void SetFlag(ISettingsStore& store, std::string_view key, bool value) { store.SetInt(key, value ? 1 : 0); }

bool GetFlag(const ISettingsStore& store, std::string_view key, bool defaultValue) {
  return store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetInt64(ISettingsStore& store, std::string_view key, std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  store.SetInt(Half(key, "_lowBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
  store.SetInt(Half(key, "_highBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

// Each half falls back to the same half of the default when it is missing. For 4294967295 the
// stored halves are low -1 and high 0, and they join to 4294967295 again.
std::int64_t GetInt64(const ISettingsStore& store, std::string_view key, std::int64_t defaultValue) {
  const auto defaultBits = static_cast<std::uint64_t>(defaultValue);
  const int low =
      store.GetInt(Half(key, "_lowBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(defaultBits)));
  const int high =
      store.GetInt(Half(key, "_highBits"), static_cast<std::int32_t>(static_cast<std::uint32_t>(defaultBits >> 32)));
  // The low half joins unsigned, so its sign does not spill into the high half.
  const std::uint64_t joined = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(low));
  return static_cast<std::int64_t>(joined);
}

DateTime BinaryTimeKey::Get(const ISettingsStore& store, std::int64_t utcOffsetTicks) const {
  return FromBinary(ReadBinary(store, name), utcOffsetTicks);
}

void BinaryTimeKey::Set(ISettingsStore& store, DateTime local, std::int64_t utcOffsetTicks) const {
  store.SetString(name, std::to_string(ToBinaryLocal(local, utcOffsetTicks)));
}

}  // namespace orchard
