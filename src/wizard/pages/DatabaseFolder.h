#pragma once
// The database folder as the operator typed it, made into the one full path that is tested,
// created, shown and handed to the SQL installer.
#include <optional>

#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

namespace kelvo {

// The trimmed text with its %VARIABLES% expanded, as the Explorer's address bar takes it, in its
// full form; nothing when that is not an absolute path (a drive-relative "C:db" or a bare "C:"
// included). An empty or blank input gives an empty text.
std::optional<Text> DatabaseFolderFrom(TextView typed, const SystemInfo& system,
                                       const FileSystem& files);

}  // namespace kelvo
