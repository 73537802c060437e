#include "win32/dialogs/DialogPlacement.h"

namespace kelvo::win32 {

RECT DialogWorkArea(HWND owner, HWND dialog) {
  const HMONITOR monitor =
      ::MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ::GetMonitorInfoW(monitor, &info);
  return info.rcWork;
}

void CentreDialog(HWND dialog, HWND owner) {
  const RECT work = DialogWorkArea(owner, dialog);
  RECT frame{};
  ::GetWindowRect(dialog, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  ::SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kelvo::win32
