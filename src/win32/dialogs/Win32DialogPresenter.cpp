#include "win32/dialogs/Win32DialogPresenter.h"

#include "win32/dialogs/MessageBoxDialog.h"
#include "win32/dialogs/TaskDialog.h"

namespace kelvo::win32 {

int Win32DialogPresenter::ShowMessageBox(const MessageBoxSpec& spec) {
  return RunMessageBox(owner_, spec, help_);
}

int Win32DialogPresenter::ShowTaskDialog(const TaskDialogSpec& spec) {
  return RunTaskDialog(owner_, spec);
}

}  // namespace kelvo::win32
