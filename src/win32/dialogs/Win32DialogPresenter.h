#pragma once
// Shows the message box and the task dialog with native Windows dialogs.
#include <windows.h>

#include <functional>

#include "dialogs/DialogPresenter.h"

namespace kelvo::win32 {

class Win32DialogPresenter : public DialogPresenter {
 public:
  // Called with the help context when the message box's Help button is pressed; the box stays
  // open. The program ships no help file, so the handler does nothing unless one is set.
  using HelpHandler = std::function<void(int helpContext)>;

  // The wizard window once it exists; before, the dialogs have no owner.
  void SetOwner(HWND owner) { owner_ = owner; }
  void SetHelpHandler(HelpHandler handler) { help_ = std::move(handler); }

  int ShowMessageBox(const MessageBoxSpec& shown) override;
  int ShowTaskDialog(const TaskDialogSpec& shown) override;

 private:
  HWND owner_ = nullptr;
  HelpHandler help_ = [](int) {};
};

}  // namespace kelvo::win32
