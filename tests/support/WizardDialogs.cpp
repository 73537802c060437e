#include "support/WizardDialogs.h"

#include "support/WindowFinder.h"

namespace kelvo::test {

void Press(WizardProcess& wizard, int controlId) {
  wizard.PostClick(controlId);
}

void Settle(WizardProcess& wizard) {
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(wizard.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 15000, &result);
}

bool AnyDialog(WizardProcess& wizard) {
  for (HWND window : TopLevelWindowsOf(wizard.ProcessId())) {
    if (ClassName(window) == L"#32770") return true;
  }
  return false;
}

bool Answer(HWND dialog, const std::wstring& caption) {
  return ClickButton(dialog, caption) && WaitForWindowGone(dialog);
}

}  // namespace kelvo::test
