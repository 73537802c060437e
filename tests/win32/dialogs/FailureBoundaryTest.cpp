// The failure boundary: a handler that throws ends in an error box with its message, and the
// window goes on taking a person's input. Failed window calls are named with their error.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ApplicationTitle.h"
#include "platform/ProgramError.h"
#include "support/RealInput.h"
#include "win32/WindowClass.h"
#include "win32/WindowProcedure.h"
#include "win32/controls/Control.h"
#include "win32/dialogs/DialogDriver.h"

namespace kelvo::win32 {
namespace {

const std::wstring kTitle(kApplicationTitle.begin(), kApplicationTitle.end());
const std::wstring kFailure = L"Datenträger nicht lesbar: Ä/ö/ß";

// A window whose first click fails, as a handler would that meets a fault.
class FailingWindow final : public Control {
 public:
  FailingWindow() {
    CreateAs(L"KelvoFailingWindow", WS_POPUP | WS_VISIBLE | WS_BORDER, WS_EX_TOPMOST, nullptr, 0,
             {120, 120, 360, 280}, u"Failing");
  }
  int clicks = 0;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONUP && ++clicks == 1) {
      throw std::runtime_error("Datentr\xC3\xA4ger nicht lesbar: \xC3\x84/\xC3\xB6/\xC3\x9F");
    }
    return Default(message, wParam, lParam);
  }
};

// Dispatches this thread's messages until `done` holds or ten seconds have passed.
template <typename Done>
bool PumpUntil(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  return done();
}

// A click's outcome in this thread's own window: it comes only while the thread dispatches.
test::Awaited ClickTaken(const FailingWindow& window, int clicks) {
  return test::Until("click " + std::to_string(clicks) + " taken", [&window, clicks] {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    return window.clicks >= clicks;
  });
}

TEST(FailureBoundary, AThrowingHandlerShowsItsMessageAndTheWindowTakesTheNextClick) {
  if (!test::RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
  FailingWindow window;
  PumpUntil([&] { return ::IsWindowVisible(window.hwnd()) != FALSE; });
  const auto result = test::Drive(
      kTitle,
      [&] {
        test::ClickAt(test::CentreOf(window.hwnd()), ClickTaken(window, 1));
        return 0;
      },
      [](HWND box) { test::PressKeys("Return", test::Gone(box)); });
  ASSERT_TRUE(result.seen.found) << "no error box";
  EXPECT_TRUE(test::HasVisibleText(result.seen, kFailure));
  EXPECT_TRUE(result.closedByPerson);

  ASSERT_TRUE(::IsWindow(window.hwnd()));
  EXPECT_TRUE(::IsWindowEnabled(window.hwnd()));
  EXPECT_TRUE(test::ClickAt(test::CentreOf(window.hwnd()), ClickTaken(window, 2)))
      << "the window took no more input";
}

TEST(FailureBoundary, AFailedStartShowsItsMessageWithoutAnyWindowAndGivesNoResult) {
  if (!test::RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
  std::optional<int> started = 0;
  const auto result = test::Drive(
      kTitle,
      [&] {
        started = Guarded(nullptr, []() -> int {
          throw std::runtime_error("Datentr\xC3\xA4ger nicht lesbar: \xC3\x84/\xC3\xB6/\xC3\x9F");
        });
        return 0;
      },
      [](HWND box) { test::PressKeys("Return", test::Gone(box)); });
  EXPECT_FALSE(started.has_value());
  ASSERT_TRUE(result.seen.found) << "no error box";
  EXPECT_TRUE(test::HasVisibleText(result.seen, kFailure));
}

TEST(FailureBoundary, FailedWindowCallsNameTheCallTheClassAndTheError) {
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  WNDCLASSEXW malformed{};  // cbSize missing
  malformed.lpfnWndProc = ::DefWindowProcW;
  malformed.lpszClassName = L"KelvoMalformedClass";
  const Case cases[] = {
      {[&] { RegisterWindowClass(malformed); }, "RegisterClassExW (KelvoMalformedClass) failed: "},
      {[] {
         CreateWindowChecked({0, L"KelvoNoSuchClass", L"", WS_POPUP});
       },
       "CreateWindowExW (KelvoNoSuchClass) failed: "},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.expected << "did not throw";
    } catch (const ProgramError& error) {
      const std::string what = error.what();
      EXPECT_EQ(what.rfind(c.expected, 0), 0U) << what;
      EXPECT_NE(what.find(" ["), std::string::npos) << what;
      EXPECT_EQ(what.find(" [0]"), std::string::npos) << "no error code: " << what;
    }
  }
}

TEST(FailureBoundary, AClassRegisteredTwiceIsNoFailure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"KelvoTwiceRegistered";
  RegisterWindowClass(windowClass);
  EXPECT_NO_THROW(RegisterWindowClass(windowClass));
}

}  // namespace
}  // namespace kelvo::win32
