#include "win32/platform/Win32FileSystem.h"

#include <windows.h>

#include <optional>

#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/LastError.h"

namespace kelvo::win32 {

namespace {

// CreateDirectoryW's limit (MAX_PATH less room for an 8.3 file name); the others allow more,
// but one limit for all keeps a created directory findable.
constexpr std::size_t kShortPathLimit = 248;

std::optional<DWORD> Attributes(const Text& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(LongPathForm(path)));
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

}  // namespace

Text LongPathForm(const Text& path) {
  if (path.starts_with(u"\\\\?\\") || path.starts_with(u"\\\\.\\")) return path;
  const Text full = Win32FileSystem().FullPath(path);
  if (full.size() < kShortPathLimit) return path;
  if (full.starts_with(u"\\\\")) return u"\\\\?\\UNC\\" + full.substr(2);
  return u"\\\\?\\" + full;
}

bool Win32FileSystem::DirectoryExists(const Text& path) const {
  const auto attributes = Attributes(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32FileSystem::FileExists(const Text& path) const {
  const auto attributes = Attributes(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

SystemError Win32FileSystem::CreateOneDirectory(const Text& path) {
  if (::CreateDirectoryW(Wide(LongPathForm(path)), nullptr)) return {};
  return LastError();
}

Text Win32FileSystem::FullPath(const Text& path) const {
  return TextFromBuffer(BufferAnswer::LengthOrNeededSize,
                        [&path](wchar_t* buffer, DWORD size) {
                          return ::GetFullPathNameW(Wide(path), size, buffer, nullptr);
                        })
      .value_or(path);
}

}  // namespace kelvo::win32
