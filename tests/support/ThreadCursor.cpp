#include "support/ThreadCursor.h"

namespace kelvo::test {

HCURSOR CursorOfThread(HWND window) {
  const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
  const DWORD self = ::GetCurrentThreadId();
  if (!::AttachThreadInput(self, thread, TRUE)) return nullptr;
  HCURSOR cursor = ::GetCursor();
  ::AttachThreadInput(self, thread, FALSE);
  return cursor;
}

}  // namespace kelvo::test
