#include "win32/window/TaskbarProgress.h"

#include "win32/platform/ShellFunctions.h"

namespace kelvo::win32 {

void TaskbarProgress::SetBusy(HWND window, bool busy) {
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
