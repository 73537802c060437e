#pragma once
// Starting a program through the shell ("open", shown normally) and, on request, waiting for it.
#include <cstdint>
#include <optional>

#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

struct LaunchRequest {
  Text file;        // full path of the program file
  Text parameters;  // command-line parameters, passed as they are
  Text directory;   // working directory, a full path
  bool wait = false;
  // Nobody is there to answer the shell's security prompt for files from the Internet zone.
  bool unattended = false;
};

struct LaunchResult {
  SystemError error;                      // none: started; otherwise why not
  std::optional<std::uint32_t> exitCode;  // after a wait: the program's exit code
  // Not started: no form of the program's path fits what the system can start.
  bool pathTooLong = false;
  // After a wait: how long the processes it started ran on after it ended, in milliseconds;
  // none when none did.
  std::optional<std::uint64_t> childrenOutlivedMs{};
  // After a wait: why the processes it started could not be waited for; none when they were.
  SystemError childrenUnwatched{};
};

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // A wait keeps the window painting but drops operator input to it.
  virtual LaunchResult Launch(const LaunchRequest& request) = 0;
};

}  // namespace kelvo
