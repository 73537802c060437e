#include "win32/platform/WholeFile.h"

#include <windows.h>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/LastError.h"
#include "win32/platform/Win32FileSystem.h"

namespace kelvo::win32 {

FileBytes ReadFileBytes(const Text& path, std::size_t maxBytes) {
  const UniqueKernelHandle file(::CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // Only a file that is not there is missing; one that is there but locked, a folder or
  // unreadable must not pass for absent.
  const auto unreadable = [] {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileBytes{};
    return FileBytes{FileReadStatus::Unreadable, {}, ErrorOf(error).Describe()};
  };
  LARGE_INTEGER size{};
  if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return unreadable();
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return {FileReadStatus::TooLarge, {}, {}};
  }
  // Read up to one byte past the size: a file that grew meanwhile is still caught.
  std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled),
                    &read, nullptr)) {
      return unreadable();
    }
    if (read == 0) break;
    filled += read;
  }
  if (filled > maxBytes) return {FileReadStatus::TooLarge, {}, {}};
  bytes.resize(filled);
  return {FileReadStatus::Ok, std::move(bytes), {}};
}

SystemError WriteFileBytes(const Text& path, std::string_view bytes) {
  const UniqueKernelHandle file(::CreateFileW(Wide(LongPathForm(path)), GENERIC_WRITE, 0, nullptr,
                                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return LastError();
  DWORD written = 0;
  if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    return LastError();
  }
  return {};
}

}  // namespace kelvo::win32
