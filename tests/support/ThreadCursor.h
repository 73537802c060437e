#pragma once
// The cursor that another program's GUI thread has set last, read from outside.
#include <windows.h>

namespace kelvo::test {

// Shares the input state of the window's thread for a moment to read its cursor; nullptr when
// it cannot be read. Cursor handles belong to their process: compare them only with each other.
HCURSOR CursorOfThread(HWND window);

}  // namespace kelvo::test
