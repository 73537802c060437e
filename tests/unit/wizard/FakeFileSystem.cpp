#include "unit/wizard/FakeFileSystem.h"

namespace kelvo::test {

namespace {

const SystemError kAccessDenied{5, u"Access is denied."};
const SystemError kPathNotFound{3, u"The system cannot find the path specified."};

}  // namespace

Text FakeFileSystem::Normalized(const Text& path) {
  Text n = path;
  // A "\\?\" path is taken literally: "/" is no separator there.
  if (!n.starts_with(u"\\\\?\\")) {
    for (auto& c : n) {
      if (c == u'/') c = u'\\';
    }
  }
  // Doubled separators name no folder; the two that open a UNC name stay.
  Text collapsed = n.substr(0, 2);
  for (std::size_t i = collapsed.size(); i < n.size(); ++i) {
    if (!(n[i] == u'\\' && collapsed.back() == u'\\')) collapsed.push_back(n[i]);
  }
  while (collapsed.size() > 1 && collapsed.back() == u'\\') collapsed.pop_back();
  return collapsed;
}

bool FakeFileSystem::DirectoryExists(const Text& path) const {
  return !path.empty() && dirs.contains(Normalized(path));
}

bool FakeFileSystem::FileExists(const Text& path) const {
  return files.contains(Normalized(path));
}

SystemError FakeFileSystem::CreateOneDirectory(const Text& path) {
  creationAttempts.push_back(path);
  const Text n = Normalized(path);
  if (n.find(u'/') != Text::npos || refused.contains(n) || dirs.contains(n) || files.contains(n)) {
    return kAccessDenied;
  }
  // Without a separator the parent is the current directory, which exists.
  const auto cut = n.rfind(u'\\');
  if (cut != Text::npos) {
    const Text parent = cut == 0 ? Text(u"\\") : n.substr(0, cut);
    if (!dirs.contains(parent)) return kPathNotFound;
  }
  dirs.insert(n);
  return {};
}

Text FakeFileSystem::FullPath(const Text& path) const {
  // "/" becomes "\\", "." goes and ".." takes the folder before it, as GetFullPathNameW does.
  std::vector<Text> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = path.find_first_of(u"\\/", start);
    const Text part = path.substr(start, end == Text::npos ? Text::npos : end - start);
    if (part == u"..") {
      if (parts.size() > 1) parts.pop_back();
    } else if (part != u"." || parts.empty()) {
      parts.push_back(part);
    }
    if (end == Text::npos) break;
    start = end + 1;
  }
  Text full;
  for (std::size_t i = 0; i < parts.size(); ++i) full += (i == 0 ? u"" : u"\\") + parts[i];
  return full;
}

}  // namespace kelvo::test
