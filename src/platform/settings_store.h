#pragma once
// The player's persistent key-value settings. Keys are case-sensitive; a key
// holds one integer, float or string, and writing another kind replaces it.
// Writes are durable once saved; an unsaved write may be lost if the process dies.
#include <string>
#include <string_view>

namespace orchard {

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  // A missing key, or one holding another kind of value, reads as the default.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Makes every write so far durable at once; false (and logged) when it could not,
  // in which case the writes stay pending for the next save.
  virtual bool Save() = 0;
};

}  // namespace orchard
