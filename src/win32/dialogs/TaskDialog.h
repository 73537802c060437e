#pragma once
// The task dialog: drawn by the program from an in-memory template, as the message box is, so
// that its buttons take their texts' width and it stands where the program puts it at any DPI.
#include <windows.h>

#include "dialogs/DialogPresenter.h"

namespace kelvo::win32 {

// Stable control ids, apart from the buttons' own (their result codes), so that tests and screen
// readers find the texts.
inline constexpr int kTaskInstructionId = 1000;
inline constexpr int kTaskContentId = 1001;
inline constexpr int kTaskDetailsId = 1002;
inline constexpr int kTaskFooterId = 1003;
inline constexpr int kTaskIconId = 1004;
inline constexpr int kTaskExpanderId = 1005;

// Shows the dialog modally, centred on the monitor that shows `owner`, and returns the id of
// the button that closed it (2 for the close box, Alt+F4 or Escape when cancellable).
int RunTaskDialog(HWND owner, const TaskDialogSpec& shown);

}  // namespace kelvo::win32
