#include "wizard/pages/DatabaseFolder.h"

namespace kelvo {

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "X:\..." (or "X:/...") and "\\server\share..." (the "\\?\" forms included).
bool IsAbsolutePath(TextView path) {
  if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == u':' && IsSeparator(path[2])) {
    return true;
  }
  // "\\server\share": both names present.
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
  const auto serverEnd = path.find_first_of(u"\\/", 2);
  if (serverEnd == TextView::npos || serverEnd == 2) return false;
  return serverEnd + 1 < path.size() && !IsSeparator(path[serverEnd + 1]);
}

}  // namespace

std::optional<Text> DatabaseFolderFrom(TextView typed, const SystemInfo& system,
                                       const FileSystem& files) {
  const Text trimmed(TrimBlanks(typed));
  if (trimmed.empty()) return Text();
  // A variable may itself hold blanks at its ends.
  const Text expanded(TrimBlanks(system.ExpandEnvironmentVariables(trimmed)));
  if (!IsAbsolutePath(expanded)) return std::nullopt;
  return files.FullPath(expanded);
}

}  // namespace kelvo
