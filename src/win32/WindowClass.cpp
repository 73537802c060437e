#include "win32/WindowClass.h"

#include <string>

#include "platform/ProgramError.h"
#include "platform/Text.h"
#include "win32/WideText.h"

namespace kelvo::win32 {

namespace {

std::string SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  Text text = length == 0 ? Text() : FromWide(buffer, length);
  ::LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
    text.pop_back();
  }
  return TextToUtf8(text);
}

}  // namespace

void ThrowLastError(std::string_view call, std::wstring_view subject) {
  const DWORD error = ::GetLastError();
  std::string message(call);
  message += " (" + TextToUtf8(FromWide(subject)) + ") failed: ";
  message += SystemMessage(error) + " [" + std::to_string(error) + "]";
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
