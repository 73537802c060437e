#include "platform/PathRoot.h"

namespace kelvo {

namespace {

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The end of the first `count` components at or after `from`; path.size() when there are fewer.
std::size_t SkipComponents(TextView path, std::size_t from, int count) {
  std::size_t at = from;
  for (int i = 0; i < count && at < path.size(); ++i) {
    while (at < path.size() && SeparatesFolders(path, path[at])) ++at;
    while (at < path.size() && !SeparatesFolders(path, path[at])) ++at;
  }
  return at;
}

}  // namespace

bool SeparatesFolders(TextView path, char16_t c) {
  return c == u'\\' || (c == u'/' && !path.starts_with(u"\\\\?\\"));
}

std::size_t PathRootLength(TextView path) {
  const auto separator = [path](std::size_t i) {
    return i < path.size() && SeparatesFolders(path, path[i]);
  };
  if (separator(0) && separator(1)) {
    const bool device = path.size() > 2 && (path[2] == u'?' || path[2] == u'.') && separator(3);
    if (!device) return SkipComponents(path, 2, 2);  // \\server\share
    const TextView rest = path.substr(4);
    if (rest.size() >= 3 && AsciiUpper(rest.substr(0, 3)) == u"UNC" &&
        (rest.size() == 3 || separator(7))) {
      return SkipComponents(path, 7, 2);  // \\?\UNC\server\share
    }
    return SkipComponents(path, 4, 1);  // \\?\C: or \\?\Volume{...}
  }
  if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == u':') return 2;
  return 0;
}

bool IsPathRoot(TextView path) {
  const std::size_t root = PathRootLength(path);
  if (root == 0) return false;
  for (std::size_t at = root; at < path.size(); ++at) {
    if (!SeparatesFolders(path, path[at])) return false;
  }
  return true;
}

}  // namespace kelvo
