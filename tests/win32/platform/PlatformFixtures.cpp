/*
 * Implements the scoped test helpers: each constructor creates or changes process-wide state, a
 * new folder under the temp folder, an environment variable or the current directory, and its
 * destructor undoes it. The change so lasts exactly as long as the object. WriteUtf16File stands
 * apart and writes files in the form the profile functions read.
 */
#include "PlatformFixtures.h"

#include <filesystem>
#include <stdexcept>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/Win32RunLog.h"

namespace kelvo::test {

using win32::FromWide;
using win32::Wide;

TempFolder::TempFolder() {
  const Text base = win32::TempFolder() + u"\\";
  // The name joins process id, tick count and attempt number; only ERROR_ALREADY_EXISTS moves on
  // to the next number, any other failure throws, so the loop ends in a new folder or an
  // exception.
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring name = L"kelvo-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount()) + L"-" + std::to_wstring(attempt);
    path_ = base + FromWide(name.c_str());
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
  // The earlier value is kept, present or absent, so the destructor can restore it or remove the
  // variable again.
  old_ = win32::TextFromBuffer(win32::BufferAnswer::LengthOrNeededSize,
                               [&name](wchar_t* buffer, DWORD size) {
                                 return ::GetEnvironmentVariableW(Wide(name), buffer, size);
                               });
  ::SetEnvironmentVariableW(Wide(name), value.empty() ? nullptr : Wide(value));
}

// A null value removes the variable, so one that did not exist before is gone again.
ScopedEnvironment::~ScopedEnvironment() {
  ::SetEnvironmentVariableW(Wide(name_), old_ ? Wide(*old_) : nullptr);
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const Text& directory) {
  // The old folder is taken first; if the change fails the constructor throws and no destructor
  // runs to restore it.
  old_ = win32::CurrentDirectory();
  if (!::SetCurrentDirectoryW(Wide(directory))) throw std::runtime_error("cannot change folder");
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  ::SetCurrentDirectoryW(Wide(old_));
}

void WriteUtf16File(const Text& path, const Text& content) {
  const win32::UniqueKernelHandle file(::CreateFileW(
      Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error("cannot write file");
  // The byte-order mark U+FEFF comes first so the profile functions read the file as UTF-16.
  const Text bytes = u"\uFEFF" + content;
  DWORD written = 0;
  ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size() * sizeof(char16_t)),
              &written, nullptr);
}

}  // namespace kelvo::test
