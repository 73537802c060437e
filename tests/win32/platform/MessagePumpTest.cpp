// The pump that keeps a window alive during a wait: paint and posted work handled, input dropped.
#include <gtest/gtest.h>

#include <vector>

#include "win32/Handles.h"
#include "win32/platform/MessagePump.h"

namespace kelvo::win32 {
namespace {

constexpr UINT kWork = WM_APP + 1;

// A window that records the messages it gets and signals an event when it paints.
class RecordingWindow {
 public:
  RecordingWindow() : painted_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &RecordingWindow::Proc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KelvoPumpTestWindow";
    ::RegisterClassW(&windowClass);
    window_.reset(::CreateWindowW(windowClass.lpszClassName, L"Pump test",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 120, nullptr,
                                  nullptr, windowClass.hInstance, this));
    Flush();
  }

  HWND get() const { return window_.get(); }
  HANDLE painted() const { return painted_.get(); }
  bool Got(UINT message) const {
    for (const UINT m : messages_) {
      if (m == message) return true;
    }
    return false;
  }
  // Handles what showing the window queued, then forgets it.
  void Flush() {
    PumpPending(false);
    ::ValidateRect(get(), nullptr);
    ::ResetEvent(painted());
    messages_.clear();
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<RecordingWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) self->messages_.push_back(message);
    if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (message == WM_PAINT && self != nullptr) {
      PaintScope paint(window);
      ::SetEvent(self->painted());
      return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  // The window goes first: its last messages still reach the record.
  UniqueKernelHandle painted_;
  std::vector<UINT> messages_;
  UniqueWindow window_;
};

void PostInput(HWND window) {
  ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  ::PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
  ::PostMessageW(window, WM_NCLBUTTONDOWN, HTCLOSE, 0);
  ::PostMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
}

TEST(MessagePumpTest, WaitPaintsAndDropsInput) {
  RecordingWindow window;
  PostInput(window.get());
  ::PostMessageW(window.get(), kWork, 0, 0);
  ::InvalidateRect(window.get(), nullptr, TRUE);
  WaitPumping(window.painted());  // the handle is signalled by the paint itself
  EXPECT_TRUE(window.Got(WM_PAINT));
  EXPECT_TRUE(window.Got(kWork));
  const UINT inputs[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_NCLBUTTONDOWN, WM_MOUSEWHEEL};
  for (const UINT input : inputs) {
    EXPECT_FALSE(window.Got(input)) << input;
  }
}

TEST(MessagePumpTest, PumpPendingDropsInputOnlyWhenAsked) {
  for (const bool dropInput : {true, false}) {
    RecordingWindow window;
    // Plain client input only: a non-client click handed on would start the caption's own loop.
    ::PostMessageW(window.get(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    ::PostMessageW(window.get(), WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(window.get(), kWork, 0, 0);
    PumpPending(dropInput);
    EXPECT_TRUE(window.Got(kWork));
    EXPECT_EQ(window.Got(WM_LBUTTONDOWN), !dropInput);
    EXPECT_EQ(window.Got(WM_KEYDOWN), !dropInput);
  }
}

// One window's presses pass where it says (a button it draws), its moves and releases always,
// and nothing else of it or of another window.
TEST(MessagePumpTest, DroppedInputLetsThroughPressesWhereTheWindowSays) {
  const struct {
    UINT message;
    POINT at;
    bool passes;
  } cases[] = {
      {WM_LBUTTONDOWN, {5, 5}, true},    {WM_LBUTTONDOWN, {50, 50}, false},
      {WM_RBUTTONDOWN, {50, 50}, false}, {WM_LBUTTONUP, {50, 50}, true},
      {WM_MOUSEMOVE, {50, 50}, true},    {WM_MOUSEWHEEL, {5, 5}, false},
      {WM_KEYDOWN, {5, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.message << " at " << c.at.x << "," << c.at.y);
    RecordingWindow window;
    RecordingWindow other;
    LetThroughWhileBusy(window.get(), [](POINT client) { return client.x < 10 && client.y < 10; });
    for (const HWND target : {window.get(), other.get()}) {
      ::PostMessageW(target, c.message, 0, MAKELPARAM(c.at.x, c.at.y));
    }
    PumpPending(true);
    LetThroughWhileBusy(nullptr, {});
    EXPECT_EQ(window.Got(c.message), c.passes);
    EXPECT_FALSE(other.Got(c.message));
  }
}

TEST(MessagePumpTest, QuitDuringTheWaitIsKeptForTheMessageLoop) {
  RecordingWindow window;
  ::PostQuitMessage(3);
  ::InvalidateRect(window.get(), nullptr, TRUE);
  WaitPumping(window.painted());  // still painting after the quit
  EXPECT_TRUE(window.Got(WM_PAINT));
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST(MessagePumpTest, PumpPendingKeepsTheQuit) {
  RecordingWindow window;
  ::PostQuitMessage(4);
  ::PostMessageW(window.get(), kWork, 0, 0);
  PumpPending(true);
  EXPECT_TRUE(window.Got(kWork));
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 4u);
}

}  // namespace
}  // namespace kelvo::win32
