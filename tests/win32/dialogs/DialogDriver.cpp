#include "win32/dialogs/DialogDriver.h"

#include <algorithm>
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

BOOL CALLBACK PressFirstButton(HWND window, LPARAM) {
  if (ClassName(window) == L"#32770") ClickButtonNumber(window, 0);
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
  std::thread person([&] {
    HWND dialog = WaitForTopWindow({title, L"#32770", self});
    if (dialog == nullptr) {
      // Not found by its title: end whatever dialog the test thread shows.
      result.seen.found = false;
      result.closedByPerson = false;
      ::EnumThreadWindows(showingThread, PressFirstButton, 0);
      return;
    }
    result.seen = Look(dialog);
    act(dialog);
    if (!WaitForWindowGone(dialog, 10000)) {
      result.closedByPerson = false;
      for (std::size_t round = 0; round < 10 && ::IsWindow(dialog); ++round) {
        ClickButtonNumber(dialog, round);
        WaitForWindowGone(dialog, 2000);
      }
      // Still there: end the modal loop itself, so that a fault fails the test instead of
      // hanging the run.
      if (::IsWindow(dialog)) ::PostThreadMessageW(showingThread, WM_QUIT, 0, 0);
    }
  });
  result.code = show();
  person.join();
  return result;
}

}  // namespace kelvo::test
