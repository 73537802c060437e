#pragma once
// The medium's seal: KelvoInstall.sha256 beside the program, the SHA-256 of every file the run
// starts or reads, in the form `sha256sum -c` (and PowerShell's Get-FileHash) checks. A medium
// half-copied from a share or damaged on the way fails here, before anything is changed, not
// twenty minutes into the SQL installer.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

inline constexpr TextView kSealFileName = u"KelvoInstall.sha256";

// The folders whose every file belongs to the seal, beside the program's own files.
inline constexpr TextView kSealedFolders[] = {u"Setup", u"SqlExpress", u"SqlExpressX64"};

struct SealEntry {
  Text digest;  // 64 lower-case hex digits
  Text path;    // relative to the medium, "\" between folders

  bool operator==(const SealEntry&) const = default;
};

// "<digest>  <path with />" a line, CR LF ends: the lines sha256sum writes, readable everywhere.
std::string SealText(const std::vector<SealEntry>& entries);

struct ParsedSeal {
  std::vector<SealEntry> entries;
  std::vector<Text> errors;  // "line 3: ..." for each line that is no entry
};
// Reads what SealText writes, also with LF ends, "*" before binary names and "./" prefixes.
ParsedSeal ParseSeal(std::string_view bytes);

// True for a file of the program's own folder that the seal covers: the program, its language
// files and its settings.
bool SealedTopLevelFile(TextView name);

// The entries a run needs: the program's own files and those below the given step folders
// (relative names such as "SqlExpressX64"); a folder the run does not use is not checked.
std::vector<SealEntry> EntriesForFolders(const std::vector<SealEntry>& entries,
                                         const std::vector<Text>& stepFolders);

}  // namespace kelvo
