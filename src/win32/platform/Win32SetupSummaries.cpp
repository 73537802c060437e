#include "win32/platform/Win32SetupSummaries.h"

#include <windows.h>

#include <vector>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

namespace {

// FAT stamps a file's time to 2 seconds: a summary written in the step's first moments may
// carry a time a little before its start.
constexpr std::uint64_t kTimeStampSlack = 2 * 10'000'000;

std::uint64_t Ticks(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

// The 64-bit Program Files folder (ProgramW6432 exists only there), the 32-bit one, and on
// 32-bit Windows the only one; each once.
std::vector<Text> ProgramFilesFolders() {
  std::vector<Text> folders;
  for (const wchar_t* name : {L"ProgramW6432", L"ProgramFiles(x86)", L"ProgramFiles"}) {
    const auto value =
        TextFromBuffer(BufferAnswer::LengthOrNeededSize, [name](wchar_t* buffer, DWORD size) {
          return ::GetEnvironmentVariableW(name, buffer, size);
        });
    if (!value || value->empty()) continue;
    bool known = false;
    for (const Text& folder : folders) {
      known =
          known || ::CompareStringOrdinal(Wide(folder), -1, Wide(*value), -1, TRUE) == CSTR_EQUAL;
    }
    if (!known) folders.push_back(*value);
  }
  return folders;
}

// "<folder>\Microsoft SQL Server\<nnn>": one per version of the installer.
std::vector<Text> VersionFolders(const Text& programFiles) {
  const Text parent = programFiles + u"\\Microsoft SQL Server\\";
  std::vector<Text> folders;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle find(::FindFirstFileExW(Wide(parent + u"*"), FindExInfoBasic, &found,
                                                 FindExSearchLimitToDirectories, nullptr, 0));
  if (!find) return folders;
  do {
    const Text name = FromWide(found.cFileName);
    const bool digits = !name.empty() && name.find_first_not_of(u"0123456789") == Text::npos;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && digits) {
      folders.push_back(parent + name);
    }
  } while (::FindNextFileW(find.get(), &found));
  return folders;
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

// Its start and its end, never more: the installer may still hold it open for writing.
std::optional<SetupSummaryFile> Read(const Text& path) {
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

}  // namespace

std::uint64_t Win32SetupSummaries::Now() const {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  return Ticks(now);
}

std::optional<SetupSummaryFile> Win32SetupSummaries::NewestSince(std::uint64_t since) const {
  const std::uint64_t earliest = since > kTimeStampSlack ? since - kTimeStampSlack : 0;
  Text newest;
  std::uint64_t newestTime = 0;
  for (const Text& programFiles : ProgramFilesFolders()) {
    for (const Text& version : VersionFolders(programFiles)) {
      const Text path = version + u"\\Setup Bootstrap\\Log\\Summary.txt";
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (!::GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data) ||
          (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        continue;
      }
      const std::uint64_t written = Ticks(data.ftLastWriteTime);
      if (written >= earliest && written >= newestTime) {
        newest = path;
        newestTime = written;
      }
    }
  }
  if (newest.empty()) return std::nullopt;
  return Read(newest);
}

}  // namespace kelvo::win32
