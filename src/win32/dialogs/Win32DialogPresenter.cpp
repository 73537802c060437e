#include "win32/dialogs/Win32DialogPresenter.h"

#include "win32/dialogs/MessageBoxDialog.h"
#include "win32/dialogs/TaskDialog.h"

namespace kelvo::win32 {

int Win32DialogPresenter::ShowMessageBox(const MessageBoxSpec& shown) {
  return RunMessageBox(owner_, shown, help_);
}

int Win32DialogPresenter::ShowTaskDialog(const TaskDialogSpec& shown) {
  return RunTaskDialog(owner_, shown);
}

}  // namespace kelvo::win32
