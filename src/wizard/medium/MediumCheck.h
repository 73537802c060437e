#pragma once
// Sealing a medium and checking it against its seal.
#include <functional>
#include <memory>

#include "platform/MediumFiles.h"
#include "wizard/medium/ReadRecord.h"
#include "wizard/medium/Seal.h"

namespace kelvo {

// The seal of the medium as it is now: the program's own files and every file of the installer
// folders, in a stable order.
std::vector<SealEntry> SealOf(const MediumFiles& files, const Text& medium,
                              const std::function<void()>& progress, SystemError& error);

struct MediumFinding {
  enum class Kind {
    Missing,    // missing or unreadable
    Differs,    // other bytes than sealed
    NotSealed,  // a file the run starts or takes its settings from that the seal does not list
  };
  Kind kind = Kind::Missing;
  Text path;    // relative to the medium
  Text detail;  // for the log: the system's error, or the digests
};

// What a run checks: the seal, and what of the medium it will start and read.
struct MediumCheckRequest {
  std::vector<SealEntry> seal;
  std::vector<Text> stepFolders;   // relative ("SqlExpressX64"): every file below them
  std::vector<Text> programs;      // relative: the programs the run starts, which must be sealed
  std::vector<Text> mustBeSealed;  // relative: files read whose values shape the run (settings)
};

struct MediumCheck {
  std::optional<MediumFinding> finding;  // the first file that fails; none when all match
  std::size_t checked = 0;               // the files compared
  // The programs, held open from their check on, so that each start runs what was checked.
  std::vector<std::unique_ptr<HeldFile>> held;
};

// Files the program read earlier are compared as they were read (`reads`); the others are read
// now.
MediumCheck CheckMedium(const MediumFiles& files, const Text& medium,
                        const MediumCheckRequest& request, const ReadRecord& reads,
                        const std::function<void()>& progress);

}  // namespace kelvo
