#pragma once
// Reading one registry value as it is stored: its type and its data.
#include <windows.h>

#include <cstddef>
#include <optional>

#include "platform/Text.h"

namespace kelvo::win32 {

struct RegistryValue {
  DWORD type = REG_NONE;
  Text units;  // the data as UTF-16 code units; an odd last byte is dropped

  // A REG_SZ's or REG_EXPAND_SZ's text: up to its first terminator, which the data may lack.
  Text FirstString() const;
};

// `view` is KEY_WOW64_64KEY, KEY_WOW64_32KEY or 0. Null when the key or the value is missing,
// unreadable, or larger than maxBytes.
std::optional<RegistryValue> ReadRegistryValue(HKEY root, const wchar_t* subkey,
                                               const wchar_t* name, REGSAM view,
                                               std::size_t maxBytes);

bool RegistryKeyExists(HKEY root, const wchar_t* subkey, REGSAM view);

}  // namespace kelvo::win32
