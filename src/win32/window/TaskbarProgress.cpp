#include "win32/window/TaskbarProgress.h"

#include "win32/platform/ShellFunctions.h"

namespace kelvo::win32 {

void TaskbarProgress::SetBusy(HWND window, bool busy) {
  // Nothing to clear before the first run: the shell's object (and the libraries behind it) is
  // made only when a run starts.
  if (!busy && !taskbar_) return;
  if (!triedCreate_) {
    triedCreate_ = true;
    if (FAILED(shell::CreateInstance(CLSID_TaskbarList, IID_PPV_ARGS(taskbar_.put()))) ||
        FAILED(taskbar_->HrInit())) {
      taskbar_.reset();
    }
  }
  if (taskbar_) taskbar_->SetProgressState(window, busy ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
}

}  // namespace kelvo::win32
