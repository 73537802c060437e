#pragma once
// The message box: a modal dialog built from an in-memory template, because MessageBoxW cannot
// show the program's button sets and captions.
#include <windows.h>

#include <functional>

#include "dialogs/DialogPresenter.h"

namespace kelvo::win32 {

// Stable control ids, so that tests and screen readers find the texts.
inline constexpr int kMessageTextId = 100;
inline constexpr int kMessageIconId = 101;

// Shows the box centred on the screen and returns the id of the button that closed it. Help
// calls `help` with the box's help context and leaves the box open.
int RunMessageBox(HWND owner, const MessageBoxSpec& shown,
                  const std::function<void(int helpContext)>& help);

}  // namespace kelvo::win32
