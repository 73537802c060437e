#include "win32/platform/Win32SetupSummaries.h"

#include <windows.h>

#include <vector>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

namespace {

std::uint64_t Ticks(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

// The 64-bit Program Files folder (ProgramW6432 exists only there), the 32-bit one, and on
// 32-bit Windows the only one. A folder named twice lists its summaries twice, which changes
// no choice.
std::vector<Text> ProgramFilesFolders() {
  std::vector<Text> folders;
  for (const wchar_t* name : {L"ProgramW6432", L"ProgramFiles(x86)", L"ProgramFiles"}) {
    const auto value =
        TextFromBuffer(BufferAnswer::LengthOrNeededSize, [name](wchar_t* buffer, DWORD size) {
          return ::GetEnvironmentVariableW(name, buffer, size);
        });
    if (value && !value->empty()) folders.push_back(*value);
  }
  return folders;
}

// The folders below "<Program Files>\Microsoft SQL Server", by name.
std::vector<Text> InstallerFolders(const Text& parent) {
  std::vector<Text> names;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle find(::FindFirstFileExW(Wide(parent + u"\\*"), FindExInfoBasic, &found,
                                                 FindExSearchLimitToDirectories, nullptr, 0));
  if (!find) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      names.push_back(FromWide(found.cFileName));
    }
  } while (::FindNextFileW(find.get(), &found));
  return names;
}

bool ReadAt(HANDLE file, std::uint64_t offset, std::uint64_t length, std::string& bytes) {
  bytes.assign(static_cast<std::size_t>(length), '\0');
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!::SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return false;
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                    nullptr)) {
      return false;
    }
    if (read == 0) break;
    filled += read;
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

std::uint64_t Win32SetupSummaries::Now() const {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  return Ticks(now);
}

std::vector<SummaryOnDisk> Win32SetupSummaries::List() const {
  std::vector<SummaryOnDisk> summaries;
  for (const Text& programFiles : ProgramFilesFolders()) {
    const Text parent = programFiles + u"\\Microsoft SQL Server";
    for (const Text& folder : InstallerFolders(parent)) {
      const Text path = Concat({parent, u"\\", folder, u"\\Setup Bootstrap\\Log\\Summary.txt"});
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (::GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data) &&
          (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        summaries.push_back({folder, path, Ticks(data.ftLastWriteTime)});
      }
    }
  }
  return summaries;
}

// Its start and its end, never more: the installer may still hold it open for writing.
std::optional<SetupSummaryFile> Win32SetupSummaries::Read(const Text& path) const {
  const UniqueKernelHandle file(::CreateFileW(
      Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return std::nullopt;
  const SummaryParts parts = PartsToRead(static_cast<std::uint64_t>(size.QuadPart));
  SetupSummaryFile summary{path, {}, {}};
  if (!ReadAt(file.get(), 0, parts.headLength, summary.head) ||
      !ReadAt(file.get(), parts.tailOffset, parts.tailLength, summary.tail)) {
    return std::nullopt;
  }
  return summary;
}

}  // namespace kelvo::win32
