#include "support/RegisteredLogViewer.h"

#include <windows.h>

#include <stdexcept>

#include "win32/WideText.h"

namespace kelvo::test {

namespace {

constexpr wchar_t kExtensionKey[] = L"Software\\Classes\\.log";
constexpr wchar_t kTypeKey[] = L"Software\\Classes\\KelvoTest.LogFile";
constexpr wchar_t kType[] = L"KelvoTest.LogFile";

std::optional<std::wstring> FileType() {
  wchar_t value[256] = {};
  DWORD size = sizeof value;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kExtensionKey, nullptr, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

void SetValue(const std::wstring& key, const std::wstring& value) {
  if (::RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot register the log viewer");
  }
}

}  // namespace

RegisteredLogViewer::RegisteredLogViewer(const Text& program) : earlierType_(FileType()) {
  SetValue(std::wstring(kTypeKey) + L"\\shell\\open\\command",
           L"\"" + std::wstring(win32::Wide(program)) + L"\" \"%1\"");
  SetValue(kExtensionKey, kType);
}

RegisteredLogViewer::~RegisteredLogViewer() {
  if (earlierType_) {
    SetValue(kExtensionKey, *earlierType_);
  } else {
    ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kExtensionKey, nullptr);
  }
  ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kTypeKey);
}

}  // namespace kelvo::test
