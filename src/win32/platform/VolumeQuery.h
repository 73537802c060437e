#pragma once
// The facts of the volume a folder lies on.
#include "platform/MachineFacts.h"

namespace kelvo::win32 {

// `folder` exists, in full form; it may be long. The sector size is the system's answer only.
VolumeFacts QueryVolume(const Text& folder);

// "\\server\share\..." or "\\?\UNC\server\share\...".
bool IsUncPath(const Text& path);

}  // namespace kelvo::win32
