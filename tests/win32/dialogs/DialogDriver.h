#pragma once
// Shows a dialog on the test's thread while a second thread finds it by its title and acts on
// it like a person, through the window finder.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/WindowFinder.h"

namespace kelvo::test {

// What the person saw when the dialog appeared.
struct SeenDialog {
  bool found = false;
  std::vector<ChildWindow> children;
  std::vector<std::wstring> buttons;
  std::wstring defaultButton;  // caption of the button drawn as the default
  std::wstring focused;        // caption of the control with the focus
  RECT frame{};
};

struct DriveResult {
  int code = 0;
  SeenDialog seen;
  bool closedByPerson = true;  // false: it stayed open and was ended by the safety net
};

// `show` opens the dialog modally and returns its code; `act` runs on the second thread with
// the dialog's window. If the dialog is still open well after `act`, its buttons are
// pressed in turn until it ends, and closedByPerson is false.
DriveResult Drive(const std::wstring& title, const std::function<int()>& show,
                  const std::function<void(HWND)>& act);

// Whether a visible control showed exactly this text.
bool HasVisibleText(const SeenDialog& seen, const std::wstring& text);

}  // namespace kelvo::test
