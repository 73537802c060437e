#include "PlatformFixtures.h"

#include <filesystem>
#include <stdexcept>

#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {

using win32::FromWide;
using win32::Wide;

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring name = L"kelvo-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount()) + L"-" + std::to_wstring(attempt);
    path_ = FromWide(base, length) + FromWide(name.c_str());
    if (::CreateDirectoryW(Wide(path_), nullptr)) return;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temp folder");
  }
}

TempFolder::~TempFolder() {
  // The long form lets the removal reach below MAX_PATH's limit.
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(L"\\\\?\\" + std::wstring(Wide(path_))),
                              ignored);
}

ScopedEnvironment::ScopedEnvironment(const Text& name, const Text& value) : name_(name) {
  const DWORD needed = ::GetEnvironmentVariableW(Wide(name), nullptr, 0);
  if (needed > 0) {
    std::wstring buffer(needed, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(Wide(name), buffer.data(), needed);
    old_ = FromWide(buffer.c_str(), length);
  }
  ::SetEnvironmentVariableW(Wide(name), value.empty() ? nullptr : Wide(value));
}

ScopedEnvironment::~ScopedEnvironment() {
  ::SetEnvironmentVariableW(Wide(name_), old_ ? Wide(*old_) : nullptr);
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const Text& directory) {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = ::GetCurrentDirectoryW(MAX_PATH + 1, buffer);
  old_ = FromWide(buffer, length);
  if (!::SetCurrentDirectoryW(Wide(directory))) throw std::runtime_error("cannot change folder");
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  ::SetCurrentDirectoryW(Wide(old_));
}

void WriteUtf16File(const Text& path, const Text& content) {
  const win32::UniqueKernelHandle file(::CreateFileW(
      Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error("cannot write file");
  const Text bytes = u"\uFEFF" + content;
  DWORD written = 0;
  ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size() * sizeof(char16_t)),
              &written, nullptr);
}

}  // namespace kelvo::test
