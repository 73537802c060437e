#pragma once
// File and directory questions on the Windows API; long paths work through the "\\?\" form.
#include "platform/FileSystem.h"

namespace kelvo::win32 {

// The form of a path the API accepts beyond MAX_PATH: a path whose full form is short stays as
// it is, a longer one becomes "\\?\C:\..." or "\\?\UNC\server\...".
Text LongPathForm(const Text& path);

class Win32FileSystem : public FileSystem {
 public:
  bool DirectoryExists(const Text& path) const override;
  bool FileExists(const Text& path) const override;
  SystemError CreateOneDirectory(const Text& path) override;
  Text FullPath(const Text& path) const override;
};

}  // namespace kelvo::win32
