#pragma once
// File-system questions the wizard asks; the wizard hands them full paths.
#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True exactly when the path names an existing directory.
  virtual bool DirectoryExists(const Text& path) const = 0;
  // True when a file (not a directory) of that name exists.
  virtual bool FileExists(const Text& path) const = 0;
  // Creates one directory whose parent exists; the system's error when it was not created.
  virtual SystemError CreateOneDirectory(const Text& path) = 0;
  // The path as the system resolves it: "." and ".." taken out, "/" made "\".
  virtual Text FullPath(const Text& path) const = 0;
};

}  // namespace kelvo
