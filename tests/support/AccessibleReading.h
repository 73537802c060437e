#pragma once
// Reading a window as a screen reader does, from this separate process: its client object
// (AccessibleObjectFromWindow), then role, state, name and the rest.
#include <windows.h>

#include <objbase.h>

#include <string>

namespace kelvo::test {

// A client of another process's objects needs COM on its thread; each reading below holds it.
class ComScope {
 public:
  ComScope() { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComScope() { ::CoUninitialize(); }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
};

struct Read {
  LONG role = 0;
  LONG state = 0;
  std::wstring name;
  std::wstring value;
  std::wstring action;
  std::wstring shortcut;
  std::wstring description;
  RECT location{};  // on the screen
};

// The window's client object, or its child `child` (a part the window draws itself); false
// when the window gives no client object.
bool ReadControl(HWND window, Read& read, LONG child = CHILDID_SELF);
// Its child `child`, a part the window draws itself; throws when the window has no such part.
Read ReadPart(HWND window, LONG child);
// The children the window's client object lists: its drawn parts, then its child windows.
LONG ChildCount(HWND window);
// The child id of the simple element at a point of the screen; CHILDID_SELF: none there.
LONG ChildAt(HWND window, POINT screen);
// Asks the window's client object (or that child) for its default action; false when it has
// none.
bool DoDefaultAction(HWND window, LONG child = CHILDID_SELF);

}  // namespace kelvo::test
