#pragma once
// Reading a window as a screen reader does, from this separate process: its client object
// (AccessibleObjectFromWindow), then role, state, name and the rest.
#include <windows.h>

#include <objbase.h>

#include <string>

namespace kelvo::test {

// A client of another process's objects needs COM on its thread.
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
};

// False when the window gives no client object.
bool ReadControl(HWND window, Read& read);
// Asks the window's client object for its default action; false when it has none.
bool DoDefaultAction(HWND window);

}  // namespace kelvo::test
