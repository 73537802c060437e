// The driver itself: a failure on either side fails one case and leaves the program running.
#include "win32/dialogs/DialogDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvo::test {
namespace {

TEST(DialogDriver, AThrowWhileShowingReachesTheTestAndEndsThePersonsThread) {
  EXPECT_THROW(
      Drive(
          L"never shown", []() -> int { throw std::runtime_error("show failed"); }, [](HWND) {}),
      std::runtime_error);
}

TEST(DialogDriver, AThrowFromThePersonReachesTheTestAfterTheDialogHasEnded) {
  const auto show = [] { return ::MessageBoxW(nullptr, L"text", L"driver throw", MB_OK); };
  EXPECT_THROW(Drive(L"driver throw", show, [](HWND) { throw std::logic_error("act failed"); }),
               std::logic_error);
}

}  // namespace
}  // namespace kelvo::test
