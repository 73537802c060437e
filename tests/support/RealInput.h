#pragma once
// A person's input for the end-to-end tests: xdotool moves the X pointer, clicks and types on
// the virtual display, and Wine turns that into ordinary Windows input, which goes through hit
// testing, focus and the keyboard's routing like a person's.
#include <windows.h>

#include <string>

namespace kelvo::test {

// False when the tests do not run under Wine with xdotool on the display.
bool RealInputAvailable();

void ClickAt(POINT screen);
// Moves the pointer there without a click.
void MoveTo(POINT screen);
// Presses the left button at `from`, moves in steps to `to` and lets go there.
void Drag(POINT from, POINT to);
// Types the text as key strokes into the focused window.
void TypeText(const std::string& utf8);
// One key or chord in xdotool's names: "Return", "Escape", "Tab", "shift+Tab", "alt+w", "space".
void PressKeys(const std::string& chord);

// Where a person would click: the centre of a window, or a point `inset` pixels inside one of
// its corners (0 top left, 1 top right, 2 bottom right, 3 bottom left).
POINT CentreOf(HWND window);
POINT CentreOf(const RECT& area);
POINT InsideCorner(HWND window, int corner, int inset);

}  // namespace kelvo::test
