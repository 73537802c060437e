/*
 * Keeps a zero-sized popup window that carries the task-bar entry and runs the program's message
 * loop. SetTitle registers the window class and creates that window on its first call, and later
 * calls only rename it. Run records the wizard's main window, runs the callbacks through Guarded,
 * shows both windows and then loops on GetMessageW. In that loop the key filter and the dialog
 * keys see each message before it is translated and dispatched. HandleMessage passes focus and
 * close requests on the hidden window to the recorded main window. SetScreenCursor stores the
 * cursor state that ApplyScreenCursor enforces when windows ask for a cursor.
 */
#include "win32/window/Application.h"

#include <commctrl.h>

#include "win32/WideText.h"
#include "win32/WindowClass.h"
#include "win32/controls/Control.h"
#include "win32/platform/MessagePump.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kClassName[] = L"KelvoApplication";

}  // namespace

void Application::Initialize() {
  // This registers the standard and Win95 common control classes, so call it before creating any
  // such control.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
}

void Application::SetTitle(const Text& title) {
  // Only the first call registers the class and creates the window; every later call just renames
  // the existing window.
  if (window_) {
    ::SetWindowTextW(window_.get(), Wide(title));
    return;
  }
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = ModuleInstance();
  // The class icon comes from the module's own resources, and it is the icon the task-bar entry
  // shows.
  windowClass.hIcon = ::LoadIconW(ModuleInstance(), MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = kClassName;
  RegisterWindowClass(windowClass);
  // Zero-sized but shown: it owns the wizard window and so carries the task-bar entry.
  window_.reset(CreateWindowChecked({0, kClassName, Wide(title),
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, RECT{},
                                     nullptr, 0, CreationParameter()}));
}

void Application::SetScreenCursor(ScreenCursor cursor) {
  // cursor_ outlives this call: ApplyScreenCursor reads it on each WM_SETCURSOR, so the hourglass
  // stays while the pointer moves between windows.
  cursor_ = cursor;
  ::SetCursor(::LoadCursorW(nullptr, cursor == ScreenCursor::HourGlass ? IDC_WAIT : IDC_ARROW));
  // Let the window under the pointer choose its own cursor again.
  POINT at{};
  if (cursor == ScreenCursor::Default && ::GetCursorPos(&at)) {
    const HWND under = ::WindowFromPoint(at);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(under, &processId);
    // Only windows of this process are asked. The WM_NCHITTEST code goes into the low word of
    // WM_SETCURSOR, as on a real mouse move, so the window picks the cursor for the part under the
    // pointer.
    if (under != nullptr && processId == ::GetCurrentProcessId()) {
      const auto hit = ::SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
      ::SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                     MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
    }
  }
}

bool Application::ApplyScreenCursor() const {
  // Returning false tells the caller to let the window's default cursor handling run.
  if (cursor_ == ScreenCursor::Default) return false;
  ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

void Application::ProcessMessages(bool dropInput) {
  PumpPending(dropInput);
}

int Application::Run(HWND mainWindow, const std::function<void()>& onShow,
                     const std::function<void()>& afterShow, Showing showing) {
  // This is stored before anything runs, so HandleMessage can already forward focus and close
  // requests to the main window.
  mainWindow_ = mainWindow;
  // Called from the loop's frame, not the system's, yet a failure here must take the same way.
  const auto guarded = [mainWindow](const std::function<void()>& action) {
    // The action is wrapped to return true only because Guarded yields an optional result; the
    // result itself is dropped.
    if (action) Guarded(mainWindow, [&] { return (action(), true); });
  };
  guarded(onShow);
  // Hidden skips showing both windows. The application window is shown without activation, so the
  // main window is the one brought to the foreground.
  if (showing == Showing::Shown) {
    ::ShowWindow(window_.get(), SW_SHOWNOACTIVATE);
    ::ShowWindow(mainWindow, SW_SHOW);
    ::UpdateWindow(mainWindow);
    ::SetForegroundWindow(mainWindow);
  }
  guarded(afterShow);

  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // An empty optional means the filter failed; value_or(true) then treats the message as taken,
    // so it is dropped rather than dispatched.
    if (keyFilter_ && Guarded(mainWindow, [&] { return keyFilter_(message); }).value_or(true)) {
      continue;
    }
    // IsDialogMessageW gives the main window Tab, Enter and Escape handling. The IsWindow check
    // keeps it from being handed a destroyed window while the loop drains the last messages.
    if (::IsWindow(mainWindow) && ::IsDialogMessageW(mainWindow, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  // The loop ends on WM_QUIT, whose wParam holds the code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

LRESULT Application::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      // A click on the task-bar entry activates the wizard, not this invisible window.
      if (mainWindow_ != nullptr && ::IsWindowVisible(mainWindow_)) ::SetFocus(mainWindow_);
      return 0;
    case WM_CLOSE:
      // The request is posted, not handled here, so the main window decides whether to close; this
      // window itself stays.
      if (mainWindow_ != nullptr) ::PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kelvo::win32
