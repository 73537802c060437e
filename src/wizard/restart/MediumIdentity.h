#pragma once
// What a medium is, whatever path reaches it: its program's SHA-256 and its layout (its
// folders and how many files they hold). A USB stick under a new drive letter or a share mapped
// anew keeps its identity; a medium with another program or other files does not.
#include "platform/MediumFiles.h"
#include "platform/Text.h"

namespace kelvo {

// Empty when the program cannot be read: then only the path can tell the medium.
Text MediumIdentity(const MediumFiles& files, const Text& medium, const Text& programFile);

}  // namespace kelvo
