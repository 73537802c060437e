#pragma once
// Creating the database directory together with every missing folder above it.
#include "platform/FileSystem.h"

namespace kelvo {

// Creates the directory and each missing parent, the upper ones first, and returns whether the
// directory is there afterwards. It never throws, and it never changes or removes anything that
// existed; folders created before a failure stay.
//
// - "\" and "/" both separate folders, except after a literal "\\?\" prefix, where only "\" does.
//   Trailing and doubled separators name no folder of their own and are passed over.
// - The root is never created, only tested: a drive ("C:", "C:\"), the root of the current
//   drive ("\"), "\\server\share" and the volume after "\\?\" or "\\.\" ("\\?\C:\",
//   "\\?\UNC\server\share").
// - A relative path is created against the current directory, as the file system resolves it.
// - The text is never cut or rewritten: long paths and non-ASCII letters reach the file system
//   exactly as typed, up to the folder being created.
// - A file standing where a folder should be makes the creation fail.
//
// Where it fails, `failure` (when given) names the folder that could not be made and the
// system's error.
struct DirectoryFailure {
  Text folder;
  SystemError error;
};
bool CreateDirectoryWithParents(FileSystem& files, const Text& path,
                                DirectoryFailure* failure = nullptr);

}  // namespace kelvo
