#include "win32/platform/RegistryValue.h"

#include "win32/Handles.h"

namespace kelvo::win32 {

namespace {

UniqueRegistryKey OpenKey(HKEY root, const wchar_t* subkey, REGSAM access) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, subkey, 0, access, &opened) != ERROR_SUCCESS) return {};
  return UniqueRegistryKey(opened);
}

}  // namespace

Text RegistryValue::FirstString() const {
  return units.substr(0, units.find(u'\0'));
}

std::optional<RegistryValue> ReadRegistryValue(HKEY root, const wchar_t* subkey,
                                               const wchar_t* name, REGSAM view,
                                               std::size_t maxBytes) {
  const UniqueRegistryKey key = OpenKey(root, subkey, KEY_QUERY_VALUE | view);
  if (!key) return std::nullopt;
  RegistryValue value;
  DWORD bytes = 0;
  if (::RegQueryValueExW(key.get(), name, nullptr, &value.type, nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Another writer may change the value between the calls: a few more tries.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (bytes > maxBytes) return std::nullopt;
    // One unit more than the data needs, so that an odd byte count has room.
    value.units.assign(bytes / sizeof(char16_t) + 1, u'\0');
    DWORD size = bytes;
    const LSTATUS status = ::RegQueryValueExW(key.get(), name, nullptr, &value.type,
                                              reinterpret_cast<BYTE*>(value.units.data()), &size);
    if (status == ERROR_SUCCESS) {
      value.units.resize(size / sizeof(char16_t));
      return value;
    }
    if (status != ERROR_MORE_DATA) return std::nullopt;
    bytes = size;
  }
  return std::nullopt;
}

bool RegistryKeyExists(HKEY root, const wchar_t* subkey, REGSAM view) {
  HKEY opened = nullptr;
  const LSTATUS status = ::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE | view, &opened);
  const UniqueRegistryKey key(status == ERROR_SUCCESS ? opened : nullptr);
  // A key this account may not read is there all the same.
  return status == ERROR_SUCCESS || status == ERROR_ACCESS_DENIED;
}

}  // namespace kelvo::win32
