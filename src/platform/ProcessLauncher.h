#pragma once
// Starting a program through the shell ("open", shown normally) and, on request, waiting for it.
#include <cstdint>
#include <optional>

#include "platform/Text.h"

namespace kelvo {

struct LaunchRequest {
  Text file;        // full path of the program file
  Text parameters;  // command-line parameters, passed as they are
  Text directory;   // working directory, a full path
  bool wait = false;
};

struct LaunchResult {
  int shellError = 0;                      // 0: started; otherwise the shell's error code (> 0)
  std::optional<std::uint32_t> exitCode;   // after a wait: the program's exit code
  // Not started: no form of the program's path fits what the system can start.
  bool pathTooLong = false;
};

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // A wait keeps the window painting but drops operator input to it.
  virtual LaunchResult Launch(const LaunchRequest& request) = 0;
};

}  // namespace kelvo
