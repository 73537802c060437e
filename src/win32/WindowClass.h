#pragma once
// Registering a window class and creating a window, each checked: a failure throws with the
// call, the class and the system's error named.
#include <windows.h>

#include <string_view>

namespace kelvo::win32 {

// Registers the class unless it already is.
void RegisterWindowClass(const WNDCLASSEXW& windowClass);

struct NewWindow {
  DWORD exStyle = 0;
  const wchar_t* className = nullptr;
  const wchar_t* text = L"";
  DWORD style = 0;
  RECT bounds{};  // left, top, right, bottom
  HWND parent = nullptr;
  int id = 0;  // a child window's control id
  void* parameter = nullptr;
};
HWND CreateWindowChecked(const NewWindow& request);

// Throws the failure of `call` for `subject` with the thread's last error.
[[noreturn]] void ThrowLastError(std::string_view call, std::wstring_view subject);

}  // namespace kelvo::win32
