#pragma once
// A step's process and every process it starts, held in one job object, so that the step is
// over only when the last of them has ended: a bootstrapper that starts the real installer and
// ends does not let the next step start beside it.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/SystemError.h"
#include "win32/Handles.h"

namespace kelvo::win32 {

class StepJob {
 public:
  StepJob();
  // Puts the started process in the job; its later children follow it there. An error when the
  // job cannot be made or the process cannot join it: then only the process itself is waited for.
  SystemError Hold(HANDLE process);
  // After the step's own process has ended: waits, window painting, until no process of the job
  // is left. The milliseconds that took; none when no process was left.
  std::optional<std::uint64_t> WaitForTheRest();

 private:
  UniqueKernelHandle job_;
  bool holding_ = false;
};

}  // namespace kelvo::win32
