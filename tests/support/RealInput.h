#pragma once
// A person's input for the end-to-end tests: xdotool moves the X pointer, clicks and types on
// the virtual display, and Wine turns that into ordinary Windows input, which goes through hit
// testing, focus and the keyboard's routing like a person's.
//
// The input reaches the program some time after xdotool returns. Each helper is told what the
// input is to bring about and waits for that state; when it has not come in its time the test
// fails, naming it, and the helper returns false.
#include <windows.h>

#include <functional>
#include <string>

namespace kelvo::test {

struct Awaited {
  std::string what;  // for the failure: "the folder chooser shown"
  std::function<bool()> holds;
  DWORD timeoutMs = 5000;
};

// A state the test names itself.
Awaited Until(std::string what, std::function<bool()> holds, DWORD timeoutMs = 5000);
// The keyboard focus of `window`'s thread on `target`.
Awaited FocusOn(HWND window, HWND target);
// The keyboard focus of `window`'s thread elsewhere than where it is now.
Awaited FocusMoved(HWND window);
// The window's text other than it is now.
Awaited TextChanged(HWND window);
// `window` in the foreground.
Awaited Foreground(HWND window);
// `window` destroyed.
Awaited Gone(HWND window);
// The system's pointer at the point: for input that must change nothing, the sign that it has
// been taken in.
Awaited PointerAt(POINT screen);

// False when the tests do not run under Wine with xdotool on the display.
bool RealInputAvailable();

bool ClickAt(POINT screen, const Awaited& awaited);
// Moves the pointer there without a click.
bool MoveTo(POINT screen, const Awaited& awaited);
// Presses the left button at `from`, moves in steps to `to` and lets go there.
bool Drag(POINT from, POINT to, const Awaited& awaited);
// Types the text as key strokes into the focused window.
bool TypeText(const std::string& utf8, const Awaited& awaited);
// One key or chord in xdotool's names: "Return", "Escape", "Tab", "shift+Tab", "alt+w", "space".
bool PressKeys(const std::string& chord, const Awaited& awaited);

// Where a person would click: the centre of a window or an area of the screen, or a point
// `inset` pixels inside one of its corners (0 top left, 1 top right, 2 bottom right, 3 bottom
// left).
POINT CentreOf(HWND window);
POINT CentreOf(const RECT& area);
POINT InsideCorner(HWND window, int corner, int inset);
POINT InsideCorner(const RECT& area, int corner, int inset);

}  // namespace kelvo::test
