#pragma once
// Where the program's dialogs stand: centred on the work area of the monitor that shows their
// owner, placed by the program itself rather than left to the system's placement.
#include <windows.h>

namespace kelvo::win32 {

// The work area of the monitor that shows `owner` (or, without one, the window itself).
RECT DialogWorkArea(HWND owner, HWND dialog);

// Moves the dialog, at its present size, to the middle of that work area.
void CentreDialog(HWND dialog, HWND owner);

}  // namespace kelvo::win32
