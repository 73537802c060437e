#include "win32/dialogs/DialogDriver.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace kelvo::test {

namespace {

SeenDialog Look(HWND dialog) {
  SeenDialog seen;
  seen.found = true;
  seen.children = Children(dialog);
  seen.buttons = ButtonCaptions(dialog);
  if (HWND button = DefaultButton(dialog)) seen.defaultButton = WindowText(button);
  if (HWND focus = FocusedWindow(dialog)) seen.focused = WindowText(focus);
  ::GetWindowRect(dialog, &seen.frame);
  return seen;
}

// Clicks the `index`-th visible button (counting round), for the safety net: one of them ends
// the dialog, while an expand control does not.
void ClickButtonNumber(HWND dialog, std::size_t index) {
  std::vector<HWND> buttons;
  for (const auto& child : Children(dialog)) {
    if (child.className == L"Button" && child.visible) buttons.push_back(child.handle);
  }
  if (!buttons.empty()) ::PostMessageW(buttons[index % buttons.size()], BM_CLICK, 0, 0);
}

BOOL CALLBACK PressButtonNumber(HWND window, LPARAM round) {
  if (ClassName(window) == L"#32770") ClickButtonNumber(window, static_cast<std::size_t>(round));
  return TRUE;
}

}  // namespace

bool HasVisibleText(const SeenDialog& seen, const std::wstring& text) {
  return std::any_of(seen.children.begin(), seen.children.end(),
                     [&](const ChildWindow& c) { return c.visible && c.text == text; });
}

DriveResult Drive(const std::wstring& title, const std::function<int()>& show,
                  const std::function<void(HWND)>& act) {
  DriveResult result;
  const DWORD self = ::GetCurrentProcessId();
  const DWORD showingThread = ::GetCurrentThreadId();
  std::atomic<bool> returned{false};
  std::atomic<bool> personDone{false};
  std::exception_ptr personFailure;
  std::thread person([&] {
    try {
      // Found, or given up as soon as the dialog routine has returned without one.
      HWND dialog = nullptr;
      for (int i = 0; i < 1000 && !returned && dialog == nullptr; ++i) {
        dialog = FindTopWindow({title, L"#32770", self});
        if (dialog == nullptr) ::Sleep(20);
      }
      if (dialog == nullptr) {
        result.seen.found = false;
      } else {
        result.seen = Look(dialog);
        act(dialog);
      }
    } catch (...) {
      // Kept for the test's thread; the dialog is still ended below.
      personFailure = std::current_exception();
    }
    // Whatever happened, the dialog must end, so that a fault fails the test instead of
    // hanging the run: wait, then press the dialog's buttons in turn, then end its modal loop.
    for (std::size_t round = 0; !returned; ++round) {
      // The person's own action gets ten seconds (none when it failed), each safety step two.
      const int waits = round == 0 && !personFailure ? 500 : 100;
      for (int i = 0; i < waits && !returned; ++i) ::Sleep(20);
      if (returned) break;
      result.closedByPerson = false;
      if (round == 10) {
        ::PostThreadMessageW(showingThread, WM_QUIT, 0, 0);
        break;
      }
      ::EnumThreadWindows(showingThread, PressButtonNumber, static_cast<LPARAM>(round));
    }
    personDone = true;
  });
  // A throw from either side must not leave the person's thread running: that would end the
  // whole test program and hide the remaining cases.
  std::exception_ptr showFailure;
  try {
    result.code = show();
  } catch (...) {
    showFailure = std::current_exception();
  }
  returned = true;
  // The person may still be asking this thread's windows for their texts: keep answering
  // until it is done, or both would wait for each other.
  while (!personDone) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) ::DispatchMessageW(&message);
    }
  }
  person.join();
  if (showFailure) std::rethrow_exception(showFailure);
  if (personFailure) std::rethrow_exception(personFailure);
  return result;
}

}  // namespace kelvo::test
