#include "win32/platform/MessagePump.h"

#include <optional>

namespace kelvo::win32 {

namespace {

bool InRange(UINT message, UINT first, UINT last) {
  return message >= first && message <= last;
}

// Handles what is queued now. A WM_QUIT is taken out of the queue (so that waiting does not
// keep waking for it) and its exit code returned, to be posted again when the pumping is over.
std::optional<WPARAM> HandleQueued(bool dropInput) {
  std::optional<WPARAM> quit;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = msg.wParam;
    } else if (!dropInput || !IsOperatorInput(msg.message)) {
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
