#include "win32/window/TaskbarProgress.h"

namespace kelvo::win32 {

void TaskbarProgress::SetBusy(HWND window, bool busy) {
  if (!triedCreate_) {
    triedCreate_ = true;
    if (FAILED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(taskbar_.put()))) ||
        FAILED(taskbar_->HrInit())) {
      taskbar_.reset();
    }
  }
  if (taskbar_) taskbar_->SetProgressState(window, busy ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
}

}  // namespace kelvo::win32
