#include "win32/platform/Win32SystemInfo.h"

#include <windows.h>

#include <string>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kSqlInstanceNames[] =
    L"SOFTWARE\\Microsoft\\Microsoft SQL Server\\Instance Names\\SQL";

bool InstanceInView(const Text& name, REGSAM view) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSqlInstanceNames, 0, KEY_QUERY_VALUE | view, &opened) !=
      ERROR_SUCCESS) {
    return false;
  }
  const UniqueRegistryKey key(opened);
  return ::RegQueryValueExW(key.get(), Wide(name), nullptr, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

}  // namespace

bool Win32SystemInfo::Is64BitWindows() const {
  // This program is 32-bit: it runs on 64-bit Windows exactly when it runs under WOW64.
  BOOL wow64 = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

bool Win32SystemInfo::SqlServerInstanceRegistered(const Text& name) const {
  // The 64-bit server registers in the 64-bit view, the 32-bit one in the 32-bit view.
  return InstanceInView(name, KEY_WOW64_64KEY) || InstanceInView(name, KEY_WOW64_32KEY);
}

Text Win32SystemInfo::ExpandEnvironmentVariables(const Text& text) const {
  return TextFromBuffer(BufferAnswer::SizeWithTerminator,
                        [&text](wchar_t* buffer, DWORD size) {
                          return ::ExpandEnvironmentStringsW(Wide(text), buffer, size);
                        })
      .value_or(text);
}

Text Win32SystemInfo::FromAnsiCodePage(std::string_view bytes) const {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int needed = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::wstring buffer(static_cast<std::size_t>(needed), L'\0');
  const int written = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, buffer.data(), needed);
  return FromWide(buffer.c_str(), static_cast<std::size_t>(written));
}

}  // namespace kelvo::win32
