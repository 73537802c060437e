#pragma once
// One wizard per logon session, as the standard installers keep it: the first start holds a
// named object in the session's namespace; a later start shows the running wizard and ends.
#include "win32/Handles.h"

namespace kelvo::win32 {

// The exit code of a start that found a wizard running (Windows Installer's
// ERROR_INSTALL_ALREADY_RUNNING: "another installation is already in progress").
inline constexpr int kAnotherWizardRunning = 1618;

class SingleInstance {
 public:
  SingleInstance();
  // False when another wizard of this logon session holds the object.
  bool First() const { return first_; }

 private:
  UniqueKernelHandle mutex_;
  bool first_ = true;
};

// Brings the running wizard's window (or the dialog it shows) to the front, restored if it is
// minimised; waits a few seconds for a wizard that is still starting.
void BringRunningWizardToFront(const wchar_t* windowClass);

}  // namespace kelvo::win32
