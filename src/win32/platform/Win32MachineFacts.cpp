#include "win32/platform/Win32MachineFacts.h"

#include <windows.h>

#include "platform/PathRoot.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/MachineFactsSeams.h"
#include "win32/platform/PasswordPolicy.h"
#include "win32/platform/PendingRestart.h"
#include "win32/platform/VolumeQuery.h"
#include "win32/platform/Win32FileSystem.h"
#include "wizard/checks/DatabaseFile.h"

namespace kelvo::win32 {

namespace {

// The root with the backslash after it, "C:\", "\\server\share\": a full path's parents are cut
// back to it and no further.
std::size_t RootLength(const Text& path) {
  const std::size_t root = PathRootLength(path);
  return root < path.size() && path[root] == u'\\' ? root + 1 : root;
}

// The full path without trailing backslashes, but for a root's own.
Text FullFolderPath(const Text& folder) {
  Text full = Win32FileSystem().FullPath(folder);
  const std::size_t root = RootLength(full);
  while (full.size() > root && full.back() == u'\\') full.pop_back();
  return full;
}

// `folder` in the form FullFolderPath gives; empty when not even its root exists.
Text NearestExistingFolder(Text folder) {
  const std::size_t root = RootLength(folder);
  for (;;) {
    if (Win32FileSystem().DirectoryExists(folder)) return folder;
    const std::size_t cut = folder.find_last_of(u'\\');
    if (folder.size() <= root || cut == Text::npos) return {};
    folder.resize(cut < root ? root : cut);
  }
}

// Every name is compared here: a pattern such as "*.mdf" would also match the 8.3 short name
// of "x.mdf.bak" or "x.mdfx".
std::vector<Text> DatabaseFiles(const Text& folder) {
  std::vector<Text> names;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(::FindFirstFileExW(Wide(LongPathForm(folder + u"\\*")),
                                                   FindExInfoBasic, &found, FindExSearchNameMatch,
                                                   nullptr, 0));
  if (!search) return names;
  do {
    const Text name = FromWide(found.cFileName);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsDatabaseFileName(name)) {
      names.push_back(name);
    }
  } while (::FindNextFileW(search.get(), &found));
  return names;
}

}  // namespace

std::vector<Text> Win32MachineFacts::PendingRestartReasons() const {
  return win32::PendingRestartReasons();
}

Text Win32MachineFacts::SystemDrive() const {
  const auto windows = TextFromBuffer(
      BufferAnswer::LengthOrNeededSize,
      [](wchar_t* buffer, DWORD size) { return ::GetSystemWindowsDirectoryW(buffer, size); });
  if (!windows) return {};
  return windows->substr(0, RootLength(*windows));
}

VolumeFacts Win32MachineFacts::Volume(const Text& path) const {
  const Text existing = NearestExistingFolder(FullFolderPath(path));
  VolumeFacts facts;
  if (existing.empty()) {
    facts.network = IsUncPath(path);
    return facts;
  }
  facts = QueryVolume(existing);
  if (facts.known && !facts.physicalSectorBytes) facts.physicalSectorBytes = TestSectorBytes();
  return facts;
}

FolderFacts Win32MachineFacts::Folder(const Text& folder) const {
  const Text full = FullFolderPath(folder);
  FolderFacts facts;
  facts.existing = NearestExistingFolder(full);
  if (facts.existing.empty()) return facts;
  const DWORD attributes = ::GetFileAttributesW(Wide(LongPathForm(facts.existing)));
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    facts.compressed = (attributes & FILE_ATTRIBUTE_COMPRESSED) != 0;
    facts.encrypted = (attributes & FILE_ATTRIBUTE_ENCRYPTED) != 0;
  }
  // A folder that is missing lists nothing, rather than its parent's files.
  facts.databaseFiles = DatabaseFiles(full);
  return facts;
}

bool Win32MachineFacts::ServiceExists(const Text& name) const {
  const UniqueServiceHandle manager(::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (!manager) return false;
  const UniqueServiceHandle service(
      ::OpenServiceW(manager.get(), Wide(name), SERVICE_QUERY_STATUS));
  // A service this account may not query is there all the same.
  return service || ::GetLastError() == ERROR_ACCESS_DENIED;
}

PasswordPolicyVerdict Win32MachineFacts::ValidatePassword(const Text& account,
                                                          const Text& password) const {
  PasswordPolicyVerdict verdict = AskPasswordPolicy(account, password);
  if (verdict.answer != PasswordPolicyAnswer::NoAnswer) return verdict;
  return TestPolicyVerdict().value_or(verdict);
}

}  // namespace kelvo::win32
