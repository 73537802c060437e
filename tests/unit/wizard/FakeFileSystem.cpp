#include "unit/wizard/FakeFileSystem.h"

namespace kelvo::test {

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

bool FakeFileSystem::CreateOneDirectory(const Text& path) {
  creationAttempts.push_back(path);
  const Text n = Normalized(path);
  if (n.find(u'/') != Text::npos || refused.contains(n) || dirs.contains(n) || files.contains(n)) {
    return false;
  }
  // Without a separator the parent is the current directory, which exists.
  const auto cut = n.rfind(u'\\');
  if (cut != Text::npos) {
    const Text parent = cut == 0 ? Text(u"\\") : n.substr(0, cut);
    if (!dirs.contains(parent)) return false;
  }
  dirs.insert(n);
  return true;
}

}  // namespace kelvo::test
