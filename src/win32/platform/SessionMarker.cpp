#include "win32/platform/SessionMarker.h"

#include <windows.h>

#include "win32/Handles.h"
#include "win32/platform/RegistryValue.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kParentKey[] = L"SOFTWARE\\Kelvo";
constexpr wchar_t kMarkerKey[] = L"SOFTWARE\\Kelvo\\Session";
constexpr wchar_t kMarkerValue[] = L"Since";
constexpr std::size_t kMaxMarkerBytes = 256;

Text MarkerIn(HKEY root) {
  // A volatile key makes its missing parents volatile too, and a lasting key (the saved run, the
  // run's record) may not lie below a volatile one: the parent is made to last first.
  HKEY parent = nullptr;
  if (::RegCreateKeyExW(root, kParentKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_WOW64_64KEY, nullptr, &parent,
                        nullptr) != ERROR_SUCCESS) {
    return {};
  }
  const UniqueRegistryKey lasting(parent);
  HKEY created = nullptr;
  DWORD disposition = 0;
  if (::RegCreateKeyExW(root, kMarkerKey, 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &created,
                        &disposition) != ERROR_SUCCESS) {
    return {};
  }
  const UniqueRegistryKey key(created);
  if (disposition == REG_OPENED_EXISTING_KEY) {
    const auto value =
        ReadRegistryValue(root, kMarkerKey, kMarkerValue, KEY_WOW64_64KEY, kMaxMarkerBytes);
    if (value && value->type == REG_SZ && !value->FirstString().empty()) {
      return value->FirstString();
    }
  }
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  const std::uint64_t ticks = (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
  // The time alone may repeat within the clock's step; the process and its count do not.
  static std::int64_t made = 0;
  const Text marker = Concat({DecimalText(static_cast<std::int64_t>(ticks)), u"-",
                              DecimalText(static_cast<std::int64_t>(::GetCurrentProcessId())), u"-",
                              DecimalText(++made)});
  if (::RegSetValueExW(
          key.get(), kMarkerValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(marker.c_str()),
          static_cast<DWORD>((marker.size() + 1) * sizeof(char16_t))) != ERROR_SUCCESS) {
    return {};
  }
  return marker;
}

}  // namespace

Text SessionMarker() {
  Text marker = MarkerIn(HKEY_LOCAL_MACHINE);
  if (marker.empty()) marker = MarkerIn(HKEY_CURRENT_USER);
  return marker;
}

}  // namespace kelvo::win32
