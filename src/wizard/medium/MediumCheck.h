#pragma once
// Sealing a medium and checking it against its seal.
#include <functional>

#include "platform/MediumFiles.h"
#include "wizard/medium/Seal.h"

namespace kelvo {

// The seal of the medium as it is now: the program's own files and every file of the installer
// folders, in a stable order.
std::vector<SealEntry> SealOf(const MediumFiles& files, const Text& medium,
                              const std::function<void()>& progress, SystemError& error);

struct MediumFinding {
  enum class Kind { Missing, Differs };
  Kind kind = Kind::Missing;
  Text path;    // relative to the medium
  Text detail;  // for the log: the system's error, or the digests
};

// The first entry whose file is missing, unreadable or changed; none when all match.
std::optional<MediumFinding> CheckMedium(const MediumFiles& files, const Text& medium,
                                         const std::vector<SealEntry>& entries,
                                         const std::function<void()>& progress);

}  // namespace kelvo
