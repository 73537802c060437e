#include "win32/platform/MessagePump.h"

#include <windowsx.h>

#include <optional>
#include <utility>

namespace kelvo::win32 {

namespace {

// The one window whose mouse input passes over part of it while the thread is busy (the
// strip's minimise button); pumping happens on the window's thread only.
HWND passThrough = nullptr;
std::function<bool(POINT)> passesAt;

bool InRange(UINT message, UINT first, UINT last) {
  return message >= first && message <= last;
}

// The left button on the caption strip or the frame: the system moves, sizes or restores the
// window in its own loop, and no handler of ours runs.
bool MovesTheWindow(const MSG& msg) {
  const bool leftButton = msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCLBUTTONUP ||
                          msg.message == WM_NCLBUTTONDBLCLK || msg.message == WM_NCMOUSEMOVE;
  return leftButton &&
         (msg.wParam == HTCAPTION || InRange(static_cast<UINT>(msg.wParam), HTLEFT, HTBOTTOMRIGHT));
}

bool PassesWhileBusy(const MSG& msg) {
  if (!IsOperatorInput(msg.message)) return true;
  if (msg.hwnd != nullptr && msg.hwnd == passThrough) {
    // Moves, leaving and releasing only end what a press there began, or change no state.
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_MOUSELEAVE ||
        msg.message == WM_LBUTTONUP) {
      return true;
    }
    if (InRange(msg.message, WM_MOUSEFIRST, WM_MOUSELAST) && msg.message != WM_MOUSEWHEEL &&
        msg.message != WM_MOUSEHWHEEL) {
      return passesAt && passesAt(POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
    }
  }
  return MovesTheWindow(msg);
}

// Handles what is queued now. A WM_QUIT is taken out of the queue (so that waiting does not
// keep waking for it) and its exit code returned, to be posted again when the pumping is over.
std::optional<WPARAM> HandleQueued(bool dropInput) {
  std::optional<WPARAM> quit;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = msg.wParam;
    } else if (!dropInput || PassesWhileBusy(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  return quit;
}

void PostQuitAgain(WPARAM exitCode) {
  ::PostQuitMessage(static_cast<int>(exitCode));
}

}  // namespace

bool IsOperatorInput(UINT message) {
  return InRange(message, WM_KEYFIRST, WM_KEYLAST) ||
         InRange(message, WM_MOUSEFIRST, WM_MOUSELAST) ||
         InRange(message, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK) ||
         InRange(message, WM_NCXBUTTONDOWN, WM_NCXBUTTONDBLCLK) ||
         InRange(message, WM_NCMOUSEHOVER, WM_MOUSELEAVE) || message == WM_INPUT ||
         InRange(message, WM_TOUCH, WM_POINTERHWHEEL);
}

void LetThroughWhileBusy(HWND window, std::function<bool(POINT client)> where) {
  passThrough = window;
  passesAt = std::move(where);
}

void PumpPending(bool dropInput) {
  if (const auto quit = HandleQueued(dropInput)) PostQuitAgain(*quit);
}

void WaitPumping(HANDLE handle) {
  std::optional<WPARAM> quit;
  while (::MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
         WAIT_OBJECT_0 + 1) {
    if (const auto seen = HandleQueued(true)) quit = seen;
  }
  // Ended: the handle is signalled, or it cannot be waited on.
  if (quit) PostQuitAgain(*quit);
}

}  // namespace kelvo::win32
