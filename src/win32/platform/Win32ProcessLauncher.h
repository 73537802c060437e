#pragma once
// Starts programs with the shell's extended execute call and waits for them with the window
// kept painting.
#include <windows.h>

#include "platform/ProcessLauncher.h"

namespace kelvo::win32 {

// The system's error for a failed start: the thread's last error, or, where the shell left none,
// the one its instance result (an SE_ERR_* code) stands for. Never 0.
DWORD StartError(DWORD lastError, INT_PTR instanceResult);

class Win32ProcessLauncher : public ProcessLauncher {
 public:
  // The window that owns the shell's dialogs for the starts.
  void SetOwner(HWND owner) { owner_ = owner; }
  LaunchResult Launch(const LaunchRequest& request) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace kelvo::win32
