#include "wizard/pages/DirectoryCreation.h"

#include <vector>

#include "platform/PathRoot.h"

namespace kelvo {

namespace {

// Where each folder below the root ends, top first; the texts up to there are the folders.
std::vector<std::size_t> FolderEnds(TextView path) {
  std::vector<std::size_t> ends;
  for (std::size_t at = PathRootLength(path); at < path.size(); ++at) {
    if (!SeparatesFolders(path, path[at]) &&
        (at + 1 == path.size() || SeparatesFolders(path, path[at + 1]))) {
      ends.push_back(at + 1);
    }
  }
  return ends;
}

}  // namespace

bool CreateDirectoryWithParents(FileSystem& files, const Text& path, DirectoryFailure* failure) {
  if (path.empty()) return false;
  const std::vector<std::size_t> ends = FolderEnds(path);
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
