#pragma once
// Where a path's root ends: the drive, share or volume that no folder lies above and that is
// never created, only tested.
#include <cstddef>

#include "platform/Text.h"

namespace kelvo {

// "\" separates folders, and "/" too except after a literal "\\?\" prefix, where the file system
// takes it as part of a name.
bool SeparatesFolders(TextView path, char16_t c);

// The length of the path's root, without the separator after it: "C:" of "C:\Daten",
// "\\server\share" (also after "\\?\UNC\"), "\\?\C:", "\\.\C:", "\\?\Volume{...}"; 0 for a
// relative path and for "\Daten", whose root is the current drive's.
std::size_t PathRootLength(TextView path);

// Whether the path names a root itself, separators after it aside: "C:", "C:\", "\\server\share\".
bool IsPathRoot(TextView path);

}  // namespace kelvo
