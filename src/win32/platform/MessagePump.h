#pragma once
// Keeps windows alive while the thread is busy: paint, timers and sent messages are handled;
// operator input can be dropped so that nothing reacts to clicks or keys during a wait.
#include <windows.h>

namespace kelvo::win32 {

// True for keyboard, mouse (client and non-client) and other direct operator input.
bool IsOperatorInput(UINT message);

// Handles every message waiting now and returns. A WM_QUIT met on the way is posted again at the
// end, so that the message loop still sees it.
void PumpPending(bool dropInput);

// Waits for the handle without a time limit while pumping with input dropped. A WM_QUIT met
// during the wait is posted again after it.
void WaitPumping(HANDLE handle);

}  // namespace kelvo::win32
