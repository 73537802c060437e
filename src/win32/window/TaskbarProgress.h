#pragma once
// The task-bar button's progress display (ITaskbarList3). Where the shell has none, as on older
// systems, it does nothing.
#include <windows.h>

#include <shobjidl.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

class TaskbarProgress {
 public:
  // Indeterminate while busy, no progress otherwise, on the button of `window`.
  void SetBusy(HWND window, bool busy);

 private:
  ComPtr<ITaskbarList3> taskbar_;
  bool triedCreate_ = false;
};

}  // namespace kelvo::win32
