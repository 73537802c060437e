#pragma once
// Registry keys and values planted by a test and put back as they were at its end.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Text.h"

namespace kelvo::test {

// A key made with its missing parents; what was made is removed again at the end.
class ScopedRegistryKey {
 public:
  // `view`: KEY_WOW64_64KEY, KEY_WOW64_32KEY or 0.
  ScopedRegistryKey(HKEY root, const Text& subkey, REGSAM view);
  ~ScopedRegistryKey();
  ScopedRegistryKey(const ScopedRegistryKey&) = delete;
  ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

 private:
  HKEY root_;
  REGSAM view_;
  Text existingParent_;  // the deepest key that was there before
  Text madeChild_;       // its child that was made, empty when none was
};

// A value set or removed for a test; its old data and type, or its absence, come back at the end.
class ScopedRegistryValue {
 public:
  ScopedRegistryValue(HKEY root, const Text& subkey, const Text& name, REGSAM view);
  ~ScopedRegistryValue();
  ScopedRegistryValue(const ScopedRegistryValue&) = delete;
  ScopedRegistryValue& operator=(const ScopedRegistryValue&) = delete;

  void Set(DWORD type, std::string_view bytes);
  void SetText(DWORD type, TextView units) {
    Set(type, {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)});
  }
  void Remove();

 private:
  struct Stored {
    DWORD type;
    std::string bytes;
  };

  ScopedRegistryKey key_;
  HKEY root_;
  Text subkey_;
  Text name_;
  REGSAM view_;
  std::optional<Stored> old_;
};

// The value's raw data and type straight from the API, for checks; none when it is missing.
std::optional<std::pair<DWORD, std::string>> RawRegistryValue(HKEY root, const Text& subkey,
                                                              const Text& name, REGSAM view);

bool RegistryKeyPresent(HKEY root, const Text& subkey, REGSAM view);

// A REG_SZ value's text without its terminator; none when it is missing or of another type.
std::optional<Text> RegistryText(HKEY root, const Text& subkey, const Text& name, REGSAM view);

}  // namespace kelvo::test
