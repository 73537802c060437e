#include "support/RegisteredBrowser.h"

#include <windows.h>

#include <stdexcept>

#include "win32/WideText.h"

namespace kelvo::test {

namespace {

constexpr wchar_t kHandlerKey[] = L"Software\\Classes\\https\\shell\\open\\command";

std::optional<std::wstring> HandlerCommand() {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

void SetHandlerCommand(const std::wstring& command) {
  if (::RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot register the browser");
  }
}

}  // namespace

RegisteredBrowser::RegisteredBrowser(const Text& program) : earlier_(HandlerCommand()) {
  SetHandlerCommand(L"\"" + std::wstring(win32::Wide(program)) + L"\" \"%1\"");
}

RegisteredBrowser::~RegisteredBrowser() {
  if (earlier_) {
    SetHandlerCommand(*earlier_);
  } else {
    ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr);
  }
}

}  // namespace kelvo::test
