#pragma once
// Meeting the wizard's dialogs: pressing a button whose handler asks something, looking at the
// dialog that appears and answering it.
#include <windows.h>

#include <string>

#include "support/DialogView.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

// Clicks without waiting for the handler, which may stay in a modal dialog.
void Press(WizardProcess& wizard, int controlId);

// Returns once the wizard's thread has handled what was sent before: its handler has ended or
// waits in a dialog.
void Settle(WizardProcess& wizard);

// Every dialog window of the process, shown or just created and not yet shown.
bool AnyDialog(WizardProcess& wizard);

// Presses the button with this caption and waits until the dialog is gone; false if there is
// no such button or the dialog stays.
bool Answer(HWND dialog, const std::wstring& caption);

}  // namespace kelvo::test
