#pragma once
// A file system of sets: folders, files, and folders whose creation is refused. It behaves like
// Windows where the wizard depends on it: "/" and "\" both separate, trailing separators name the
// same folder, a folder is made only inside an existing one and never over a file.
#include <set>
#include <vector>

#include "platform/FileSystem.h"

namespace kelvo::test {

class FakeFileSystem : public FileSystem {
 public:
  std::set<Text> dirs;  // "C:" and "\\server\share" stand for roots
  std::set<Text> files;
  std::set<Text> refused;              // creating these fails, as for missing access rights
  std::vector<Text> creationAttempts;  // the texts handed to CreateOneDirectory, as given

  bool DirectoryExists(const Text& path) const override;
  bool FileExists(const Text& path) const override;
  SystemError CreateOneDirectory(const Text& path) override;
  Text FullPath(const Text& path) const override;

  static Text Normalized(const Text& path);
};

}  // namespace kelvo::test
