#pragma once
// The procedure of a dialog the program draws itself: its state rides in DWLP_USER from
// WM_INITDIALOG on; a button's click and the close box go to the dialog's own command handler.
#include <windows.h>

#include <vector>

#include "dialogs/DialogPresenter.h"
#include "win32/WindowProcedure.h"

namespace kelvo::win32 {

// The default button is what Enter presses and has the focus; without one, the first has it.
inline void FocusDefaultButton(HWND dialog, int defaultId,
                               const std::vector<DialogButton>& buttons) {
  if (defaultId != 0) {
    ::SendMessageW(dialog, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
    ::SetFocus(::GetDlgItem(dialog, defaultId));
  } else if (!buttons.empty()) {
    ::SetFocus(::GetDlgItem(dialog, buttons.front().id));
  }
}

template <typename State, auto Init, auto Command>
INT_PTR DialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<State*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      state = reinterpret_cast<State*>(lParam);
      ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      Init(dialog, *state);
      return FALSE;  // the focus is set
    case WM_COMMAND:
      if (state != nullptr && HIWORD(wParam) == BN_CLICKED) Command(dialog, *state, LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      if (state != nullptr) Command(dialog, *state, IDCANCEL);
      return TRUE;
    case WM_NCDESTROY:
      ::SetWindowLongPtrW(dialog, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

template <typename State, auto Init, auto Command>
INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Guarded(
             dialog,
             [&] { return DialogMessage<State, Init, Command>(dialog, message, wParam, lParam); })
      .value_or(FALSE);
}

}  // namespace kelvo::win32
