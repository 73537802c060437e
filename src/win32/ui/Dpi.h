#pragma once
// Per-monitor DPI: the layout is defined at 96 DPI and scaled to the window's monitor.
#include <windows.h>

namespace kelvo::win32 {

// The DPI of the window's monitor (GetDpiForWindow where the system has it).
UINT WindowDpi(HWND window);

inline int Scale(int value96, UINT dpi) {
  return MulDiv(value96, static_cast<int>(dpi), 96);
}

}  // namespace kelvo::win32
