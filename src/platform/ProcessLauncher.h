#pragma once
// Starting a program through the shell ("open", shown normally) and, on request, waiting for it.
#include <cstdint>
#include <optional>

#include "platform/Text.h"

namespace kelvo {

struct LaunchRequest {
  Text file;        // program file, found in `directory` when it is a bare name
  Text parameters;  // command-line parameters, passed as they are
  Text directory;   // working directory
  bool wait = false;
};

struct LaunchResult {
  int shellError = 0;                      // 0: started; otherwise the shell's error code (> 0)
  std::optional<std::uint32_t> exitCode;   // after a wait: the program's exit code
};

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // A wait keeps the window painting but drops operator input to it.
  virtual LaunchResult Launch(const LaunchRequest& request) = 0;
};

}  // namespace kelvo
