#include "wizard/DirectoryCreation.h"

#include <vector>

namespace kelvo {

namespace {

bool IsBackslash(char16_t c) {
  return c == u'\\';
}
bool IsAnySeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A "\\?\" path goes to the file system without normalisation, so "/" is part of a name there.
bool IsLiteralPath(TextView path) {
  return path.starts_with(u"\\\\?\\");
}

struct PathSyntax {
  bool (*isSeparator)(char16_t);

  // The end of the first `count` components at or after `from`; path.size() when there are fewer.
  std::size_t SkipComponents(TextView path, std::size_t from, int count) const {
    std::size_t at = from;
    for (int i = 0; i < count && at < path.size(); ++i) {
      while (at < path.size() && isSeparator(path[at])) ++at;
      while (at < path.size() && !isSeparator(path[at])) ++at;
    }
    return at;
  }

  // Length of the part that is never created: drive, share or volume.
  std::size_t RootLength(TextView path) const {
    const auto sep = [&](std::size_t i) { return i < path.size() && isSeparator(path[i]); };
    if (sep(0) && sep(1)) {
      const bool device = path.size() > 2 && (path[2] == u'?' || path[2] == u'.') && sep(3);
      if (!device) return SkipComponents(path, 2, 2);  // \\server\share
      const TextView rest = path.substr(4);
      if (rest.size() >= 3 && AsciiUpper(rest.substr(0, 3)) == u"UNC" &&
          (rest.size() == 3 || isSeparator(rest[3]))) {
        return SkipComponents(path, 7, 2);  // \\?\UNC\server\share
      }
      return SkipComponents(path, 4, 1);  // \\?\C: or \\?\Volume{...}
    }
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == u':') return 2;
    return 0;
  }

  // Where each folder below the root ends, top first; the texts up to there are the folders.
  std::vector<std::size_t> FolderEnds(TextView path) const {
    std::vector<std::size_t> ends;
    for (std::size_t at = RootLength(path); at < path.size(); ++at) {
      if (!isSeparator(path[at]) && (at + 1 == path.size() || isSeparator(path[at + 1]))) {
        ends.push_back(at + 1);
      }
    }
    return ends;
  }
};

}  // namespace

bool CreateDirectoryWithParents(FileSystem& files, const Text& path, DirectoryFailure* failure) {
  if (path.empty()) return false;
  const PathSyntax syntax{IsLiteralPath(path) ? IsBackslash : IsAnySeparator};
  const std::vector<std::size_t> ends = syntax.FolderEnds(path);
  if (ends.empty()) return files.DirectoryExists(path);

  // Find the deepest folder that exists, so that folders above it are never touched.
  std::size_t missing = ends.size();
  while (missing > 0 && !files.DirectoryExists(path.substr(0, ends[missing - 1]))) --missing;
  for (std::size_t i = missing; i < ends.size(); ++i) {
    const Text folder = path.substr(0, ends[i]);
    // Someone else may have made it in the meantime; that counts as made.
    const SystemError error = files.CreateOneDirectory(folder);
    if (error && !files.DirectoryExists(folder)) {
      if (failure != nullptr) *failure = {folder, error};
      return false;
    }
  }
  return files.DirectoryExists(path.substr(0, ends.back()));
}

}  // namespace kelvo
