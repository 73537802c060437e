#include "win32/WindowClass.h"

#include <string>

#include "platform/ProgramError.h"
#include "platform/Text.h"
#include "win32/WideText.h"
#include "win32/platform/LastError.h"

namespace kelvo::win32 {

void ThrowLastError(std::string_view call, std::wstring_view subject) {
  const DWORD error = ::GetLastError();
  std::string message(call);
  message += " (" + TextToUtf8(FromWide(subject)) + ") failed: ";
  message += TextToUtf8(SystemMessage(error)) + " [" + std::to_string(error) + "]";
  throw ProgramError(std::move(message));
}

void RegisterWindowClass(const WNDCLASSEXW& windowClass) {
  if (::RegisterClassExW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("RegisterClassExW", windowClass.lpszClassName);
  }
}

HWND CreateWindowChecked(const NewWindow& request) {
  const RECT& at = request.bounds;
  const HWND window =
      ::CreateWindowExW(request.exStyle, request.className, request.text, request.style, at.left,
                        at.top, at.right - at.left, at.bottom - at.top, request.parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(request.id)),
                        ::GetModuleHandleW(nullptr), request.parameter);
  if (window == nullptr) ThrowLastError("CreateWindowExW", request.className);
  return window;
}

}  // namespace kelvo::win32
