#pragma once
// The task dialog through the system's TaskDialogIndirect (common controls version 6).
#include <windows.h>

#include "dialogs/DialogPresenter.h"

namespace kelvo::win32 {

// Shows the dialog modally, centred on the monitor that shows `owner`, and returns the id of
// the button that closed it (2 for the close box or Escape when cancellable).
int RunTaskDialog(HWND owner, const TaskDialogSpec& shown);

}  // namespace kelvo::win32
