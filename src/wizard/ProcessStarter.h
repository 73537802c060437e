#pragma once
// The window's process starter (LMDStarter1): settings that keep their values from one start to
// the next, and the outcome of the last start.
#include <cstdint>
#include <optional>

#include "platform/ProcessLauncher.h"

namespace kelvo {

class ProcessStarter {
 public:
  explicit ProcessStarter(ProcessLauncher& launcher) : launcher_(launcher) {}

  Text Command;
  Text Parameters;
  Text DefaultDir;
  bool Wait = false;

  // 0 when the last start succeeded, otherwise the shell's error code of that start.
  int LastError = 0;
  // The exit code of the last program waited for; empty when it was not waited for.
  std::optional<std::uint32_t> ExitCode;
  // True when the last start was refused because the program's path is too long to start from.
  bool PathTooLong = false;

  void Execute() {
    const auto result = launcher_.Launch({Command, Parameters, DefaultDir, Wait});
    LastError = result.shellError;
    ExitCode = result.exitCode;
    PathTooLong = result.pathTooLong;
  }

 private:
  ProcessLauncher& launcher_;
};

}  // namespace kelvo
