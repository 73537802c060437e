#pragma once
// Keeps windows alive while the thread is busy: paint, timers and sent messages are handled;
// operator input can be dropped so that nothing reacts to clicks or keys during a wait. Dropped
// input still lets the window be moved, sized and restored by its caption strip and frame.
#include <windows.h>

#include <functional>

namespace kelvo::win32 {

// True for keyboard, mouse (client and non-client) and other direct operator input.
bool IsOperatorInput(UINT message);

// The mouse input of this window passes when input is dropped: presses where `where` (a point
// of its client area) says so (the caption strip's minimise button), moves and releases always.
void LetThroughWhileBusy(HWND window, std::function<bool(POINT client)> where);

// Handles every message waiting now and returns. A WM_QUIT met on the way is posted again at the
// end, so that the message loop still sees it.
void PumpPending(bool dropInput);

// Waits for the handle without a time limit while pumping with input dropped. A WM_QUIT met
// during the wait is posted again after it.
void WaitPumping(HANDLE handle);

}  // namespace kelvo::win32
