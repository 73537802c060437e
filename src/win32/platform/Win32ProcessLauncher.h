#pragma once
// Starts programs with the shell's extended execute call and waits for them with the window
// kept painting.
#include <windows.h>

#include "platform/ProcessLauncher.h"

namespace kelvo::win32 {

// The shell's error code (the table of SE_ERR_* codes) for a failed call whose instance result
// carries none: the system error mapped onto the nearest shell code, never 0.
int ShellErrorFromSystemError(DWORD systemError);

class Win32ProcessLauncher : public ProcessLauncher {
 public:
  // The window that owns the shell's dialogs for the starts.
  void SetOwner(HWND owner) { owner_ = owner; }
  LaunchResult Launch(const LaunchRequest& request) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace kelvo::win32
