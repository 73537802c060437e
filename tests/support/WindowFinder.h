#pragma once
// Finds windows and acts on them the way a person would: by title, class and caption. Works on
// windows of any process, so end-to-end tests can drive the real program from outside.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelvo::test {

struct WindowQuery {
  std::wstring title;                  // exact window text
  std::wstring className = L"#32770";  // empty: any class
  DWORD processId = 0;                 // 0: any process
  bool visibleOnly = true;
};

// The first top-level window that matches, or nullptr.
HWND FindTopWindow(const WindowQuery& query);

// Waits until a matching window appears (a safety limit, not a measurement); nullptr if none.
HWND WaitForTopWindow(const WindowQuery& query, DWORD limitMs = 20000);

// Waits until the window is gone; false if it is still there at the limit.
bool WaitForWindowGone(HWND window, DWORD limitMs = 20000);

struct ChildWindow {
  HWND handle;
  std::wstring className;
  std::wstring text;
  int id;
  bool visible;
};

// Every descendant in the order Windows enumerates them (creation order within a parent).
std::vector<ChildWindow> Children(HWND parent);

// The captions of the visible push buttons, in order.
std::vector<std::wstring> ButtonCaptions(HWND parent);

// The visible push button that is drawn as the default (BS_DEFPUSHBUTTON), or nullptr.
HWND DefaultButton(HWND parent);

// The first visible child with this class (empty: any) and exact text, or nullptr.
HWND FindChild(HWND parent, std::wstring_view className, std::wstring_view text);

// Posts a click to the button with this caption; false if there is none.
bool ClickButton(HWND parent, std::wstring_view caption);

// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusedWindow(HWND window);

// Posts a key press (down and up) to the focused control of the window's thread, as the
// keyboard would deliver it.
void PressKey(HWND window, WORD virtualKey);

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

}  // namespace kelvo::test
