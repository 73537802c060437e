#pragma once
// A person's mouse: xdotool moves and presses the X pointer on the virtual display, and Wine
// turns it into ordinary input that passes through hit testing and focus.
#include <windows.h>

namespace kelvo::test {

// Presses the left button at `from`, moves to `to` in steps and releases it there.
bool Drag(POINT from, POINT to);
// A left click at the screen point.
bool ClickAt(POINT at);
// A left click in the middle of the window.
bool ClickOn(HWND window);

}  // namespace kelvo::test
